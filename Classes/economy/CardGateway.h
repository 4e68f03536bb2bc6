// The protocol of the outside service that redeems scratch cards.
#pragma once

#include "engine/io/Http.h"
#include "shell/state/Records.h"

#include <optional>

// The cards there are, in đồng (VND), by package index.
inline constexpr std::array<int, topUpPackageCount> cardValues{10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
inline constexpr int dongPerMoney = 20;

// Where the gateway is and who the game is to it, from gateway.xml in the writable directory.
class CardGateway {
public:
    // Gives nothing, and logs why, when the file is missing or cannot be used.
    static std::optional<CardGateway> load();

    // The request that redeems a card. Its body holds secrets.
    engine::HttpRequest charge(std::string_view network, std::string_view pin, std::string_view serial) const;

private:
    std::string host;
    std::string merchantId;
    std::string merchantAccount;
    std::string merchantPassword;
    std::string clientName;
    std::string clientEmail;
    std::string clientMobile;
};

struct CardVerdict {
    int value = 0;            // of an accepted card
    std::string_view refusal; // or else what to tell the player
};

CardVerdict readReply(std::string_view body);
// The reply's code and length, and no more: any other field may echo the card or the password, in any spelling.
std::string loggableReply(std::string_view body);
