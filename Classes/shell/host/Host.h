#pragma once

#include <string_view>
#include <vector>

enum class HostRequest {
    Buy,   // the store package's id
    Share, // kind, flag, number, language
    Invite,
    PrepareInterstitial,
    ShowVideo,
    ShowInterstitial,
    Rate,
    PostMessage,
    Exit,
    ShowBanner,
    ShowDialogBanner,
    HideBanner,
};

struct HostCall {
    HostRequest request;
    std::string_view method; // the static void method of the Java host activity
    std::vector<int> arguments;
    bool traced = false; // the Java route logs its steps
};

// Does what the game cannot: purchases, advertisements, sharing, leaving. Results come back, if at all, through
// reportPurchase and reportShare.
class Host {
public:
    virtual ~Host() = default;

    // False when the request could not even be handed over.
    virtual bool call(const HostCall& request) = 0;
};

// The kinds of a share result.
inline constexpr int shareDone = 1;
inline constexpr int inviteDone = 2;
