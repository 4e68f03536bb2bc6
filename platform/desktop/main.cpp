#include "desktop/DesktopHost.h"
#include "desktop/Folders.h"
#include "desktop/GameLoop.h"
#include "desktop/LogFile.h"
#include "desktop/LostDisplay.h"
#include "engine/io/Log.h"
#include "game/AppDelegate.h"
#include "shell/host/InterfaceJNI.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

namespace {

// The box is drawn by a process that the library forks for it, which would stay on screen, waiting for a click, if this
// one were ended first.
void endBoxesWithThisProcess() {
    static pid_t owner;
    owner = getpid();
    pthread_atfork(nullptr, nullptr, [] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != owner) // it has already gone
            _exit(EXIT_FAILURE);
    });
}

// Why the game does not start, on stderr and in a box, since there may be no terminal to read the line; without a
// display the box only fails. The box does not wrap its text, so a detail that names folders comes in lines.
int refuseToStart(const std::string& line, const std::string& title, const std::string& detail) {
    engine::logError("{}", line);
    endBoxesWithThisProcess();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), detail.c_str(), nullptr);
    return EXIT_FAILURE;
}

bool isLink(const std::filesystem::path& path) {
    std::error_code missing;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, missing));
}

// The first link on the way to the folder, from the top, that points at nothing.
std::optional<std::filesystem::path> danglingLinkOn(const std::filesystem::path& folder) {
    std::filesystem::path reached;
    for (const std::filesystem::path& part : folder) {
        if (part.empty()) // for a slash at the end, which would have lstat follow the link
            continue;
        reached /= part;
        struct stat status {};
        if (isLink(reached) && stat(reached.c_str(), &status) != 0 && errno == ENOENT)
            return reached;
    }
    return std::nullopt;
}

// Where a link leads, link by link, to what is not there. A relative target is shown in the folder of the link that
// holds it. Nothing for a chain longer than the system follows, which it would have called a loop rather than missing.
std::optional<std::string> chainFrom(const std::filesystem::path& link) {
    constexpr int mostLinks = 40; // as many as Linux follows on one path
    std::string chain = "a symbolic link to ";
    std::filesystem::path reached = link;
    for (int followed = 0; isLink(reached); ++followed) {
        std::error_code gone;
        const std::filesystem::path target = std::filesystem::read_symlink(reached, gone);
        if (followed == mostLinks || gone)
            return std::nullopt;
        reached = reached.parent_path() / target;
        chain += (followed == 0 ? "" : ", a link to ") + reached.string();
    }
    return chain + ", which is not there";
}

// The system's reason, or which link on the way to the folder points at nothing, since "No such file or directory" of a
// folder that is there, or "File exists" of one that is not, would puzzle the player: that link may lead onto a drive
// that is not mounted.
std::string whyNot(const std::filesystem::path& folder, int error) {
    if (error == ENOENT || error == EEXIST) {
        if (const auto link = danglingLinkOn(folder)) {
            if (const auto chain = chainFrom(*link))
                return fmt::format("{} is {}", *link == folder ? "It" : link->string(), *chain);
        }
    }
    return std::strerror(error);
}

// Until the game ends or fails, which the log says.
int play(const engine::Files& files) {
    try {
        AppDelegate game;
        // Declared first because it has to go last: screens still talk to the host while they are torn down.
        std::optional<desktop::DesktopHost> host;
        desktop::GameLoop loop(game, files);
        host.emplace([&loop] { loop.quit(); });
        InterfaceJNI::setHost(&*host);
        loop.run();
    } catch (const std::exception& failure) {
        engine::logError("{}", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main() {
    using namespace desktop;

    // A write beyond the user's limit on file sizes then fails like any other, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::filesystem::path saves = writableFolder();
    // Before the log is opened, for a game that does not start touches no file.
    const engine::Files files(packageFolder(), saves);
    // A folder that is there but cannot be opened may hold saves that could not be read, so no game is played from
    // templates that its next save would write over them; and one that cannot be made would lose the whole game at its
    // end.
    if (const int error = files.openingError(); error != 0) {
        if (files.couldNotMake()) {
            const std::string reason = whyNot(saves, error);
            return refuseToStart(
                fmt::format("Bannerfield cannot make {}: {}", saves.string(), reason),
                "Bannerfield cannot make a folder for its saves",
                fmt::format(
                    "Bannerfield cannot make {}, where it keeps its saves:\n{}.\nWithout it, no game could be saved.",
                    saves.string(), reason));
        }
        const std::string reason = whyNot(saves, error);
        return refuseToStart(
            fmt::format("Bannerfield cannot open {}: {}", saves.string(), reason), "Bannerfield cannot open its saves",
            fmt::format(
                "Bannerfield keeps its saves in {}, which cannot be opened:\n{}.\nNothing there has been changed.",
                saves.string(), reason));
    }
    if (files.isHeldElsewhere()) {
        const std::string message = "Bannerfield is already running";
        return refuseToStart(message, message,
                             fmt::format("It plays from {}. Go back to it, or close it first.", saves.string()));
    }

    const LogFile log(files);
    // The player may have made room, or given back the right to write, since a save failed.
    const auto writeUnsaved = [&files] { files.writeUnsaved(); };
    beforeLostDisplayEnds(writeUnsaved);
    const int status = play(files);
    writeUnsaved();
    return status;
}
