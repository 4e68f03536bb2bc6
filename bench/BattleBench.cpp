// How fast a battle runs and draws.
#include "Measure.h"
#include "support/BattleBot.h"

namespace {

// A battle that stays at 4 towers, 16 heroes, 30 enemies, 60 projectiles and 20 hit effects, with all of them at work.
class CrowdedField : public GameDriver {
public:
    explicit CrowdedField(bool withPixels) {
        keepsLog = false;
        hasPixels = withPixels;
        startAtHub();
        battle = &enterBattle(1);
        // Until the stage's own enemies are all in.
        while (!battle->reserves().enemyReserve.empty()) {
            // Repeated before each step, because the enemies that came in during the last one
            // still have their ordinary health.
            makeImmortal();
            step();
        }
        constexpr int lasting[] = {1, 2, 4, 5, 6, 7, 8, 9, 10};
        for (int stand = 0; stand < standCount; ++stand) {
            // Topped up anew for each stand, so that what one deployment spends is not missing
            // from the next.
            battle->updateMP(highestMp);
            // The nine ids repeat along the stands: stand 8 gets id 10, and stand 9 starts over
            // with id 1.
            battle->actionPlayDelegate(BattleOp::Deploy, stand / standsPerLane, lasting[stand % std::ssize(lasting)],
                                       stand);
        }
        // The size of the field ends this loop, not `i`, which only picks the lane and one of five
        // kinds: i = 7 asks for kind 3.
        for (int i = 0; field().enemies.size() < enemies; ++i)
            battle->actionPlayDelegate(BattleOp::Spawn, i % laneCount, i % 5 + 1, 0);
        // Spreads them from x = 420 to 420 + 12 * 29 = 768 and leaves each at its own height.
        for (std::size_t i = 0; i < enemies; ++i)
            field().enemies[i]->setPosition({420 + 12 * i, field().enemies[i]->position().y});
        // Lets the field settle under its full load before a benchmark starts its stopwatch.
        for (int i = 0; i < 400; ++i) {
            replenish();
            step();
        }
        screenshot("crowded-field");
    }

    // Brings the field back to its fixed load. The benchmarks call it outside the stopwatch, so
    // its own cost does not count.
    void replenish() {
        // The clock counts down, so without this the battle would run out of time during a long
        // measurement.
        player().playTime = battleSeconds;
        audio.effects.clear();
        makeImmortal();
        // An enemy that has had its strike walks in again, so that they do not all end up on one spot.
        for (MapObject* enemy : field().enemies) {
            if (enemy->waiting && enemy->wait == 1 && enemy->position().x < 480)
                enemy->setPosition({780, enemy->position().y});
        }

        // Trims a surplus from the back, then fills a shortage with shots from randomly picked
        // heroes, so each frame starts with exactly 60.
        while (field().fires.size() > projectiles)
            field().removeFireEp(*field().fires.back());
        while (field().fires.size() < projectiles)
            field().addFire(role::archer, 1, {}, dice().pick(field().units)->position());

        std::vector<Armature*> playing = all<Armature>(field().background);
        // Only direct children of the background count as hit effects; armatures deeper in the
        // tree belong to other nodes.
        std::erase_if(playing, [this](const Armature* each) { return each->parent() != field().background; });
        // At most one of these two loops runs: with 23 playing, the last three go; with 17, three
        // are added.
        for (std::size_t i = effects; i < playing.size(); ++i)
            playing[i]->removeFromParent();
        for (std::size_t i = playing.size(); i < effects; ++i)
            field().addSkill(static_cast<HitEffect>(dice().below(7)), dice().pick(field().enemies)->position());
    }

private:
    static constexpr std::size_t enemies = 30;
    static constexpr std::size_t projectiles = 60;
    static constexpr std::size_t effects = 20;

    MapClass& field() { return battle->field(); }

    void makeImmortal() {
        for (const auto* side : {&field().units, &field().enemies}) {
            for (MapObject* unit : *side) {
                unit->hp = unit->maxHp = 10'000;
                unit->healthBar->setMax(unit->maxHp);
            }
        }
    }

