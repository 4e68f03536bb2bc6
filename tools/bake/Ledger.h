#pragma once

#include "bake/Job.h"

#include <vector>

namespace bake {

/// What each job read and wrote when it last ran. Kept in the package as ".ledger".
struct Ledger {
    struct Entry {
        bool succeeded = false;
        std::map<fs::path, std::string> inputStamps;
        std::set<fs::path> outputNames;

        /// Whether running the job on these sources again would change nothing.
        bool isCurrent(const std::vector<fs::path>& sources, const fs::path& package) const;
    };

    /// An empty ledger if there is none to read.
    static Ledger load(const fs::path& package);
    void save(const fs::path& package) const;

    std::map<std::string, Entry> entries;
};

} // namespace bake
