// Ties an attribute of a file's element to a member of a record, for reading and for writing.
#pragma once

#include "shell/state/Rules.h"

#include <pugixml.hpp>

#include <span>
#include <variant>

namespace saves {

enum class Use {
    Fixed,      // read, never written
    Translated, // the same, from "name" in Vietnamese and from "nameen" in English
    Saved,      // read and written
};

// What a value is held to when it is read, whatever the file says.
struct Limits {
    int least = 0;
    int most = largestAmount; // of a text, in bytes
    bool isChoice = false;    // it picks a thing, so the nearest value is no better than another: a wrong one is 0
};

template <class R>
struct Attribute {
    // An array stands for a numbered run of attributes: "hero" for "hero1" to "hero5".
    using Member = std::variant<int R::*, bool R::*, StoredTime R::*, std::string R::*, std::array<int, 5> R::*,
                                std::array<bool, topUpPackageCount> R::*>;

    const char* name;
    Member member;
    Use use;
    Limits limits = {};
};

template <class R>
using Attributes = std::span<const Attribute<R>>;

void readValue(pugi::xml_attribute attribute, Limits limits, int& value);
void readValue(pugi::xml_attribute attribute, Limits limits, bool& value);
void readValue(pugi::xml_attribute attribute, Limits limits, StoredTime& value);
void readValue(pugi::xml_attribute attribute, Limits limits, std::string& value);

// Calls visit(name, value) for the member, or for each entry of an array.
template <class R>
void visitValues(const Attribute<std::remove_const_t<R>>& attribute, R& record, auto visit) {
    const auto visitMember = [&](auto member) {
        if constexpr (requires { std::get<0>(record.*member); }) {
            int number = 0;
            for (auto& value : record.*member)
                visit(attribute.name + std::to_string(++number), value);
        } else {
            visit(attribute.name, record.*member);
        }
    };
    std::visit(visitMember, attribute.member);
}

template <class R>
void readAttribute(pugi::xml_node element, const Attribute<R>& attribute, int languge, R& record) {
    const char* ending = attribute.use == Use::Translated && languge != language::vietnamese ? "en" : "";
    visitValues(attribute, record, [&](const std::string& name, auto& value) {
        readValue(element.attribute((name + ending).c_str()), attribute.limits, value);
    });
}

template <class R>
void readElement(pugi::xml_node element, Attributes<R> attributes, int languge, R& record) {
    for (const Attribute<R>& attribute : attributes)
        readAttribute(element, attribute, languge, record);
}

// Only what has a language.
template <class R>
void readTranslated(pugi::xml_node element, Attributes<R> attributes, int languge, R& record) {
    for (const Attribute<R>& attribute : attributes) {
        if (attribute.use == Use::Translated)
            readAttribute(element, attribute, languge, record);
    }
}

// An attribute that the element lacks is not added.
template <class R>
void writeElement(pugi::xml_node element, Attributes<R> attributes, const R& record) {
    for (const Attribute<R>& attribute : attributes) {
        if (attribute.use != Use::Saved)
            continue;
        visitValues(attribute, record, [&]<class Value>(const std::string& name, const Value& value) {
            if constexpr (std::is_same_v<Value, std::string>)
                element.attribute(name.c_str()).set_value(value.c_str());
            else
                element.attribute(name.c_str()).set_value(value);
        });
    }
}

// Gives an empty element the record's id and all its attributes.
template <class R>
void fillElement(pugi::xml_node element, Attributes<R> attributes, const R& record) {
    element.append_attribute("id") = record.id;
    for (const Attribute<R>& attribute : attributes)
        visitValues(attribute, record, [&](const std::string& name, auto&) { element.append_attribute(name.c_str()); });
    writeElement(element, attributes, record);
}

} // namespace saves
