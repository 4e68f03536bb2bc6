#include "desktop/DesktopHost.h"
#include "desktop/Folders.h"
#include "desktop/GameLoop.h"
#include "desktop/LogFile.h"
#include "engine/io/Log.h"
#include "game/AppDelegate.h"
#include "shell/host/InterfaceJNI.h"

#include <SDL.h>

#include <csignal>

namespace {

// There may be no terminal to read the line, so a box says it too; without a display the box only fails.
void sayAlreadyRunning(const std::filesystem::path& saves) {
    constexpr const char* message = "Bannerfield is already running";
    engine::logError("{}", message);
    const std::string detail = fmt::format("It plays from {}. Go back to it, or close it first.", saves.string());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, message, detail.c_str(), nullptr);
}

} // namespace

int main() {
    using namespace desktop;

    // A write beyond the user's limit on file sizes then fails like any other, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::filesystem::path saves = writableFolder();
    // Before the log is opened, for a second game touches no file of the first.
    const engine::Files files(packageFolder(), saves);
    if (files.isHeldElsewhere()) {
        sayAlreadyRunning(saves);
        return EXIT_FAILURE;
    }
    const LogFile log(files);
    try {
        AppDelegate game;
        // Declared first because it has to go last: screens still talk to the host while they are torn down.
        std::optional<DesktopHost> host;
        GameLoop loop(game, files);
        host.emplace([&loop] { loop.quit(); });
        InterfaceJNI::setHost(&*host);
        loop.run();
    } catch (const std::exception& failure) {
        engine::logError("{}", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
