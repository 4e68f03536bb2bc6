// Plays the whole game at random, in rounds that each have a seed and a saved game of their own.
// BANNERFIELD_RANDOM_INPUTS sets the length, and BANNERFIELD_RANDOM_SEED the seed of the first round; a round that
// has failed comes first when its seed is given.
#include "Soundness.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "game/HostResults.h"
#include "shell/ui/Popup.h"

#include <gmock/gmock.h>

#include <map>

namespace {

constexpr int inputsPerRound = 2000;
constexpr int usualInputs = 15 * inputsPerRound;

enum class Start { New, Rich, Late, Extreme, Count };

class RandomPlayer : public WatchedGame {
public:
    explicit RandomPlayer(std::uint32_t seed) : WatchedGame(seed), choice(engine::Random::seeded(~seed)) {
        keepsLog = false;
        prepare(Start{static_cast<int>(seed) % static_cast<int>(Start::Count)});
        launch();
    }

    void playRound() {
        for (; inputs < inputsPerRound && errors.empty(); ++inputs) {
            makeInput();
            check();
            letTimePass();
            check();
            if (oneIn(20))
                draw();
        }
        proveUsable();
        if (profile().name != text(Text::DefaultName))
            seen.insert("a new name");
    }

    int inputs = 0;

private:
    struct Move {
        void (RandomPlayer::*make)();
        int atHome; // how often it is made, against the others
        int inBattle;
    };

    bool oneIn(int times) { return choice.below(times) == 0; }
    Vec2 anywhere() { return {choice.below(840) - 20, choice.below(520) - 20}; }
    static engine::Input& input() { return engine::Engine::current().input(); }
    bool isFighting() const { return screen() == Screen::Battle && !find<Popup>(); }

