#pragma once

#include "support/GameDriver.h"

#include <set>

// A driver that knows what has to hold however the game is treated. Whatever does not hold throws, saying what.
class WatchedGame : public GameDriver {
public:
    using GameDriver::GameDriver;

    // What holds at every moment. It also notes the screens and popups that are up.
    void check();
    // What is in memory is what a restart would read and compute. For when no popup is open.
    void checkSaves();
    // Leaves whatever is up by its own buttons, and shows that the hub still works.
    void returnToHub();

    // Drags a card of the hand to some stand, or else lets go of it on the way if `drops` is false.
    void playCard(engine::Random& choice, bool drops = true);
    // Makes the first-run files, and changes every record of one that has the attribute.
    void makeSaves();
    void setInAll(std::string_view file, const char* attribute, int value) const;
    void makeRich() const;

    // Every screen and popup that there is, by class name.
    static std::set<std::string> everyScreen();
    std::set<std::string> seen;

private:
    void checkAmounts() const;
    void checkCards();
    void checkHub() const;
    bool pressWayOut();

    std::vector<int> cardsHeld;    // of each kind, at the last check outside a battle
    bool hasUnsavedLosses = false; // giving a battle up saves nothing
};

inline constexpr std::array extremeNumbers{"2147483647", "-2147483648", "99999999999999999999", "0"};

// The file with every number but the ids replaced by what `replacement` gives for the attribute, unless that is null.
std::string withNumbers(const std::string& content, const std::function<const char*(std::string_view)>& replacement);
