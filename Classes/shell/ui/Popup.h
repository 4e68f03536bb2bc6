#pragma once

#include "engine/ui/EditBox.h"
#include "shell/host/InterfaceJNI.h"
#include "shell/ui/Layout.h"
#include "shell/ui/ListApp.h"

using engine::EditBox;

// A popup's panel, and the height that it overshoots to on its way in and out.
struct Form {
    std::string_view frame;
    float turningPoint = 0;
    Vec2 closeButton;
};

namespace forms {
inline constexpr Form large{"formview.png", 340, {650, 391}};
inline constexpr Form small{"formview2.png", 300, {366, 222}};
inline constexpr Form plain{"formview3.png", 300, {366, 392}};
inline constexpr Form tall{"formview4.png", 300, {366, 392}};
inline constexpr Form map{"mapworld.png", 340, {650, 397}};
// The popup's content lies on the bare mask, which only fades in.
inline constexpr Form none{{}, 0, {754, 454}};
} // namespace forms

// The two lines that most popups leave in the log when they go.
namespace farewells {
inline constexpr std::string_view view = "REMOVE ITEM VIEW INFO GAME";
inline constexpr std::string_view form = "remove putname game";
} // namespace farewells

// What every popup is: a mask that dims the screen, and a form that rises onto it. A popup is made with create(),
// given its delegate, and then built by setPlayer(), which ends in open(). It never removes itself: it reports to
// its host, which may remove it there and then.
class Popup : public Sprite {
public:
    static constexpr int formTag = 552;
    static constexpr int usualMenuTag = 222;

    ~Popup() override;

    // Freezes or frees every menu, list and edit box that was added through this class. Once the popup is closing,
    // it stays frozen.
    virtual void setEnable(bool flag);
    bool isEnabled() const { return enabled; }
    bool isClosing() const { return closing; }
    // Freezes the popup, plays the opening backwards and ends in closefinish().
    virtual void menuCloseCallback();

protected:
    // `menuTag` and `menuZ` are those of `buttons`.
    Popup(const Form& look, std::string_view farewellLine, int menuTag = usualMenuTag, int menuZ = 5);

    void open();
    // Sends the close report.
    virtual void closefinish() = 0;
    // Asks the host for its banner while advertisements are on. The banner goes when the popup does.
    void showBanner(void (*request)() = &InterfaceJNI::addAds);
    void onRemoved() override;

    const std::string& text(Text index) const { return player->text(index); }

    // These put things on the form. A handler is a member function of the popup, or anything else callable.
    void addTitle(std::string_view title, float y = 420);
    void addTitle(Text title, float y = 420) { addTitle(text(title), y); }
    Button* addButton(Text caption, Vec2 position, auto handler) {
        return addCaptionButton(*buttons, text(caption), position, bind(handler));
    }
    Button* addButton(std::string_view frame, Vec2 position, auto handler) {
        return buttons->addChild(Button::create(frame, position, bind(handler)));
    }
    Button* addCloseButton() { return addButton("close.png", shape.closeButton, &Popup::menuCloseCallback); }
    Menu* addMenu(int tag, int z = 100);
    ListApp* addList(ActionDelegate* hub, Size size, Vec2 position, Size cell, Command code = Command::ListCell);
    EditBox* addEditBox(Text placeholder, Vec2 position, int tag);

    // Starts the popup's one-second tick anew, in place of whatever it had scheduled. Freezing does not stop it.
    void everySecond(auto handler) {
        unscheduleAll();
        every(1, bind(handler));
    }

    template <class Owner>
    std::function<void()> bind(void (Owner::*handler)()) {
        return [owner = static_cast<Owner*>(this), handler] { (owner->*handler)(); };
    }
    static std::function<void()> bind(std::function<void()> handler) { return handler; }

    PlayerClass* player = nullptr;
    Node* form = nullptr;    // the popup itself, where it has no form
    Menu* buttons = nullptr; // the form's own buttons

private:
    Form shape;
    std::string_view farewell;
    std::vector<Menu*> menus;
    std::vector<ListApp*> lists;
    std::vector<EditBox*> editBoxes;
    bool enabled = true;
    bool closing = false;
    bool carriesBanner = false;
};
