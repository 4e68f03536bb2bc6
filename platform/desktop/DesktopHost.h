#pragma once

#include "shell/host/Host.h"
#include "shell/state/Text.h"

#include <functional>

namespace desktop {

// Stands in for a phone's store, advertisements and social network. Nothing is ever charged or sent: a purchase, a
// share or an invitation asks the player in a box of the game's, and counts only once it is confirmed there.
class DesktopHost : public Host {
public:
    explicit DesktopHost(std::function<void()> leaveGame) : quit(std::move(leaveGame)) {}

    bool call(const HostCall& request) override;

private:
    void offerPackage(int id);
    void offerToSend(Text promise, int kind);

    std::function<void()> quit;
};

} // namespace desktop