    play* battle = nullptr;
};

void crowdedStepAndDrawList(benchmark::State& state) {
    // Built before the loop, so that filling the field is not timed.
    CrowdedField game(false);
    double total = 0;
    for (auto _ : state) {
        game.replenish();
        const double seconds = secondsFor([&game] {
            game.step();
            game.draw();
        });
        state.SetIterationTime(seconds);
        total += seconds;
    }
    // A quad has four vertices. This is one more drawing after the last frame, not an average.
    state.counters["quads"] = static_cast<double>(game.draw().vertices().size() / 4);
    // The budget is for the mean: 5000 frames may take 2.5 s together.
    judge(state, total / static_cast<double>(state.iterations()) <= 0.5e-3, "at most 0.5 ms");
}

// The frame and its yardstick take turns, so that both meet the same load on the machine.
void crowdedFrame(benchmark::State& state) {
    CrowdedField game(true);
    Node* yardstick = engine::Engine::current().scene().addChild(Node::create());
    // Each picture is scaled to the width of the view and half transparent, so all three have to
    // be blended over each other.
    for (int i = 0; i < 3; ++i)
        addPicture(*yardstick, "mapbg1.png", game.view.centre(), {.scale = game.view.width / designSize.width})
            ->setOpacity(128);
    // Shows one and hides the other, so that a rendering pays for only one of them.
    const auto show = [&](bool battle) {
        game.root().setVisible(battle);
        yardstick->setVisible(!battle);
    };

    double frames = 0;
    double yardsticks = 0;
    double drawCalls = 0;
    for (auto _ : state) {
        show(false);
        // Goes into the yardstick's sum alone; the iteration time that is reported is the
        // battle's.
        yardsticks += secondsFor([&game] { game.render(); });
        show(true);
        game.replenish();
        const double seconds = secondsFor([&game] {
            game.step();
            game.render();
        });
        state.SetIterationTime(seconds);
        frames += seconds;
        // Counted after the stopwatch has stopped, since draw() is work too.
        drawCalls += static_cast<double>(game.draw().batches().size());
    }
    // kAvgIterations divides the sum by the number of iterations, which gives milliseconds per
    // frame here.
    state.counters["three_pictures_ms"] = {yardsticks * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = frames / yardsticks;
    state.counters["draw_calls"] = {drawCalls, benchmark::Counter::kAvgIterations};
    judge(state, frames <= 2 * yardsticks, "at most twice the three pictures");
}

// The last stage with a strong team, from the first frame to the saved result.
void battleWithoutWindow(benchmark::State& state) {
    double played = 0;
    double total = 0;
    for (auto _ : state) {
        // A new game for each iteration, so that no battle builds on the result of the one before.
        // Only the fight itself is timed.
        GameDriver game;
        game.keepsLog = game.hasPixels = false;
        game.startAtHub();
        int slot = 0;
        for (const int id : {role::gunner, role::twinShot, role::fanShot, role::rainCaller}) {
            HeroObjectOpen& hero = *game.player().heroes.find(id);
            // Numbers the four heroes' places in the team from 1 to 4.
            hero.status = ++slot;
            hero.countwar = 10;
            hero.it1 = hero.it2 = 20;
        }
        game.enterBattle(30);
        const double seconds = secondsFor([&game] { BattleBot(game).fight(); });
        state.SetIterationTime(seconds);
        total += seconds;
        // playTime is what the clock has left, so the difference is the game time that the battle
        // took.
        played += battleSeconds - game.player().playTime;
    }
    state.counters["battle_s"] = {played, benchmark::Counter::kAvgIterations};
    state.counters["times_real_time"] = played / total;
    // For example, 100 s of game time have to be played within 0.5 s.
    judge(state, played >= 200 * total, "at least 200 times real time");
}

// UseManualTime() takes the figures from SetIterationTime(), which leaves out the replenishing and
// the set-up inside the loops.
BENCHMARK(crowdedStepAndDrawList)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(crowdedFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(battleWithoutWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
