#include "support/RealGame.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// The game with no display, so that the box that it may show cannot wait for a click, and with nothing of this
// environment but the folder of its saves. Its stderr goes to the file "said" of the folder. Root is held to the
// permission bits of the files that it owns, as anyone else is.
constexpr std::string_view setpriv = "/usr/bin/setpriv";

Process startAlone(const std::string& folder, const std::string& dataHome) {
    const std::string heldToBits =
        geteuid() == 0 ? fmt::format("{} --bounding-set -dac_override,-dac_read_search -- ", setpriv) : "";
    return Process(
        {"sh", "-c", fmt::format("exec env -i XDG_DATA_HOME='{}' {}'{}' 2>&1", dataHome, heldToBits, releaseProgram())},
        folder + "/said");
}

// Every entry below a folder, with what each file holds and where each link points.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ostringstream content;
        if (entry.is_symlink())
            content << "link to " << fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        contents[entry.path().string()] = content.str();
    }
    return contents;
}

// A folder that cannot be opened may hold the player's saves, which a game played from the templates would overwrite
// once it can be opened again; and without one that can be made, no game could be saved.
TEST(ReleaseBuild, StartsNoGameOnASaveFolderThatCannotBeOpenedAndSaysWhy) {
    if (geteuid() == 0 && !fs::exists(setpriv))
        GTEST_SKIP() << "root needs setpriv to be held to the permission bits";
    const GameDriver home; // only for its folder
    const std::string saves = home.folder() + "/bannerfield";
    const std::string tooLong = home.folder() + "/" + std::string(NAME_MAX + 1, 'd');
    const std::string readOnly = home.folder() + "/read-only";
    const std::string linkToDrive = home.folder() + "/data";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    const auto cannot = [](const char* what, const std::string& dataHome, const std::string& reason) {
        return fmt::format("error: Bannerfield cannot {} {}/bannerfield: {}\n", what, dataHome, reason);
    };
    const struct {
        const char* what;
        std::string dataHome;
        std::function<void()> plant;
        std::string said;
    } cases[]{
        {"a loop of links", home.folder(), [&] { fs::create_symlink("bannerfield", saves); },
         cannot("open", home.folder(), "Too many levels of symbolic links")},
        {"a file in its place", home.folder(), [&] { std::ofstream(saves) << "the player's own notes"; },
         cannot("open", home.folder(), "Not a directory")},
        {"a path too long", tooLong, [] {}, cannot("open", tooLong, "File name too long")},
        // as onto a drive that is not mounted
        {"a link to nothing", home.folder(), [&] { fs::create_symlink(home.folder() + "/drive/saves", saves); },
         cannot("open", home.folder(),
                fmt::format("It is a symbolic link to {}/drive/saves, which is not there", home.folder()))},
        {"a chain of links to nothing", home.folder(),
         [&] {
             fs::create_symlink("second", saves);
             fs::create_symlink("drive/saves", home.folder() + "/second");
         },
         cannot("open", home.folder(),
                fmt::format("It is a symbolic link to {0}/second, a link to {0}/drive/saves, which is not there",
                            home.folder()))},
        // The folder is missing then, and nothing may be made where the link points.
        {"a link to nothing above it", linkToDrive, [&] { fs::create_symlink("drive", linkToDrive); },
         cannot("make", linkToDrive,
                fmt::format("{} is a symbolic link to {}/drive, which is not there", linkToDrive, home.folder()))},
        {"a parent that may not be written", readOnly, [] {}, cannot("make", readOnly, "Permission denied")},
    };
    for (const auto& [what, dataHome, plant, said] : cases) {
        SCOPED_TRACE(what);
        fs::remove(saves);
        plant();
        const auto before = contentsOf(home.folder());
        Process game = startAlone(home.folder(), dataHome);
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
        EXPECT_EQ(home.readFile("said"), said);
        fs::remove(home.folder() + "/said");
        EXPECT_EQ(contentsOf(home.folder()), before);
    }
}

struct ProcessState {
    char state = 0; // 'Z' for one that has ended, and waits for its parent to hear of it
    pid_t parent = 0;
};

// Nothing for a process that has gone.
std::optional<ProcessState> stateOf(const fs::path& process) {
    std::ifstream stat(process / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
        return std::nullopt;
    // After the name, which may hold anything, come the state and the parent's id.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    ProcessState found;
    fields >> found.state >> found.parent;
    return found;
}

bool hasEnded(pid_t process) {
    const auto found = stateOf(fmt::format("/proc/{}", process));
    return !found || found->state == 'Z';
}

std::vector<pid_t> runningChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const auto found = stateOf(entry.path());
        if (found && found->parent == parent && found->state != 'Z')
            children.push_back(std::stoi(entry.path().filename().string()));
    }
    return children;
}

