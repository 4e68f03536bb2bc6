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

TEST(LogFile, SaysOnceOnStandardErrorThatItCannotBeWritten) {
    const GameDriver home; // only for its folder
    const engine::Files files(BANNERFIELD_PACKAGE, home.folder());
    const std::string said = standardErrorOf([&] {
        const desktop::LogFile log(files);
        engine::logLine("the first line");
        {
            const FullDisk full;
            for (int line = 0; line < 3; ++line)
                engine::logLine("a line longer than the little room that is left");
        }
        engine::logLine("the disk has room again");
    });
    EXPECT_EQ(said, "error: cannot write " + home.folder() + "/bannerfield.log: File too large\n");
    EXPECT_THAT(home.readFile("bannerfield.log"), testing::EndsWith("the disk has room again\n"));
}

} // namespace
