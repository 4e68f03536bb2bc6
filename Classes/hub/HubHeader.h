#pragma once

#include "shell/ui/Delegates.h"

// The strip along the top of the hub: level, name, experience, combat power and the two balances.
class HubHeader {
public:
    HubHeader(Node& hub, const CharObject& shown);

    // Brings one part up to date with the profile.
    void setModel(HeaderPart part);

private:
    const CharObject& profile;
    Label* power;
    Label* money;
    Label* gold;
    Label* name;
    Label* level;
};
