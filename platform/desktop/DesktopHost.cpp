#include "desktop/DesktopHost.h"

#include "desktop/TestBox.h"
#include "engine/io/Log.h"
#include "game/GameControl.h"
#include "game/HostResults.h"
#include "shell/host/StorePackages.h"

namespace desktop {

namespace {

// What a test purchase gives, in the player's words.
std::string goodsOf(const GameControl& root, int id) {
    if (id == adsOffPackage)
        return root.getText(Text::TestAdsOff);
    if (!isMoneyPackage(id))
        return root.getText(Text::TestCountIt);
    return fmt::format("{} {} {}", root.getText(Text::TestBuyBefore), priceUnits(id), root.getText(Text::TestBuyAfter));
}

// The box says first what the test is and that nothing is charged or sent, and then what it offers.
void ask(GameControl& root, Text promise, std::string_view offer, std::function<void()> onConfirmed) {
    const std::string question = fmt::format("{}\n{}", root.getText(promise), offer);
    root.openOverScreens(TestBox::create(root.state(), question, std::move(onConfirmed)));
}

} // namespace

bool DesktopHost::call(const HostCall& request) {
    engine::logLine("desktop host: {}", request.method);
    switch (request.request) {
    case HostRequest::Buy:
        offerPackage(request.arguments.at(0));
        break;
    case HostRequest::Share:
    case HostRequest::PostMessage:
        offerToSend(Text::TestShare, shareDone);
        break;
    case HostRequest::Invite:
        offerToSend(Text::TestInvitation, inviteDone);
        break;
    case HostRequest::Exit:
        quit();
        break;
    default: // advertisements and the rating, for which the line in the log is all
        break;
    }
    return true;
}

// Without a game there is no one to ask, and nothing to count.
void DesktopHost::offerPackage(int id) {
    if (GameControl* root = GameControl::running())
        ask(*root, Text::TestPurchase, goodsOf(*root, id), [id] { reportPurchase(id); });
}

void DesktopHost::offerToSend(Text promise, int kind) {
    if (GameControl* root = GameControl::running())
        ask(*root, promise, root->getText(Text::TestCountIt), [kind] { reportShare(kind); });
}

} // namespace desktop
