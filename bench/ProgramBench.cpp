// What the game costs in waiting and in memory.
#include "Measure.h"
#include "support/BattleBot.h"
#include "support/RealGame.h"

#include <malloc.h>
#include <unistd.h>

namespace {

// From starting the process, on a first start. The loading screen's animation alone takes 3.8 s.
void launchToTitle(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        const VirtualDesktop desktop;
        std::optional<RealGame> game;
        const double seconds = secondsFor([&] { game.emplace(desktop).awaitTitle(); });
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_s"] = slowest;
    judge(state, slowest <= 3.8 + 0.5, "at most 4.3 s");
}

double peakOfEmptyWindow(const VirtualDesktop& desktop) {
    const Process window(desktop.inside({BANNERFIELD_EMPTY_WINDOW}), desktop.folder() + "/said");
    if (!waitUntil([&desktop] { return !desktop.readFile("said").empty(); }))
        throw std::runtime_error("the empty window did not open");
    return window.peakMegabytes();
}

// Through the hub and two battles. On software GL the textures count too, which a graphics card would hold.
void peakMemory(benchmark::State& state) {
    for (auto _ : state) {
        const VirtualDesktop desktop;
        const double empty = peakOfEmptyWindow(desktop);
        RealGame game(desktop);
        game.awaitTitle();
        game.enterHub();
        for (int battle = 0; battle < 2; ++battle) {
            game.enterBattle();
            game.deployHero();
            game.leaveBattle();
        }
        const double above = game.process.peakMegabytes() - empty;
        state.counters["empty_window_MB"] = empty;
        state.counters["above_it_MB"] = above;
        judge(state, above <= 100, "at most 100 MB above an empty window");
    }
}

// Each is loaded, played to its end and left. Without pixels the game's own allocations can be counted closely; with
// them, the figure swings by some 5 MB with the sheets that happen to be held, but a lost sheet a battle would show.
void memoryOverFiftyBattles(benchmark::State& state) {
    const bool withPixels = state.range(0);
    GameDriver game;
    game.keepsLog = false;
    game.hasPixels = withPixels;
    game.startAtHub();
    const auto draw = [&] { withPixels ? game.render() : void(game.draw()); };
    const auto playBattles = [&](int count) {
        for (int i = 0; i < count; ++i) {
            for (const auto& hero : game.player().heroes)
                hero->countwar = hero->status > 0 ? 5 : 0;
            play& battle = game.enterBattle(i % 10 + 1);
            for (BattleBot bot(game); !battle.isOver(); draw())
                for (int second = 0; second < 10; ++second)
                    bot.playTurn();
            battle.actionPlayDelegate(BattleOp::Leave, 0, 0, 0);
            game.waitFor(Screen::Hub);
            game.settle();
            draw();
            game.host.calls.clear();
            game.audio.effects.clear();
        }
    };
    const auto allocated = [] {
        const auto heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
    };

    // The first ones fill the caches.
    playBattles(withPixels ? 10 : 50);
    for (auto _ : state) {
        const double allocatedBefore = allocated();
        const double residentBefore = megabytesOf(getpid(), "VmRSS");
        playBattles(50);
        const double moreAllocated = allocated() - allocatedBefore;
        const double moreResident = megabytesOf(getpid(), "VmRSS") - residentBefore;
        state.counters["more_allocated_MB"] = moreAllocated;
        state.counters["more_resident_MB"] = moreResident;
        judge(state, withPixels ? moreResident < 8 : moreAllocated < 0.05, "no growth");
    }
}

BENCHMARK(launchToTitle)->UseManualTime()->Iterations(5)->Unit(benchmark::kSecond);
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(memoryOverFiftyBattles)->ArgName("pixels")->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
