/*
 * Loads and saves XML and reads attributes strictly, turning bad input into a SourceError that
 * names the file and, where a place is known, the line. The typed readers of Element build on one
 * another: number() calls numbers(), which calls text(), and all of them report through fail().
 * parseNumbers() returns nothing instead of throwing, so its callers can word their own message.
 */
#include "bake/Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

namespace bake {
namespace {

int lineAt(const fs::path& file, ptrdiff_t offset) {
    std::ifstream stream(file, std::ios::binary);
    int line = 1;
    for (char letter = 0; offset > 0 && stream.get(letter); --offset)
        line += letter == '\n';
    return line;
}

bool contains(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

pugi::xml_document loadXml(const fs::path& file, std::string_view rootName, unsigned options) {
    pugi::xml_document document;
    const auto result = document.load_file(file.c_str(), options);
    // Handled apart, because a file that was never opened has no line to report.
    if (result.status == pugi::status_file_not_found)
        throw SourceError(file, "no such file");
    if (!result)
        throw SourceError(file, "line {}: {}", lineAt(file, result.offset), result.description());
    if (document.document_element().name() != rootName)
        throw SourceError(file, "the root element must be <{}>", rootName);
    return document;
}

void saveXml(const pugi::xml_document& document, const fs::path& file) {
    if (!document.save_file(file.c_str(), "  "))
        throw SourceError(file, "cannot be written");
}

void addNumber(pugi::xml_node element, const char* name, double value) {
    // Keeps three decimals: 1.23456 becomes 1.235. -0.0004 rounds to negative zero, which equals 0
    // and is therefore replaced by it.
    const double rounded = std::round(value * 1000) / 1000;
    element.append_attribute(name) = fmt::format("{}", rounded == 0 ? 0 : rounded).c_str(); // never "-0"
}

std::optional<std::vector<double>> parseNumbers(std::string_view list) {
    std::vector<double> values;
    // A plus counts as a separator because from_chars refuses a leading one. "1,-2 +3" gives 1, -2
    // and 3, and an empty list gives no values rather than a failure.
    for (size_t start = 0; (start = list.find_first_not_of(" ,+\t\n", start)) != list.npos;) {
        double value = 0;
        const auto [end, error] = std::from_chars(list.data() + start, list.data() + list.size(), value);
        // "2px" fails at the "p" on the second round. from_chars also accepts "inf" and "nan",
        // hence the check for finite values.
        if (error != std::errc() || !std::isfinite(value))
            return std::nullopt;
        values.push_back(value);
        start = end - list.data();
    }
    return values;
}

std::vector<Element> Element::children() const {
    std::vector<Element> elements;
    for (const auto child : node.children()) {
        // Comments and text are nodes too, but not elements.
        if (child.type() == pugi::node_element)
            elements.emplace_back(child, file);
    }
    return elements;
}

void Element::allow(std::initializer_list<std::string_view> attributes,
                    std::initializer_list<std::string_view> childTags) const {
    for (const auto attribute : node.attributes()) {
        if (!contains(attributes, attribute.name()))
            fail(fmt::format("has an unknown attribute \"{}\"", attribute.name()));
    }
    for (const auto& child : children()) {
        if (!contains(childTags, child.tag()))
            child.fail(fmt::format("does not belong in <{}>", tag()));
    }
}

// An attribute that is present but empty passes and gives an empty string.
std::string Element::text(const char* name) const {
    if (!has(name))
        fail(fmt::format("needs \"{}\"", name));
    return node.attribute(name).value();
}

std::string Element::text(const char* name, const char* fallback) const {
    return node.attribute(name).as_string(fallback);
}

// The first name is the default, so the list must not be empty. A misspelt value fails instead of
// falling back.
std::string Element::choice(const char* name, std::initializer_list<std::string_view> defaultThenOthers) const {
    // The conditional yields a view, possibly of a temporary string, so it is copied within the
    // same statement.
    const std::string value(has(name) ? text(name) : *defaultThenOthers.begin());
    if (!contains(defaultThenOthers, value))
        fail(fmt::format("{}=\"{}\" must be one of: {}", name, value, fmt::join(defaultThenOthers, ", ")));
    return value;
}

std::vector<double> Element::numbers(const char* name, size_t count) const {
    const auto values = parseNumbers(text(name));
    if (!values || values->size() != count)
        fail(fmt::format("{}=\"{}\" must be {} number{}", name, text(name), count, count == 1 ? "" : "s"));
    return *values;
}

// The line is found by reading the source again, a cost paid only on failure.
void Element::fail(std::string_view problem) const {
    throw SourceError(file, "line {}: <{}> {}", lineAt(file, node.offset_debug()), tag(), problem);
}

} // namespace bake
