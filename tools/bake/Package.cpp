/*
 * Brings a package folder into line with its assets by baking the sources whose ledger entry is
 * out of date. bakePackage turns the assets into recipes, compares them with the ledger loaded
 * from the package and runs the stale ones in parallel. Their results join the entries carried
 * over in a new ledger, which settles clashes over outputs, decides which old files to delete and
 * is saved last. Errors in planning and baking gather in the report, so one bad source does not
 * stop the others.
 */
#include "bake/Package.h"

#include "bake/Font.h"
#include "bake/Ledger.h"
#include "bake/Rig.h"
#include "bake/Sheet.h"
#include "bake/Sound.h"

#include <algorithm>

namespace bake {
namespace {

/// How to bake one source file, or one folder of pictures.
struct Recipe {
    // Names the recipe in the ledger and in errors: a file, or for a sheet the folder of its
    // pictures.
    fs::path subject;
    std::vector<fs::path> sources;
    // Called after planning has finished, perhaps on another thread, so whatever it needs must be
    // captured by value.
    std::function<void(Job&)> bake;
};

/// The files under a folder, sorted so that every machine bakes the same package.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension = {}) {
    std::vector<fs::path> files;
    // A missing folder counts as an empty one, so the assets need not have every kind of source.
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

constexpr std::string_view motifFolder = "motifs";

// Makes one recipe for each folder that directly holds pictures. Frame names must be unique across
// all sheets, not just within one: given a/x.svg and b/x.svg, the second is reported and left out,
// while the other pictures of b are still baked.
void planSheets(const fs::path& art, std::vector<Recipe>& recipes, std::vector<std::string>& errors) {
    std::map<fs::path, std::vector<fs::path>> sheets;
    std::map<fs::path, fs::path> frames;
    for (const auto& file : filesUnder(art, ".svg")) {
        // Motifs are only ever borrowed by other pictures, and make no frames of their own.
        if (*file.lexically_relative(art).begin() == motifFolder)
            continue;
        if (file.parent_path() == art)
            errors.push_back(file.string() + ": a picture belongs in the folder of its sheet");
        else if (const auto [first, isNew] = frames.emplace(file.stem(), file); !isNew)
            errors.push_back(fmt::format("{}: the frame name is taken by {}", file.string(), first->second.string()));
        else
            sheets[file.parent_path()].push_back(file);
    }
    for (const auto& sheet : sheets) {
        const std::string name = sheet.first.lexically_relative(art);
        recipes.push_back({sheet.first, sheet.second, [=](Job& job) { bakeSheet(job, sheet.second, name); }});
    }
}

std::vector<Recipe> plan(const fs::path& assets, std::vector<std::string>& errors) {
    std::vector<Recipe> recipes;
    const auto forEach = [&](const char* folder, std::string_view extension, auto bake) {
        for (const auto& file : filesUnder(assets / folder, extension))
            recipes.push_back({file, {file}, [=](Job& job) { bake(job, file); }});
    };
    forEach("sound", ".xml", bakeSound); // first, because the music takes longest
    planSheets(assets / "art", recipes, errors);
    forEach("rigs", ".xml", bakeArmature);
    forEach("fonts", ".xml", bakeFont);
    forEach("data", "", [assets](Job& job, const fs::path& file) {
        const fs::path copy = job.output(file.lexically_relative(assets / "data"));
        fs::copy_file(job.input(file), copy, fs::copy_options::overwrite_existing);
    });
    return recipes;
}

/// Runs a recipe; the error is left empty if it succeeds.
Ledger::Entry run(const Recipe& recipe, const fs::path& package, std::string& error) {
    Job job(package);
    job.input("/proc/self/exe"); // another baker may bake differently
    try {
        recipe.bake(job);
    } catch (const SourceError& fault) {
        error = fault.what();
    } catch (const std::exception& fault) {
        // Such a message may not say which file it is about, so the recipe's subject is put in
        // front.
        error = SourceError(recipe.subject, "{}", fault.what()).what();
    }
    // A failed job gets an entry as well, marked as not succeeded.
    return {error.empty(), job.inputStamps(), job.outputNames()};
}

/// Fails the jobs that write the same file, and returns every file that has a job.
std::set<fs::path> claimOutputs(Ledger& ledger, std::vector<std::string>& errors) {
    std::map<fs::path, std::string> makers;
    std::set<fs::path> outputs;
    for (auto& [name, entry] : ledger.entries) {
        for (const auto& output : entry.outputNames) {
            outputs.insert(output);
            if (const auto [first, isNew] = makers.emplace(output, name); !isNew) {
                errors.push_back(fmt::format("{}: {} is also made from {}", name, output.string(), first->second));
                // Both makers are marked, whichever wrote last. The first is already a key, so
                // this lookup adds nothing to the map being walked.
                entry.succeeded = ledger.entries[first->second].succeeded = false;
            }
        }
    }
    return outputs;
}

} // namespace

BakeReport bakePackage(const fs::path& assetsFolder, const fs::path& packageFolder) {
    const fs::path assets = fs::canonical(assetsFolder);
    fs::create_directories(packageFolder);
    BakeReport report;
    const Ledger before = Ledger::load(packageFolder);
    Ledger after;
    std::vector<Recipe> stale;
    for (auto& recipe : plan(assets, report.errors)) {
        const std::string name = recipe.subject.lexically_relative(assets);
        const auto entry = before.entries.find(name);
        if (entry != before.entries.end() && entry->second.isCurrent(recipe.sources, packageFolder))
            after.entries.insert(*entry);
        else
            stale.push_back(std::move(recipe));
    }
    // The entries carried over are a subset of the old ones, so equal counts mean that no source
    // has gone. With 5 entries before and 4 still current, the run goes on in order to delete what
    // the fifth had made.
    if (stale.empty() && after.entries.size() == before.entries.size())
        return report;

    std::mutex mutex;
    inParallel(stale.size(), [&](size_t i) {
        const std::string name = stale[i].subject.lexically_relative(assets);
        std::string error;
        auto entry = run(stale[i], packageFolder, error);
        // The baking itself runs unlocked; the lock covers the new ledger and the report, which
        // all jobs share.
        const std::scoped_lock lock(mutex);
        after.entries[name] = std::move(entry);
        if (error.empty())
            report.baked.push_back(name);
        else
            report.errors.push_back(error);
    });
    // Jobs finish in no fixed order.
    std::ranges::sort(report.baked);

    const auto outputs = claimOutputs(after, report.errors);
    // An old output stays if any entry of the new ledger lists it, even one for a different
    // source.
    for (const auto& [name, entry] : before.entries) {
        for (const auto& output : entry.outputNames) {
            if (!outputs.contains(output))
                fs::remove(packageFolder / output);
        }
    }
    after.save(packageFolder);
    return report;
}

} // namespace bake