    void prepare(Start start) {
        writeFile("gateway.xml", R"(<at><a host="pay.example.org" merchant_id="1" merchant_account="a@example.org"
                                     merchant_password="p"/></at>)");
        if (start == Start::New)
            return;
        makeSaves();
        makeRich();
        if (start == Start::Rich) // so that even careless play wins
            setInAll(saveFile::heroes, "it1", 200);
        if (start == Start::Late) {
            setInAll(saveFile::profiles, "vuotaiid", 26 + choice.below(6));
            setInAll(saveFile::profiles, "lv", 60);
            setInAll(saveFile::profiles, "countnap", 100'000);
            setInAll(saveFile::houses, "lv", 40);
            setInAll(saveFile::quests, "isok", 1);
            for (const char* level : {"lv", "it1", "it2"})
                setInAll(saveFile::heroes, level, 150);
        }
        if (start == Start::Extreme) {
            // Not the times, whose limit moves with the clock.
            const auto someExtreme = [this](std::string_view name) {
                const bool isTime = name.find("time") != std::string_view::npos && name != "timeref";
                return !isTime && oneIn(3) ? choice.pick(extremeNumbers) : nullptr;
            };
            for (const std::string_view file : saveFile::all)
                writeFile(file, withNumbers(readFile(file), someExtreme));
        }
    }

    void makeInput() {
        static constexpr Move moves[] = {
            {&RandomPlayer::submitText, 150, 0},    {&RandomPlayer::tapControl, 1200, 15},
            {&RandomPlayer::tapAnywhere, 150, 100}, {&RandomPlayer::useFinger, 250, 250},
            {&RandomPlayer::dragCard, 0, 800},      {&RandomPlayer::scrollList, 80, 5},
            {&RandomPlayer::typeText, 100, 5},      {&RandomPlayer::hitKey, 60, 10},
            {&RandomPlayer::shiftClock, 40, 10},    {&RandomPlayer::minimise, 15, 10},
            {&RandomPlayer::deliverResult, 15, 10}, {&RandomPlayer::answerGateway, 60, 0},
            {&RandomPlayer::proveUsable, 10, 1},    {&RandomPlayer::launch, 2, 1},
            {&RandomPlayer::setOut, 4, 0},          {&RandomPlayer::openNaming, 2, 0},
            {&RandomPlayer::lookOn, 2, 15},
        };
        const auto weight = isFighting() ? &Move::inBattle : &Move::atHome;
        int total = 0;
        for (const Move& move : moves)
            total += move.*weight;
        int roll = choice.below(total);
        (this->*std::ranges::find_if(moves, [&](const Move& move) { return (roll -= move.*weight) < 0; })->make)();
    }

    // Mostly too little for an animation to end. Battles and loading screens get more, to come to an end at all.
    void letTimePass() {
        if (screen() == Screen::Loading || screen() == Screen::BattleLoading)
            step(choice.below(120));
        else if (isFighting())
            step(choice.below(60));
        else if (!oneIn(3))
            step(choice.below(oneIn(8) ? 70 : 10));
    }

    // Of a few live controls, the one that has been pressed least, so that rare ones get their turn.
    Vec2 someControl() {
        std::vector<engine::Control*> live = all<engine::Control>();
        std::erase_if(live, [](const engine::Control* control) { return !control->takesTouches(); });
        if (live.empty())
            return anywhere();
        const auto timesPressed = [this](const Node* control) -> int& {
            return presses[{control->position().x, control->position().y, control->size().width}];
        };
        const Node* chosen =
            std::ranges::min({choice.pick(live), choice.pick(live), choice.pick(live)}, {}, timesPressed);
        ++timesPressed(chosen);
        return lastAim = centreOf(*chosen);
    }

    void tapControl() { tap(oneIn(8) ? lastAim : someControl()); }
    void tapAnywhere() { tap(anywhere()); }
    void dragCard() { playCard(choice, !oneIn(5)); }

    // One event of one of two fingers, in any order, so that a touch may be held while other things happen.
    void useFinger() {
        const int finger = choice.below(2);
        Vec2& place = fingers[static_cast<std::size_t>(finger)];
        switch (choice.below(8)) {
        case 0:
            return press(place = someControl(), finger);
        case 1:
            return press(place = anywhere(), finger);
        case 2:
            return moveFinger(place = anywhere(), finger);
        case 3:
            return cancelTouch(finger);
        default:
            return release(place, finger);
        }
    }

    void scrollList() {
        const Node* list = find<engine::TableView>();
        const Vec2 from = list ? centreOf(*list) : anywhere();
        if (oneIn(2))
            drag(from, anywhere());
        else
            turnWheel(from, static_cast<float>(choice.below(41) - 20));
    }

    void typeText() {
        static const std::vector<std::string> words{GIFT_CODE_1,        GIFT_CODE_2,       "Lan",
                                                    "Mai Anh",          "123456789012",    "Tiến",
                                                    "<a&\"'>",          "%s%n{}",          "     ",
                                                    "\xff\xc3",         "\xed\xa0\x80z",   "\xf4\x90\x80\x80z",
                                                    "\xf0\x9f\x90\x83", {"a\0\n\tbcd", 7}, std::string(600, 'W')};
        for (const EditBox* box : all<EditBox>()) {
            if (canPress(*box) && box->text().size() < 50 && !oneIn(4)) {
                input().cancelAllTouches();
                type(*box, choice.pick(words));
                return;
            }
        }
        if (oneIn(3))
            input().textComposed(choice.pick(words));
        else
            input().textEntered(choice.pick(words));
    }

    // Chance alone closes most forms before anything has been both typed and sent.
    void submitText() {
        if (!find<EditBox>())
            return tapControl();
        typeText();
        typeText();
        for (const Button* send : all<Button>(find<Popup>())) {
            if (send->childByTag(captionTag))
                return tap(*send);
        }
    }

    void hitKey() { pressKey(engine::Key{choice.below(static_cast<int>(engine::Key::Delete) + 1)}); }

    void shiftClock() {
        constexpr std::array jumps{1, 59, 600, 3600, 86'400, 30 * 86'400};
        const int seconds = choice.pick(jumps);
        jumpClock(oneIn(3) ? -seconds : seconds);
    }

    void minimise() {
        input().cancelAllTouches();
        app.enterBackground();
        if (oneIn(2))
            deliverResult();
        shiftClock();
        step();
        app.enterForeground();
    }

    // Also with numbers that no host should send.
    void deliverResult() {
        if (oneIn(2))
            reportPurchase(choice.below(11) - 1);
        else
            reportShare(choice.below(4));
    }

    void answerGateway() {
        static const std::vector<std::string> replies{
            "00|1|2|3|4|5|6|7|8|9|50000|", "00||||||||||500000", "00||||||||||-1", "00|", "07|used", "", "\xff|||"};
        if (!http.pending.empty()) {
            seen.insert("a gateway's reply");
            http.answer(choice.pick(replies));
        }
    }

    // Chance alone finds the ways to a battle and to a new name too seldom.
    void setOut() {
        returnToHub();
        click("btoption1.png");
        tapControl();
        settle();
        tapControl();
    }

    void openNaming() {
        returnToHub();
        click("close.png");
        click(Text::ChangeName);
    }

    void lookOn() { wait(static_cast<float>(choice.below(40))); }

    void proveUsable() {
        returnToHub();
        checkSaves();
    }

    engine::Random choice;
    std::map<std::array<float, 3>, int> presses; // by a control's place and width
    std::array<Vec2, 2> fingers;
    Vec2 lastAim;
};

int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : usual;
}

TEST(RandomPlay, BreaksNothingAndReachesEveryScreen) {
    const int length = setting("BANNERFIELD_RANDOM_INPUTS", usualInputs);
    int seed = setting("BANNERFIELD_RANDOM_SEED", 0);
    std::set<std::string> unseen = WatchedGame::everyScreen();
    unseen.insert({"a gateway's reply", "a victory", "a defeat", "a new name"});

    // It goes on a while for what it has not seen yet, so that retuning the game does not fail it by bad luck.
    for (int inputs = 0; inputs < length || (!unseen.empty() && inputs < 5 * usualInputs); ++seed) {
        std::cout << "round " << seed << std::endl; // at once, since a sanitizer ends the program without warning
        RandomPlayer game(static_cast<std::uint32_t>(seed));
        ASSERT_NO_THROW(game.playRound()) << "at input " << game.inputs;
        ASSERT_THAT(game.errors, testing::IsEmpty()) << "at input " << game.inputs;
        inputs += game.inputs;
        std::erase_if(unseen, [&game](const std::string& name) { return game.seen.contains(name); });
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
}

} // namespace
