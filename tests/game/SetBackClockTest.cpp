// Every wait of the game when the device's clock is set back after it began: stored times are absolute, yet no wait
// may outlast, or cost more than, the job itself.
#include "game/HostResults.h"
#include "heroes/OpenHero.h"
#include "heroes/ReceiveHero.h"
#include "heroes/TrainingQueue.h"
#include "shell/state/Timers.h"
#include "shell/ui/Slot.h"
#include "support/PopupTest.h"

#include <charconv>
#include <functional>
#include <limits>

namespace {

constexpr std::int64_t day = 24 * 60 * 60;

// The seconds of a countdown such as "01:59:58", "119:59" or "Restock in: 09:05".
std::int64_t secondsIn(std::string_view countdown) {
    std::int64_t seconds = 0;
    std::int64_t unit = 1;
    while (!countdown.empty()) {
        const std::size_t colon = countdown.rfind(':');
        std::string_view field = countdown.substr(colon == std::string_view::npos ? 0 : colon + 1);
        field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
        int value = 0;
        if (std::from_chars(field.data(), field.data() + field.size(), value).ptr != field.data() + field.size())
            break;
        seconds += value * unit;
        unit *= 60;
        countdown = countdown.substr(0, colon == std::string_view::npos ? 0 : colon);
    }
    return seconds;
}

class SetBackClock : public PopupTest {
protected:
    // One of the game's waits.
    struct Timer {
        std::string_view name;
        StoredTime length; // the whole job
        // From the free hub back to it.
        std::function<void()> start;
        // When the records say that it ends.
        std::function<StoredTime()> end;
        // Opens where the wait shows.
        std::function<void()> look;
        // Of the popup's form; 0 where nothing is shown or asked.
        int countdownTag = 0;
        int priceTag = 0;
        bool ticks = true; // counts down while looked at
        // While looked at, given when the wait was to end.
        std::function<bool(StoredTime end)> isOver;
    };

    static constexpr Vec2 caveButton{635, 455};

    void openRecruiting() { click("btoption6.png"); }
    void openTraining() { click("btoption13.png"); }
    // Left to right: the premium pool's single and ten, then the gold pool's.
    Button& drawButton(int place) const { return *all<Button>(&the<OpenHero>()).at(static_cast<std::size_t>(place)); }
    bool drawIsFree(int place) {
        wait(1);
        return std::ranges::count(texts(&drawButton(place)), text(Text::Free)) == 1;
    }
    void drawForFree(int place) {
        openRecruiting();
        wait(1);
        click(drawButton(place));
        click(Text::RevealAll);
        click(Text::RevealDone);
    }
    void enterBarracks() {
        click("btoption16.png");
        for (AppObject* row : all<AppObject>()) {
            if (row->rowId == building::barracks)
                return click(*row->button);
        }
    }
    void openShop() {
        click("btoption8.png");
        wait(0.2f); // for a restock that is due
    }
    bool hubOffers(Vec2 buttonPosition) const {
        return std::ranges::any_of(all<Button>(&the<city>()), [&](const Button* button) {
            return button->position() == buttonPosition && canPress(*button);
        });
    }

    enum class Moment { beforeLooking, whileLooking };

    // Starts the timer afresh and sets the clock back, either before looking or while the wait is shown and counted
    // down; then checks, after a restart, that the wait is over once the time that it showed has passed. The clock is
    // put forward again at the end.
    void check(const Timer& timer, std::int64_t setBack, Moment moment = Moment::beforeLooking) {
        SCOPED_TRACE(fmt::format("{}, clock set back by {} s {}", timer.name, setBack,
                                 moment == Moment::beforeLooking ? "before looking" : "while looking"));
        startAtHub();
        timer.start();
        const StoredTime ordinaryEnd = timer.end();
        if (moment == Moment::whileLooking) {
            timer.look();
            wait(1);
        }
        jumpClock(-setBack);
        const StoredTime lookedAt = now();
        if (moment == Moment::beforeLooking)
            timer.look();
        else
            wait(1); // for the next tick
        const StoredTime end = timer.end();
        if (setBack == 0) {
            EXPECT_EQ(end, ordinaryEnd);
        } else {
            EXPECT_GE(end, lookedAt + timer.length);
            EXPECT_LE(end, now() + timer.length);
        }
        if (timer.countdownTag != 0) {
            wait(1);
            const std::int64_t shown = secondsIn(part(timer.countdownTag).text());
            EXPECT_NEAR(shown, end - std::int64_t{now()}, 1) << part(timer.countdownTag).text();
            EXPECT_LE(shown, timer.length);
            if (timer.priceTag != 0) {
                const std::string price = part(timer.priceTag).text();
                EXPECT_EQ(price, std::to_string(finishNowCost(shown)));
                EXPECT_LE(std::stoi(price), finishNowCost(timer.length));
            }
        }

        startAtHub(); // with only what the game has saved
        jumpClock(std::int64_t{end} - now());
        timer.look();
        EXPECT_TRUE(timer.isOver(end));
        jumpClock(setBack);
    }

    Timer upgrade() {
        return {.name = "building upgrade",
                .length = 2220,
                .start =
                    [this] {
                        profile().gold = 100'000;
                        setLevel(building::barracks, 0);
                        player().houses.find(building::barracks)->isup = false;
                        enterBarracks();
                        click(Text::Upgrade);
                        click("close.png");
                    },
                .end = [this] { return player().houses.find(building::barracks)->timeup; },
                .look = [this] { enterBarracks(); },
                .countdownTag = 33,
                .priceTag = 11,
                .isOver = [this](StoredTime) { return player().houses.find(building::barracks)->lv == 1; }};
    }

