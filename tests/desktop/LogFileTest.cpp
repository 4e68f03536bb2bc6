#include "desktop/LogFile.h"

#include "engine/io/Log.h"
#include "support/FullDisk.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <iostream>

namespace {

// What is said on stderr meanwhile, caught in a pipe, which a full disk does not stop as it would stop a file.
std::string standardErrorOf(const std::function<void()>& run) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");
    const int kept = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    run();
    std::cerr.flush();
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::string said(10'000, ' ');
    said.resize(static_cast<std::size_t>(std::max(read(ends[0], said.data(), said.size()), ssize_t{0})));
    close(ends[0]);
    return said;
}

TEST(LogFile, SaysOnceOnStandardErrorWhileItCannotBeWrittenAndEndsALineThatWasCut) {
    const GameDriver home; // only for its folder
    const engine::Files files(BANNERFIELD_PACKAGE, home.folder());
    const std::string said = standardErrorOf([&] {
        const desktop::LogFile log(files);
        engine::logLine("first");
        {
            // The file grows to 16 bytes: the first ten of the next line are written, then nothing.
            const FullDisk full;
            for (int line = 0; line < 3; ++line)
                engine::logLine("a line longer than the little room that is left");
        }
        engine::logLine("the disk has room again");
        {
            // Nothing of this one is written, so nothing is cut.
            const FullDisk full;
            engine::logLine("a line lost whole");
        }
        engine::logLine("the last line");
    });
    const std::string cannot = "error: cannot write " + home.folder() + "/bannerfield.log: File too large\n";
    EXPECT_EQ(said, cannot + cannot);
    EXPECT_EQ(home.readFile("bannerfield.log"), "first\na line lon\nthe disk has room again\nthe last line\n");
}

} // namespace
