/*
 * Gives the shop, cave, building and card tests their shared steps: open a popup from the hub,
 * find a row by its id, press it, and read the dialog or the save file. The finders look through
 * the nodes that exist at that moment, so the popup must be open first.
 */
#pragma once

#include "hub/OpenDialog.h"
#include "support/PopupTest.h"

// A test of the popups where things are bought, which knows their rows and cells.
class EconomyTest : public PopupTest {
protected:
    void openShop() {
        click("btoption8.png");
        wait(0.2f); // for a restock that is due
    }
    void openCave() { click(buttonAt({635, 455})); }
    void openStore() { click("btoption0.png"); }
    void openCards() {
        openStore();
        click(Text::ScratchCard);
    }
    void enterBuilding(int id) {
        click("btoption16.png");
        pressCell(id);
    }
    void sendCard(std::string_view pin = "123456789", std::string_view serial = "SERIAL42") {
        type(pinBox(), pin);
        type(serialBox(), serial);
        click(Text::TopUp);
    }
    using Settings = std::vector<std::pair<std::string, std::string>>;
    // Some values hold a space, a plus, an at sign or accented letters, which a URL or form body
    // carries intact only when they are encoded.
    static Settings gatewaySettings(std::string_view gatewayHost) {
        return {{"host", std::string(gatewayHost)},
                {"merchant_id", "4711"},
                {"merchant_account", "till@example.org"},
                {"merchant_password", "open sesame"},
                {"client_fullname", "Lê Test"},
                {"client_email", "a+b@example.org"},
                {"client_mobile", "0900"}};
    }
    // The values go into the XML unescaped, so they must hold no quotation mark, ampersand or
    // angle bracket.
    void writeGateway(const Settings& settings) const {
        std::string attributes;
        for (const auto& [name, value] : settings)
            attributes += fmt::format(R"( {}="{}")", name, value);
        writeFile("gateway.xml", fmt::format("<at><a{}/></at>", attributes));
    }
    void writeGateway(std::string_view gatewayHost) const { writeGateway(gatewaySettings(gatewayHost)); }

    // The rows or cells that have a button, in their order.
    std::vector<AppObject*> cells() const {
        std::vector<AppObject*> found = all<AppObject>();
        std::erase_if(found, [](const AppObject* each) { return !each->button; });
        return found;
    }
    // Throws instead of returning nothing, so a wrong id fails the test with its number.
    AppObject& cell(int id) const {
        for (AppObject* each : cells()) {
            if (each->rowId == id)
                return *each;
        }
        throw std::runtime_error(fmt::format("no cell has the id {}", id));
    }
    // Scrolls down to a cell, if need be, and presses its button.
    void pressCell(int id) {
        if (!canPress(*cell(id).button)) {
            turnWheel(screenCentre, -20);
            wait(1);
        }
        click(*cell(id).button);
    }
    // The position must match exactly, not merely lie near.
    Button& buttonAt(Vec2 point) const {
        for (Button* each : all<Button>()) {
            if (each->position() == point)
                return *each;
        }
        throw std::runtime_error("no button stands there");
    }
    // The two boxes are told apart by their order alone, so the card form must be open and have
    // the PIN first.
    EditBox& pinBox() const { return *all<EditBox>().at(0); }
    EditBox& serialBox() const { return *all<EditBox>().at(1); }

    // Empty when there is no dialog.
    std::string dialog() const { return find<OpenDialog>() ? texts(&the<OpenDialog>()).back() : ""; }
    std::string line(Text caption, auto value) const { return fmt::format("{}: {}", text(caption), value); }
    // Reads the save file, not the running game, so it shows what a restart would find.
    int savedProfile(const char* attribute) const { return savedNumber(saveFile::profiles, 1, attribute); }
};
