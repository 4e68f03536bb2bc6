// ./run on a bare Debian, where a plain user has no sudo.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Mode 755, since the test may run as root and the script as user 65534, who has to enter the
// folder and run files that root owns.
constexpr fs::perms everyoneReadsAndRuns = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec;

// A copy of ./run beside a PATH of its own, on which every package is missing and there is no sudo.
class BareDebian : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the Xs in this string, so the folder is taken from it
        // afterwards.
        std::string pattern = fs::temp_directory_path() / "bannerfield-run-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        // mkdtemp makes a folder that its owner alone may enter.
        fs::permissions(folder, everyoneReadsAndRuns);
        fs::copy_file(BANNERFIELD_SOURCE "/run", folder / "run");
        fs::create_directory(folder / "bin");
        for (const char* tool : {"bash", "dirname", "readlink"})
            fs::create_symlink(fs::path("/usr/bin") / tool, folder / "bin" / tool);
        // The temporary stream closes at the end of the statement, so the script is whole before
        // anything runs it.
        std::ofstream(folder / "bin/dpkg-query") << "#!/bin/sh\nexit 1\n";
        fs::permissions(folder / "bin/dpkg-query", everyoneReadsAndRuns);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(BareDebian, APlainUserIsToldInOneLineThatInstallingNeedsRootOrSudo) {
    // Root tries it as nobody.
    const std::string user = geteuid() == 0 ? "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    if (!user.empty() && !fs::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "root needs setpriv to be a plain user";
    // setpriv is called by its full path because the PATH inside holds nothing but the folder's
    // own bin.
    const std::string command =
        fmt::format("cd / && env -i PATH='{0}/bin' {1}'{0}/run' build 2>&1", folder.string(), user);
    std::FILE* run = popen(command.c_str(), "r");
    std::string said(4000, ' ');
    // fread goes on until the buffer is full or the script closes its output, and the resize drops
    // the unused spaces.
    said.resize(std::fread(said.data(), 1, said.size(), run));
    const int status = pclose(run);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
    // The pattern has to match the whole output, and its one newline stands at the end, so a
    // second line fails it.
    EXPECT_THAT(said, testing::MatchesRegex("[^\n]*needs root or sudo[^\n]*libutf8proc-dev[^\n]*\n"));
}

} // namespace
