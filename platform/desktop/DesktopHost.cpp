#include "desktop/DesktopHost.h"

#include "engine/io/Log.h"
#include "game/HostResults.h"
#include "shell/host/StorePackages.h"

namespace desktop {

bool DesktopHost::call(const HostCall& request) {
    engine::logLine("desktop host: {}", request.method);
    switch (request.request) {
    case HostRequest::Buy:
        offerPackage(request.arguments.at(0));
        break;
    case HostRequest::Share:
    case HostRequest::PostMessage:
        offerToSend("share", shareDone);
        break;
    case HostRequest::Invite:
        offerToSend("invitation", inviteDone);
        break;
    case HostRequest::Exit:
        quit();
        break;
    default: // advertisements and the rating, for which the line in the log is all
        break;
    }
    return true;
}

// The questions are in English whatever the game's language, because X11's message box cannot be relied on to have
// Vietnamese letters.
void DesktopHost::offerPackage(int id) {
    const std::string goods = id == adsOffPackage ? "the end of advertisements" : fmt::format("package {}", id);
    confirm(fmt::format("This is a test purchase: nothing is charged.\nTake {}?", goods), [id] { reportPurchase(id); });
}

void DesktopHost::offerToSend(std::string_view what, int kind) {
    confirm(fmt::format("This is a test {}: nothing is sent.\nCount it as done?", what), [kind] { reportShare(kind); });
}

} // namespace desktop
