/*
 * Shows what a gift code brings, checks the typed code and pays the gift into the profile and the
 * hero cards. The list of pictures and the payment read the same constants, so what is shown and
 * what is given stay equal. A wrong code leaves the popup open for another try.
 */
#include "hub/OpenGiftcode.h"

#include "shell/state/Rules.h"

namespace {

// Both are settings of the build.
constexpr std::string_view firstCode = GIFT_CODE_1;
constexpr std::string_view secondCode = GIFT_CODE_2;
// From this level on the box opens with the second code already filled in.
constexpr int levelHandedTheCode = 5;

constexpr int giftMoney = 200;
constexpr int giftGold = 5000;
constexpr std::array giftHeroes{9, 10};
constexpr int giftCards = 5;

} // namespace

void OpenGiftcode::setPlayer(PlayerClass* state) {
    player = state;
    showBanner();
    addTitle(Text::GiftCode, 245);
    addButton(Text::Confirm, {212.5f, 40}, &OpenGiftcode::menuNap1Callback);
    addButton("btguide.png", {310, 40}, &OpenGiftcode::menuGuideCallback);
    addCloseButton();
    logLine("dat ten 1");
    openList();
    logLine("dat ten 2");
}

void OpenGiftcode::openList() {
    // Shared by reference with addGift, which moves it 65 to the right each time: money at 115,
    // gold at 180, the two heroes at 245 and 310.
    Vec2 position{115, 180};
    const auto addGift = [this, &position](std::string_view picture, int amount) {
        addPicture(*form, picture, position, {.z = 10});
        Sprite* frame = addPicture(*form, "mvitem6.png", position, {.z = 20, .tag = 0});
        addCount(*frame, std::to_string(amount), {55, 12}, 300);
        position.x += 65;
    };
    addGift(icons::money, giftMoney);
    addGift(icons::gold, giftGold);
    for (const int heroId : giftHeroes)
        addGift(numbered("heroicon", heroId), giftCards);

    codeBox = addEditBox(Text::GiftCode, {212.5f, 100}, 71);
    if (player->profile->lv >= levelHandedTheCode)
        codeBox->setText(secondCode);
    open();
}

void OpenGiftcode::menuGuideCallback() {
    delegate->openMessage(text(Text::GiftCodeGuide));
}

bool OpenGiftcode::checkName(const std::string& code) {
    if (code == firstCode || code == secondCode)
        return true;
    codeBox->setText({});
    delegate->openMessage(text(Text::GiftCodeWrong));
    return false;
}

void OpenGiftcode::menuNap1Callback() {
    // Frozen while the code is handled. Only a wrong code thaws the popup again; after a payment
    // it stays frozen, so Confirm cannot pay twice.
    setEnable(false);
    if (!checkName(codeBox->text()))
        return setEnable(true);

    CharObject& profile = *player->profile;
    addTo(profile.money, giftMoney);
    addTo(profile.gold, giftGold);
    logLine("1");
    for (const int heroId : giftHeroes)
        giveHeroCards(*player, heroId, giftCards);
    logLine("2");
    // Set before SaveProfiles is sent, so that the balances and the mark of redemption go into the
    // same save. The cards need SaveHeroes as well.
    profile.isgiftcode = true;

    refreshHeader(HeaderPart::Balances);
    send(Command::SaveProfiles);
    send(Command::SaveHeroes);
    send(Command::GiftCode, 1);
}
