/*
 * Dims the screen with a mask, brings an optional panel up onto it, and keeps the panel's menus,
 * lists and edit boxes under one switch. What addMenu(), addList() and addEditBox() create is
 * recorded, which is how setEnable() reaches it. open() and menuCloseCallback() run the same
 * movements in opposite directions, and closing ends in closefinish(), after the animation or,
 * without a panel, at once.
 */
#include "shell/ui/Popup.h"

namespace {

constexpr float fadeSeconds = 0.35f;
constexpr float travelSeconds = 0.3f;
constexpr float settleSeconds = 0.1f;
constexpr float overshoot = 1.3f;
constexpr Vec2 belowScreen{400, -240};

} // namespace

Popup::Popup(const Form& look, std::string_view farewellLine, int menuTag, int menuZ)
    : form(this), shape(look), farewell(farewellLine) {
    setFrame("bgmask.png");
    setSize(designSize);
    setPosition(screenCentre);
    setOpacity(0);
    // Until a panel replaces it, `form` is the popup itself, so this has to come before addMenu(),
    // which hangs the menu on `form`.
    if (!shape.frame.empty())
        form = addPicture(*this, shape.frame, belowScreen, {.scale = 0, .z = 5, .tag = formTag});
    buttons = addMenu(menuTag, menuZ);
}

Popup::~Popup() {
    // Only a view of the text is kept, so the text has to outlive the popup, as a string constant
    // does.
    if (!farewell.empty())
        logLine("{}", farewell);
}

void Popup::setEnable(bool flag) {
    enabled = flag && !closing;
    for (Menu* group : menus)
        group->setEnabled(enabled);
    for (ListApp* list : lists)
        list->setEnable(enabled);
    for (EditBox* box : editBoxes)
        box->setEnabled(enabled);
}

void Popup::open() {
    run({fadeTo(fadeSeconds, opaque)});
    if (form == this)
        return;
    form->run({scaleTo(travelSeconds, overshoot), scaleTo(settleSeconds, 1)});
    form->run({moveTo(travelSeconds, {screenCentre.x, shape.turningPoint}), moveTo(settleSeconds, screenCentre)});
}

void Popup::menuCloseCallback() {
    // `closing` is set before anything else, so a second press ends here and does not start the
    // closing again.
    if (std::exchange(closing, true))
        return;
    setEnable(false);
    if (form == this)
        return closefinish();

    // The opening may still be under way.
    stopActions();
    form->stopActions();
    run({fadeTo(fadeSeconds, 0)});
    form->run({scaleTo(settleSeconds, overshoot), scaleTo(travelSeconds, 0)});
    // The report waits for 0.1 + 0.3 = 0.4 s of movement, by which time the mask's 0.35 s fade is
    // over too.
    form->run({moveTo(settleSeconds, {screenCentre.x, shape.turningPoint}), moveTo(travelSeconds, belowScreen),
               call([this] { closefinish(); })});
}

void Popup::showBanner(void (*request)()) {
    carriesBanner = true;
    if (player->adsFlag)
        request();
}

// Not left to the destructor, which would take down the banner that the next popup has asked for by then.
void Popup::onRemoved() {
    if (std::exchange(carriesBanner, false))
        InterfaceJNI::removeAds();
}

void Popup::addTitle(std::string_view title, float y) {
    Sprite* plate = addPicture(*form, "mvtitle.png", {100, y}, {.tag = 5});
    addLabel(*plate, title, {96.5f, 33}, {.tag = 1, .room = {146, 0}});
}

Menu* Popup::addMenu(int tag, int z) {
    menus.push_back(form->addChild(Menu::create(), z, tag));
    // A menu added while the popup is frozen starts frozen as well.
    menus.back()->setEnabled(enabled);
    return menus.back();
}

ListApp* Popup::addList(ActionDelegate* hub, Size size, Vec2 position, Size cell, Command code) {
    ListApp* list = form->addChild(ListApp::create(), 10);
    list->setDelegate(hub);
    list->setTable(size, position, cell, true, code, true);
    list->setEnable(enabled);
    lists.push_back(list);
    return list;
}

EditBox* Popup::addEditBox(Text placeholder, Vec2 position, int tag) {
    EditBox* box = form->addChild(EditBox::create({273, 43}, "mvtxt.png", fonts::typing), 300, tag);
    box->setPosition(position);
    box->setColor(colors::black);
    box->setPlaceholder(text(placeholder));
    editBoxes.push_back(box);
    return box;
}
