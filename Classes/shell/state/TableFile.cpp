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
    const engine::Files::Reading found = files().readLatest(name);
    TableFile file = found.isMissing ? packaged(table) : TableFile{};
    file.fileName = name;
    if (found.isMissing)
        file.state = State::New;
    else if (!found.content || !file.parse(*found.content))
        file.state = State::Damaged;
    return file;
}

namespace {

// Nothing of a file lies below its records, and each level more would be written back with one tab more on every line
// beneath it, so that a deep file grows with each save.
bool isDeeperThanRecords(const pugi::xml_document& document) {
    for (const pugi::xml_node root : document.children()) {
        for (const pugi::xml_node record : root.children()) {
            if (record.find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; }))
                return true;
        }
    }
    return false;
}

const char* faultOf(const pugi::xml_document& document, const pugi::xml_parse_result& result) {
    if (!result)
        return result.description();
    if (!document.child("at"))
        return "No \"at\" element";
    if (isDeeperThanRecords(document))
        return "Elements nested below the records";
    return nullptr;
}

} // namespace

bool TableFile::parse(std::string_view content) {
    const pugi::xml_parse_result result = document.load_buffer(content.data(), content.size());
    const char* fault = faultOf(document, result);
    if (!fault)
        return true;
    logError("cannot parse {}: {}", fileName, fault);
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
    // Written out, a file can be much larger than it was read in: escapes and indents add up. One too large to be read
    // at the next start would cost every record in it, so the file stays as it was.
    if (content.view().size() > engine::Files::largestWritable) {
        logError("{} is not saved: it would be {} bytes, more than the {} that can be read back", fileName,
                 content.view().size(), engine::Files::largestWritable);
        return;
    }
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
