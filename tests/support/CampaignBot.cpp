#include "support/CampaignBot.h"

#include <algorithm>

namespace {

constexpr int battlesPerSitting = 4;
constexpr int secondsBetweenSittings = 8 * 60 * 60;

} // namespace

void CampaignBot::playNext() {
    if (fought % battlesPerSitting == 0) {
        game.jumpClock(secondsBetweenSittings);
        hub.doDailyRound();
    }
    const int frontier = game.profile().vuotaiid;
    // The invaders grow in number at every fifth stage, so the one before that is the best to fall back to.
    const int easier = std::max((frontier / stagesPerWorld - retreat + 1) * stagesPerWorld - 1, 1);
    hub.prepare(retreat == 0 && defeatsHere > 0);
    const bool won = battles.playStage(retreat == 0 ? frontier : easier);

    ++fought;
    lost += !won;
    if (retreat == 0)
        defeatsHere = won ? 0 : defeatsHere + 1;
    // One defeat may be bad luck; every second is a sign.
    retreat = won || defeatsHere % 2 == 1 ? 0 : retreat + 1;
}

bool CampaignBot::playUntilCleared(int stage, int battleLimit) {
    while (game.profile().vuotaiid <= stage && fought < battleLimit)
        playNext();
    return game.profile().vuotaiid > stage;
}
