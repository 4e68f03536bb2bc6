#include "shell/screens/menu.h"

#include "shell/screens/OpenLanguge.h"
#include "shell/state/LoadClass.h"
#include "shell/ui/Sounds.h"

menu::menu() {
    iniMap();
    setKeyEnabled(true);
}

menu::~menu() {
    logLine("remove menu 1");
}

// Two copies of the land pass by, and jump back when the second stands where the first began. The strip is a little
// wider than the two, so that the first overhangs the view's left edge and no blank line can show there. What there
// is one of would show at both edges at once while it crosses one, so it is not in the copies: the sun stands still
// in the sky behind the land, and the herd boy rides in one copy at a time, each in turn, a pass in the other's wake.
void menu::iniMap() {
    constexpr Vec2 start{800, 240};
    constexpr Vec2 landWidth{800, 0};
    // The sun stands where the whole view has it, moved left with the land by the strip's overhang.
    constexpr Vec2 overhang{2, 0};
    constexpr Vec2 sun = landscape::sun - overhang;
    addPicture(*this, "doorsky.png", landscape::sky);
    addPicture(*this, "doorsun.png", sun);
    Node* strip = addChild(Node::create());
    strip->setSize({1604, 480});
    strip->setPosition(start);
    addPicture(*strip, "doorland.png", landscape::land);
    addPicture(*strip, "doorland.png", landscape::land + landWidth);
    Sprite* first = addPicture(*strip, "doorherd.png", landscape::herd);
    Sprite* second = addPicture(*strip, "doorherd.png", landscape::herd + landWidth);
    second->setVisible(false);
    // At the jump the second copy takes the first one's place, and with it whether the herd is there.
    const auto takeTurns = [first, second] {
        first->setVisible(!first->isVisible());
        second->setVisible(!second->isVisible());
    };
    strip->repeat({moveTo(13, {0, 240}), moveTo(0, start), call(takeTurns)});
}

void menu::setPlayer(PlayerClass* state) {
    player = state;
    if (player->adsFlag)
        InterfaceJNI::addAds();

    addPicture(*this, "logo.png", {400, 370}, {.z = 50, .tag = 234});
    addPicture(*this, "logo_eff.png", {400, 370}, {.z = 10, .tag = 30})
        ->repeat({fadeTo(0.5f, 0), fadeTo(0.5f, opaque)});

    buttons = addChild(Menu::create(), 100, 6);
    const auto addButton = [this](std::string_view frame, Vec2 position, Button::Callback callback) {
        return buttons->addChild(Button::create(frame, position, std::move(callback)));
    };
    popIn(*addButton("btplaygo.png", {400, 190}, [this] { menuStartCallback(); }));
    soundButton = addButton(soundFrame(), {760, 380}, [this] { menuSoundCallback(); });
    languageButton = addButton(languageFrame(), {70, 430}, [this] { menuLangugeCallback(); });
    addButton("btfacebook.png", {70, 370}, InterfaceJNI::postMessageToFB);
    addButton("close.png", {754, 454}, InterfaceJNI::exitGame);

    Armature* rider = addChild(Armature::create("qingqibing"));
    rider->setScale(1.3f);
    rider->setPosition({190, 100});
    rider->play(1, {.loop = true});
}

void menu::setEnable(bool flag) {
    setKeyEnabled(flag);
    buttons->setEnabled(flag);
}

void menu::onKeyReleased(engine::Key key) {
    if (key == engine::Key::Back) {
        playClick();
        InterfaceJNI::exitGame();
    }
}

void menu::onRemoved() {
    InterfaceJNI::removeAds();
}

void menu::menuStartCallback() {
    playClick();
    handOver(Screen::Hub);
}

void menu::menuSoundCallback() {
    playClick();
    player->sound = !player->sound;
    soundButton->setNormalFrame(soundFrame());
    sounds::switchMusic(player->sound);
    delegate->saveConfig();
}

void menu::menuLangugeCallback() {
    playClick();
    setEnable(false);
    const Ref<OpenLanguge> popup = OpenLanguge::create();
    popup->setNaptheDelegate(this);
    popup->setPlayer(player);
    addChild(popup, 500, ChildForm::childTag);
}

void menu::OkNap(int, int chosen) {
    removeChildByTag(ChildForm::childTag);
    player->languge = chosen;
    languageButton->setNormalFrame(languageFrame());
    LoadClass{}.setLanguage(player);
    delegate->saveConfig();
    setEnable(true);
}

void menu::CancelNap() {
    removeChildByTag(ChildForm::childTag);
    setEnable(true);
}

std::string menu::soundFrame() const {
    return numbered("sound", player->sound);
}

std::string menu::languageFrame() const {
    return numbered("btlanguge", player->languge == language::vietnamese);
}
