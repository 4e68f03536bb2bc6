/*
 * Puts the screens up as tagged children, handing them the shared player state and this layer as
 * their delegate. addModel records the screen in model before building it, and the tag made from
 * it is what removeModel and the host's results find the screen by. Purchases reported during
 * loading wait in heldPurchases until the title screen is up.
 */
#include "game/GameControl.h"

#include "battle/play.h"
#include "battle/playload.h"
#include "hub/city.h"
#include "shell/host/StorePackages.h"
#include "shell/screens/DialogSuccess.h"
#include "shell/screens/loading.h"
#include "shell/screens/menu.h"
#include "shell/state/Rules.h"
#include "shell/state/SaveFiles.h"

namespace {

// Above the quest banner, and below the toast that may tell how a popup over the screens was answered.
constexpr int overScreensZ = 900;

constexpr int tagOf(Screen screen) {
    return static_cast<int>(screen);
}

} // namespace

GameControl* GameControl::running() {
    return engine::Engine::current().scene().childByTag<GameControl>(sceneTag);
}

GameControl::GameControl() : designScale(size().width / designSize.width, size().height / designSize.height) {
    player = ownedPlayer.get();
    setScale(designScale);
    addModel(Screen::Loading, 0);
}

GameControl::~GameControl() {
    // The screens hold plain pointers to the player state, so they go before it is freed; the
    // sheets are unloaded once no child is left to draw from them.
    removeAllChildren();
    for (const char* trace : {"1", "2", "2a"})
        logLine("{}", trace);
    ownedPlayer.reset();
    logLine("2b");
    logLine("3");
    engine::assets().unloadAllSheets();
    engine::audio().shutDown();
}

// Offsets are taken from the centre, so the middle of the design space falls on the middle of this
// layer: placeAt(screenCentre) is size().centre().
Vec2 GameControl::placeAt(Vec2 designPoint) const {
    return size().centre() + designPoint - screenCentre;
}

// Goes from view units to design units, one axis at a time: where the view is twice as wide as the
// design, an x of 300 becomes 150.
Vec2 GameControl::getPointScale(Vec2 point) const {
    return {point.x / designScale.x, point.y / designScale.y};
}

template <class Layout>
Layout* GameControl::addScreen() {
    const Ref<Layout> screen = Layout::create();
    screen->setTag(tagOf(model));
    screen->setDelegate(this);
    screen->setPlayer(player);
    screen->setPosition(placeAt({0, 0}));
    return addChild(screen);
}

void GameControl::addModel(Screen id, int argument) {
    model = id;
    switch (id) {
    case Screen::Loading:
        addScreen<loading>();
        break;
    case Screen::Title:
        addScreen<menu>();
        // model is no longer Loading here, so updateRechage handles these codes instead of holding
        // them again. The exchange empties the list, so a later visit to the title credits nothing
        // twice.
        for (const int code : std::exchange(heldPurchases, {}))
            updateRechage(code);
        break;
    case Screen::Hub:
        addScreen<city>();
        break;
    case Screen::BattleLoading:
        addScreen<playload>()->setType(argument);
        break;
    case Screen::Battle:
        addScreen<play>();
        break;
    }
}

void GameControl::removeModel(Screen id) {
    removeChildByTag(tagOf(id));
}

int GameControl::getExp(int level) const {
    return experienceNeeded(level);
}

void GameControl::openSound(std::string_view file) {
    if (player->soundeff)
        engine::audio().playEffect(file);
}

void GameControl::saveConfig() {
    saves::writeConfig(*player);
}

void GameControl::saveData() {
    saves::writeProfiles(*player);
}

void GameControl::saveHeroOpen() {
    saves::writeHeroes(*player);
}

void GameControl::saveItemOpen() {
    saves::writeItems(*player);
}

void GameControl::saveArchiOpen() {
    saves::writeQuests(*player);
}

void GameControl::saveHouseOpen() {
    saves::writeHouses(*player);
}

void GameControl::saveCollectOpen() {
    saves::writeCollects(*player);
}

void GameControl::saveRank() {
    saves::writeRanks(*player);
}

void GameControl::saveHeroReceive() {
    saves::writeTrainingQueue(*player);
}

void GameControl::openMessage(std::string_view text) {
    removeChildByTag(toastTag);
    Sprite* toast = addPicture(*this, "bgmessage.png", placeAt({400, 420}), {.z = 1000, .tag = toastTag});
    // The line width is divided by this scale because it counts before scaling: 570 / 0.7 is about
    // 814, drawn as 570.
    constexpr float textScale = 0.7f;
    addLabel(*toast, text, {300, 35}, {.scale = textScale, .color = colors::amber, .tag = toastTag, .room = {0, 58}})
        ->setLineWidth(570 / textScale, engine::TextAlign::Left);
    toast->run({delay(4), call([toast] { toast->removeFromParent(); })});
}

void GameControl::openOverScreens(Ref<Node> popup) {
    popup->setPosition(placeAt(screenCentre));
    addChild(std::move(popup), overScreensZ);
}

// Gives the quest's id the first time it is achieved, and 0 if the id is unknown or the quest was
// done before, so banner and save happen once.
int GameControl::checkArchi(int questId) {
    ArchiObjectOpen* quest = player->quests.find(questId);
    if (!quest || quest->isok)
        return 0;
    quest->isok = true;
    openArchi(*quest);
    saveArchiOpen();
    return questId;
}

void GameControl::openArchi(const ArchiObjectOpen& quest) {
    removeChildByTag(bannerTag);
    DialogSuccess* banner = addChild(DialogSuccess::create(), 500, bannerTag);
    banner->setDialog(quest);
    banner->setPosition(placeAt({0, 0}));
}

void GameControl::updateRechage(int code) {
    if (model == Screen::Loading) {
        heldPurchases.push_back(code);
        return;
    }
    logLine("vl rechage = {}", code);
    if (code == adsOffPackage) {
        player->adsFlag = false;
        player->adsOff = true;
        saveConfig();
        openMessage(getText(Text::AdsTurnedOff));
    } else if (isMoneyPackage(code)) {
        creditPackage(code);
    }
    // The hub, if it is up, is told the price units of a money package but the plain code of
    // anything else.
    if (auto* hub = childByTag<city>(tagOf(Screen::Hub)))
        hub->updateRechage(isMoneyPackage(code) ? priceUnits(code) : code);
}

void GameControl::creditPackage(int id) {
    CharObject& profile = *player->profile;
    // A flag still set doubles the credit and is cleared here: 5 price units bring 10 times
    // moneyPerPriceUnit now, and 5 times from then on. Ids start at 1, the flags at 0.
    const bool firstPurchase = std::exchange(profile.isnappc[static_cast<std::size_t>(id - 1)], false);
    const int credit = priceUnits(id) * moneyPerPriceUnit * (firstPurchase ? 2 : 1);
    addTo(profile.money, credit);
    addTo(profile.countnap, credit);
    saveData();
    openMessage(fmt::format("{} {} {}", getText(Text::PurchaseBefore), credit, getText(Text::PurchaseAfter)));
}

void GameControl::updateFacebook(int kind) {
    logLine("vl facebook = {}", kind);
    if (auto* hub = childByTag<city>(tagOf(Screen::Hub)))
        hub->updateFacebook(kind);
}
