#include "desktop/DesktopHost.h"
#include "desktop/Folders.h"
#include "desktop/GameLoop.h"
#include "desktop/LogFile.h"
#include "engine/io/Log.h"
#include "game/AppDelegate.h"
#include "shell/host/InterfaceJNI.h"

#include <csignal>

int main() {
    using namespace desktop;

    // A write beyond the user's limit on file sizes then fails like any other, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::filesystem::path saves = writableFolder();
    const LogFile log(saves / "bannerfield.log");
    try {
        AppDelegate game;
        // Declared first because it has to go last: screens still talk to the host while they are torn down.
        std::optional<DesktopHost> host;
        GameLoop loop(game, {packageFolder(), saves});
        host.emplace([&loop] { loop.quit(); });
        InterfaceJNI::setHost(&*host);
        loop.run();
    } catch (const std::exception& failure) {
        engine::logError("{}", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
