/*
 * Runs three money rewards, each with a stored time at which it is due again. The video is checked
 * by updateSecond, while sharing and inviting are offered in the constructor only and hidden once
 * credited. Every reward ends in pay, which adds the money, refreshes the header and saves, so a
 * new due time has to be set before it.
 */
#include "hub/TimedRewards.h"

#include "shell/host/Host.h"
#include "shell/host/InterfaceJNI.h"
#include "shell/state/Rules.h"
#include "shell/state/Timers.h"
#include "shell/ui/Figures.h"
#include "shell/ui/Layout.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int glowTag = 15;
constexpr int rewardLabelTag = 11;
constexpr int usualReward = 10;
constexpr int firstReward = 50;
constexpr StoredTime videoWait = 3600;
constexpr StoredTime tabWait = 900;
// The furthest ahead that nextShareTime can set a share, and so the bound for a plausible stored
// time.
constexpr StoredTime longestShareWait = 2 * tabWait;

std::string rewardText(bool first) {
    return fmt::format("+{}", first ? firstReward : usualReward);
}

// Between one and two waits from now.
StoredTime nextShareTime(StoredTime now) {
    // A fraction of 0.5 gives 900 + 450 = 1350 from now. The sum is made in 64 bits and capped,
    // since a wrapped time would lie in the past and be due at once.
    const std::uint64_t time = std::uint64_t{now} + tabWait + static_cast<StoredTime>(dice().fraction() * tabWait);
    return static_cast<StoredTime>(std::min<std::uint64_t>(time, std::numeric_limits<StoredTime>::max()));
}

} // namespace

void addButtonGlow(Button& button) {
    button.addChild(makeGlow({30, 30}, {0.8f, 0.8f}), 15, glowTag);
}

void offerButton(Button& button, bool offered) {
    button.setEnabled(offered);
    button.setVisible(offered);
}

TimedRewards::TimedRewards(PlayerClass& state, ActionDelegate& commands, Button& video, Button& share, Button& invite)
    : player(state), profile(*state.profile), hub(commands), videoButton(video), shareButton(share),
      inviteButton(invite) {
    // Starts disabled because updateSecond brings back only a disabled button, and adds the glow
    // as it does so.
    offerButton(videoButton, false);
    updateSecond();
    // A clock set back since a reward was taken would keep its button away for longer than the wait.
    const StoredTime now =
        readClockFor({{profile.timeshare, longestShareWait}, {profile.timeinvite, tabWait}}, [this] { save(); });
    dressTab(shareButton, Text::Share, 50, profile.issharefirst, profile.timeshare <= now);
    dressTab(inviteButton, Text::Invite, 47.5f, profile.isinvitefirst, profile.timeinvite <= now);
}

void TimedRewards::dressTab(Button& button, Text caption, float rewardX, bool first, bool offered) {
    addLabel(button, player.text(caption), {50, 20}, {.scale = 0.7f, .room = {76, 0}});
    addLabel(button, rewardText(first), {rewardX, 95}, {.font = fonts::numbers, .tag = rewardLabelTag});
    addPicture(button, icons::money, {50, 60});
    offerButton(button, offered);
}

void TimedRewards::updateSecond() {
    const StoredTime now = readClockFor({{profile.timevideo, videoWait}}, [this] { save(); });
    // The check for a disabled button keeps a new glow from being added on every call while the
    // video is on offer.
    if (!videoButton.isEnabled() && profile.timevideo <= now) {
        offerButton(videoButton, true);
        addButtonGlow(videoButton);
    }
}

// Sharing and inviting only open the host's dialog here; their money comes through credit. Any
// other type counts as the video, so callers have to filter with asksWith first.
void TimedRewards::confirm(DialogType type) {
    if (type == DialogType::Share)
        return InterfaceJNI::openDialogShare(0, 0, profile.lv, player.languge);
    if (type == DialogType::Invite)
        return InterfaceJNI::openDialogInvite();

    // The host never says whether the video was watched, so the reward comes first.
    videoButton.removeChildByTag(glowTag);
    videoButton.setEnabled(false);
    profile.timevideo = clockTime() + videoWait;
    pay(usualReward);
    InterfaceJNI::showVideoAd();
}

// A kind that is neither of the two changes nothing.
void TimedRewards::credit(int kind) {
    if (kind == shareDone) {
        profile.timeshare = nextShareTime(clockTime());
        creditTab(shareButton, profile.issharefirst);
    } else if (kind == inviteDone) {
        profile.timeinvite = clockTime() + tabWait;
        creditTab(inviteButton, profile.isinvitefirst);
    }
}

void TimedRewards::creditTab(Button& button, bool& first) {
    offerButton(button, false);
    button.childByTag<Label>(rewardLabelTag)->setText(rewardText(false));
    // exchange clears the flag and returns its old value before pay runs, so the save already
    // holds the cleared flag: 50 the first time, 10 from then on.
    pay(std::exchange(first, false) ? firstReward : usualReward);
}

void TimedRewards::pay(int money) {
    addTo(profile.money, money);
    hub.actionDelegate(Command::RefreshHeader, static_cast<int>(HeaderPart::Balances));
    save();
}

void TimedRewards::save() {
    hub.actionDelegate(Command::SaveProfiles, 0);
}
