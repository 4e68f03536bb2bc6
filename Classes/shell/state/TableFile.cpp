#include "shell/state/TableFile.h"

#include "engine/Engine.h"
#include "engine/io/Log.h"

#include <sstream>

using engine::files;
using engine::logError;

TableFile TableFile::packaged(std::string_view table) {
    TableFile file;
    file.fileName = fmt::format("bannerfield4{}.xml", table);
    if (const auto content = files().readPackaged(file.fileName))
        file.parse(*content);
    return file;
}

TableFile TableFile::saved(std::string_view table, int profileId) {
    // The backslash is a letter of the name, not a separator.
    const std::string name = profileId == 0 ? fmt::format("\\bannerfield4{}.xml", table)
                                            : fmt::format("\\bannerfield4{}_{}.xml", table, profileId);
    const bool exists = files().writableExists(name);
    TableFile file = exists ? TableFile{} : packaged(table);
    file.fileName = name;
    if (!exists)
        file.state = State::New;
    else if (const auto content = files().readWritable(name); !content || !file.parse(*content))
        file.state = State::Damaged;
    return file;
}

bool TableFile::parse(std::string_view content) {
    const pugi::xml_parse_result result = document.load_buffer(content.data(), content.size());
    if (result && document.child("at"))
        return true;
    logError("cannot parse {}: {}", fileName, result ? "No \"at\" element" : result.description());
    document.reset(); // the parser keeps what came before the fault
    return false;
}

void TableFile::clear() {
    document.reset();
    document.append_child("at");
}

void TableFile::save() const {
    // Without its template there is nothing to save, and an empty file would hide the template for good.
    if (isDamaged() || !document.child("at")) {
        logError("{} is not saved: {}", fileName, isDamaged() ? "the file is damaged" : "it has no template");
        return;
    }
    std::ostringstream content;
    document.save(content, "\t", pugi::format_indent, pugi::encoding_utf8);
    files().write(fileName, content.view());
}

bool TableFile::setAside() {
    std::string aside = fileName + ".damaged";
    for (int number = 2; files().writableExists(aside); ++number)
        aside = fmt::format("{}.damaged{}", fileName, number);

    state = State::Damaged;
    if (!files().rename(fileName, aside))
        return false;
    logError("{} has no usable record and is kept as {}", fileName, aside);
    return true;
}
