/*
 * Keeps the outcome of each job as XML in the package, so that isCurrent can later tell whether a
 * result still stands. load and save must agree on the element and attribute names.
 */
#include "bake/Ledger.h"

#include "bake/Xml.h"

#include <algorithm>

namespace bake {

constexpr const char* ledgerName = ".ledger";

bool Ledger::Entry::isCurrent(const std::vector<fs::path>& sources, const fs::path& package) const {
    using std::ranges::all_of;
    // A source without a stamp is new to the job and makes it stale, and so does an input deleted
    // since, as its stamp turns to "missing". Outputs need only exist; their contents are not
    // compared.
    return succeeded && all_of(sources, [&](const auto& file) { return inputStamps.contains(file); }) &&
           all_of(inputStamps, [](const auto& input) { return stampOf(input.first) == input.second; }) &&
           all_of(outputNames, [&](const auto& name) { return fs::exists(package / name); });
}

Ledger Ledger::load(const fs::path& package) {
    Ledger ledger;
    pugi::xml_document document;
    // A malformed file also gives an empty ledger, in which no job has an entry.
    if (!document.load_file((package / ledgerName).c_str()))
        return ledger;
    for (const auto job : document.child("ledger").children("job")) {
        Entry& entry = ledger.entries[job.attribute("name").value()];
        // Reads as false when the attribute is absent, so such a job is not current.
        entry.succeeded = job.attribute("succeeded").as_bool();
        for (const auto input : job.children("input"))
            entry.inputStamps[input.attribute("file").value()] = input.attribute("stamp").value();
        for (const auto output : job.children("output"))
            entry.outputNames.insert(output.attribute("name").value());
    }
    return ledger;
}

void Ledger::save(const fs::path& package) const {
    pugi::xml_document document;
    auto root = document.append_child("ledger");
    for (const auto& [name, entry] : entries) {
        auto job = root.append_child("job");
        job.append_attribute("name") = name.c_str();
        job.append_attribute("succeeded") = entry.succeeded;
        for (const auto& [file, stamp] : entry.inputStamps) {
            auto input = job.append_child("input");
            input.append_attribute("file") = file.c_str();
            input.append_attribute("stamp") = stamp.c_str();
        }
        for (const auto& output : entry.outputNames)
            job.append_child("output").append_attribute("name") = output.c_str();
    }
    saveXml(document, package / ledgerName);
}

} // namespace bake
