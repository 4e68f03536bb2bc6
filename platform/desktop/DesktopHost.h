#pragma once

#include "shell/host/Host.h"

#include <functional>
#include <string>

namespace desktop {

// Stands in for a phone's store, advertisements and social network. Nothing is ever charged or sent.
class DesktopHost : public Host {
public:
    using Confirm = std::function<void(std::string question, std::function<void()> onConfirmed)>;

    DesktopHost(Confirm askPlayer, std::function<void()> leaveGame)
        : confirm(std::move(askPlayer)), quit(std::move(leaveGame)) {}

    bool call(const HostCall& request) override;

private:
    void offerPackage(int id);
    void offerToSend(std::string_view what, int kind);

    Confirm confirm;
    std::function<void()> quit;
};

} // namespace desktop