TEST(ReleaseBuild, ASecondStartThatIsEndedTakesItsBoxWithIt) {
    const VirtualDesktop desktop;
    RealGame game(desktop);
    game.awaitTitle();
    Process second(desktop.inside({releaseProgram()}), {}, desktop.folder() + "/said");
    std::vector<pid_t> box;
    ASSERT_TRUE(waitUntil([&] { return !(box = runningChildrenOf(second.pid())).empty(); }));

    second.signal(SIGTERM);
    EXPECT_EQ(second.exitCode(), 128 + SIGTERM);
    EXPECT_TRUE(waitUntil([&] { return std::ranges::all_of(box, hasEnded); }, 10s));
    EXPECT_EQ(desktop.readFile("said"), "error: Bannerfield is already running\n");
}

// Stands in for a full disk, or a folder that may not be written, until it is given room again; it binds root too.
void limitFileSizes(pid_t process, rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    if (prlimit(process, RLIMIT_FSIZE, &limit, nullptr) != 0)
        throw std::runtime_error("cannot limit the sizes of the game's files");
}

// How many times a line is in what was said.
std::size_t timesSaid(const std::string& said, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1))
        ++count;
    return count;
}

// What is written into the pipe that this makes at `path` goes into `file`.
Process pipeInto(const std::string& path, const std::string& file) {
    if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0)
        throw std::runtime_error("cannot make the pipe " + path);
    return Process({"sh", "-c", fmt::format("exec cat < '{}'", path)}, file);
}

const std::string settings = fmt::format("bannerfield/{}", saveFile::settings);

// Turns the music off on the title screen while the game may write no file longer than a few bytes, then gives it
// room again: the settings could not be saved, and the game keeps them to write again. The limit would cut its stderr
// short as well, were that a file, so it has to go through a pipe into "said".
void leaveTheMusicSwitchUnsaved(const VirtualDesktop& desktop, RealGame& game) {
    game.awaitTitle();
    ASSERT_THAT(desktop.readFile(settings), HasSubstr("sound=\"true\""));

    limitFileSizes(game.process.pid(), 16);
    const std::string failed = fmt::format("error: cannot write {}/{}: File too large\n", desktop.folder(), settings);
    // A click on the music switch while the title still flies in may do nothing, so it is tried until the music has
    // been turned off once more than on.
    const auto turnedOff = [&] { return timesSaid(desktop.readFile("said"), failed) % 2 == 1; };
    ASSERT_TRUE(waitUntil([&] {
        if (!turnedOff())
            desktop.input(desktop.pointAt({760, 380}) + " click 1");
        return waitUntil(turnedOff, 600ms);
    }));
    EXPECT_THAT(desktop.readFile(settings), HasSubstr("sound=\"true\"")) << "the save went through";
    limitFileSizes(game.process.pid(), RLIM_INFINITY);
}

// A hang-up, which closing the terminal that started the game sends, ends it as SIGTERM does.
TEST(ReleaseBuild, ASettingThatCouldNotBeSavedIsSavedWhenTheGameEnds) {
    for (const int ending : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(ending));
        const VirtualDesktop desktop;
        Process reader = pipeInto(desktop.folder() + "/stderr", desktop.folder() + "/said");
        RealGame game(desktop);
        ASSERT_NO_FATAL_FAILURE(leaveTheMusicSwitchUnsaved(desktop, game));

        game.process.signal(ending);
        EXPECT_EQ(game.process.exitCode(), EXIT_SUCCESS);
        EXPECT_THAT(desktop.readFile(settings), HasSubstr("sound=\"false\""));
    }
}

// The game has to end then, but not before it has written what it kept, and it says why once.
TEST(ReleaseBuild, ASettingThatCouldNotBeSavedIsSavedWhenItsDisplayGoesAway) {
    const VirtualDesktop desktop;
    Process reader = pipeInto(desktop.folder() + "/stderr", desktop.folder() + "/said");
    RealGame game(desktop);
    ASSERT_NO_FATAL_FAILURE(leaveTheMusicSwitchUnsaved(desktop, game));

    desktop.killServer();
    EXPECT_EQ(game.process.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(desktop.readFile(settings), HasSubstr("sound=\"false\""));
    const std::string line = "error: Bannerfield lost the connection to its display";
    EXPECT_THAT(game.log(), HasSubstr("\n" + line));
    reader.exitCode(); // then all that the game said has been read
    EXPECT_EQ(timesSaid(desktop.readFile("said"), line), 1);
}

} // namespace
