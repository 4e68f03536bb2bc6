#pragma once

#include "bake/Job.h"

#include <pugixml.hpp>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace bake {

/// Reads an XML file whose root element must have the given name.
pugi::xml_document loadXml(const fs::path& file, std::string_view rootName, unsigned options = pugi::parse_default);
void saveXml(const pugi::xml_document& document, const fs::path& file);

/// Adds an attribute, rounded to what a reader of the package cares about.
void addNumber(pugi::xml_node element, const char* name, double value);

/// The numbers of a list separated by spaces or commas; nothing if it holds anything else.
std::optional<std::vector<double>> parseNumbers(std::string_view list);

/// An element of a hand-written source, read strictly: a slip of the pen is an error, never a silent default.
class Element {
public:
    Element(pugi::xml_node xmlNode, fs::path sourceFile) : node(xmlNode), file(std::move(sourceFile)) {}

    std::string_view tag() const { return node.name(); }
    std::string content() const { return node.text().get(); }
    std::vector<Element> children() const;
    /// Fails on any attribute or child element whose name is not listed.
    void allow(std::initializer_list<std::string_view> attributes,
               std::initializer_list<std::string_view> childTags = {}) const;

    bool has(const char* name) const { return !node.attribute(name).empty(); }
    std::string text(const char* name) const;
    std::string text(const char* name, const char* fallback) const;
    std::string choice(const char* name, std::initializer_list<std::string_view> defaultThenOthers) const;
    double number(const char* name) const { return numbers(name, 1)[0]; }
    double number(const char* name, double fallback) const { return has(name) ? number(name) : fallback; }
    std::vector<double> numbers(const char* name, size_t count) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    pugi::xml_node node;
    fs::path file;
};

} // namespace bake
