#pragma once

#include "shell/ui/Popup.h"

// A popup that has the hub's services at hand.
class ServedPopup : public Popup {
public:
    void setDelegate(ActionDelegate* hub) { delegate = hub; }

protected:
    using Popup::Popup;

    // The value is a number, or one of the enumerations beside Command.
    template <class Value = int>
    void send(Command code, Value value = {}) {
        delegate->actionDelegate(code, static_cast<int>(value));
    }
    void refreshHeader(HeaderPart part) { send(Command::RefreshHeader, part); }
    // A dialog with one button, which changes nothing.
    void showMessage(std::string_view message) { delegate->viewDialog(DialogType::Message, 0, message, false); }
    // These show a description as a toast, if there is such a record.
    void describeHero(int id);
    void describeBuilding(int id);
    // The button that tells what a building does for this popup.
    Button* addGuideButton(Vec2 position, int buildingId);

    ActionDelegate* delegate = nullptr;
};

// A child of the hub, which keeps it under the tag of its command and stays frozen until it reports.
class HubPopup : public ServedPopup {
public:
    Command command() const { return ownCode; }
    // The player's answer to a dialog of this popup's type.
    virtual void dialogConfirmed() {}
    virtual void dialogDeclined() { setEnable(true); }

protected:
    HubPopup(Command code, const Form& look, std::string_view farewellLine, int menuTag = usualMenuTag, int menuZ = 5)
        : ServedPopup(look, farewellLine, menuTag, menuZ), ownCode(code) {}

    void closefinish() override { send(ownCode); }

private:
    Command ownCode;
};

// A form that opens over another popup or a screen, and answers to that.
class ChildForm : public ServedPopup {
public:
    // Its tag under its owner.
    static constexpr int childTag = 2000;

    void setNaptheDelegate(NaptheDelegate* newOwner) { owner = newOwner; }

protected:
    using ServedPopup::ServedPopup;

    void closefinish() override { owner->CancelNap(); }

    NaptheDelegate* owner = nullptr;
};