    Timer training() {
        const auto queue = [this] { return TrainingQueue(player()); };
        const auto cardSeconds = static_cast<StoredTime>(player().heroes.inOrder().front()->upc8 * 30);
        return {.name = "three cards in training",
                .length = 3 * cardSeconds,
                .start =
                    [this] {
                        openTraining();
                        for (int card = 0; card < 3; ++card)
                            tap(*part<Menu>(ReceiveHero::boardMenuTag).childByTag<Slot>(0));
                        click("close.png");
                    },
                .end = [this, queue] { return profile().timereceive + static_cast<StoredTime>(queue().used() * 30); },
                .look = [this] { openTraining(); },
                .countdownTag = 30,
                .priceTag = 31,
                .isOver = [queue](StoredTime) { return queue().empty(); }};
    }

    // Every wait of the game.
    std::vector<Timer> timers() {
        const auto atHub = [this] { startAtHub(); };
        const auto drawOf = [this](int place) {
            return Timer{.start = [this, place] { drawForFree(place); },
                         .look = [this] { openRecruiting(); },
                         .countdownTag = place == 0 ? 11 : 16,
                         .isOver = [this, place](StoredTime) { return drawIsFree(place); }};
        };
        // These come back at the next visit to the hub, and are not counted down.
        const auto fromHost = [this](int kind, Vec2 buttonPosition) {
            return Timer{.start =
                             [this, kind] {
                                 reportShare(kind);
                                 step();
                             },
                         .look = [this] { startAtHub(); },
                         .ticks = false,
                         .isOver = [this, buttonPosition](StoredTime) { return hubOffers(buttonPosition); }};
        };
        const auto named = [](Timer timer, std::string_view name, StoredTime length, std::function<StoredTime()> end) {
            timer.name = name;
            timer.length = length;
            timer.end = std::move(end);
            return timer;
        };

        return {
            upgrade(),
            training(),
            named(drawOf(0), "premium recruiting", 7200, [this] { return profile().timesummond1; }),
            named(drawOf(2), "gold recruiting", 3600, [this] { return profile().timesummond2; }),
            {.name = "cave",
             .length = 1800,
             .start =
                 [this] {
                     tap(caveButton);
                     wait(1);
                     click(Text::Free);
                     click("close.png");
                 },
             .end = [this] { return profile().timebuysilver; },
             .look =
                 [this] {
                     tap(caveButton);
                     settle();
                 },
             .countdownTag = 11,
             .isOver =
                 [this](StoredTime) {
                     wait(1);
                     return canPress(button(Text::Free));
                 }},
            {.name = "shop restock",
             .length = 600,
             .start =
                 [this] {
                     profile().shoptime = 0;
                     openShop();
                     click("close.png");
                 },
             .end = [this] { return profile().shoptime; },
             .look = [this] { openShop(); },
             .countdownTag = 66,
             .isOver = [this](StoredTime end) { return profile().shoptime > end; }},
            {.name = "video",
             .length = 3600,
             .start =
                 [this] {
                     click("btoption17.png");
                     click(Text::Confirm);
                 },
             .end = [this] { return profile().timevideo; },
             .look = atHub,
             .isOver =
                 [this](StoredTime) {
                     wait(1);
                     return std::ranges::count(frames(), "btoption17.png") == 1;
                 }},
            // Between one and two quarter hours.
            named(fromHost(shareDone, {50, 350}), "share", 2 * 900, [this] { return profile().timeshare; }),
            named(fromHost(inviteDone, {150, 350}), "invitation", 900, [this] { return profile().timeinvite; }),
        };
    }
};

TEST_F(SetBackClock, NoWaitOutlastsItsJobNorCostsMore) {
    for (const Timer& timer : timers()) {
        for (const std::int64_t setBack : {std::int64_t{0}, day, 20'000 * day})
            check(timer, setBack);
    }

    // An upgrade of 37 minutes with the clock set back by a day, which once showed 24:36:41 at a price of 4,431.
    const Timer barracks = upgrade();
    for (const auto& [tongue, name] : {std::pair{language::english, "en"}, {language::vietnamese, "vi"}}) {
        chooseLanguage(tongue);
        startAtHub();
        barracks.start();
        jumpClock(-day);
        barracks.look();
        wait(1);
        EXPECT_EQ(part(33).text(), "00:36:59");
        EXPECT_EQ(part(11).text(), "111");
        screenshot(fmt::format("setback-upgrade-{}", name));
        jumpClock(day);
    }
}

TEST_F(SetBackClock, NorDoesOneThatIsCountedDownAsTheClockIsSetBack) {
    for (const Timer& timer : timers()) {
        if (!timer.ticks)
            continue;
        for (const std::int64_t setBack : {day, 20'000 * day})
            check(timer, setBack, Moment::whileLooking);
    }
}

// The front card then ends later than the last second that a stored time can hold.
TEST_F(SetBackClock, NorCardsQueuedInTheClocksLastSeconds) {
    jumpClock(std::int64_t{std::numeric_limits<StoredTime>::max()} - 30 - now());
    check(training(), day);
}

} // namespace
