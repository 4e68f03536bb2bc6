#pragma once

#include "shell/ui/Delegates.h"

// The halo of a hub button that has something to give.
void addButtonGlow(Button& button);
// Shows and enables a button, or hides and disables it.
void offerButton(Button& button, bool offered);

// The hub's three rewards of money that come back after a wait: for sharing, inviting and watching a video.
class TimedRewards {
public:
    static bool asksWith(DialogType type) { return type >= DialogType::Share && type <= DialogType::Video; }

    // Dresses the three buttons and hides those whose wait is not over.
    TimedRewards(PlayerClass& state, ActionDelegate& commands, Button& video, Button& share, Button& invite);

    // Brings the video back when it is due. The other two wait for the next visit to the hub.
    void updateSecond();
    // The player has said yes to one of the three questions.
    void confirm(DialogType type);
    // The host has reported a share or an invitation.
    void credit(int kind);

private:
    void dressTab(Button& button, Text caption, float rewardX, bool first, bool offered);
    void creditTab(Button& button, bool& first);
    void pay(int money);
    void save();

    PlayerClass& player;
    CharObject& profile;
    ActionDelegate& hub;
    Button& videoButton;
    Button& shareButton;
    Button& inviteButton;
};
