// How the packaged tables play. These count wins and battles; the time that they take means nothing.
#include "Measure.h"
#include "support/CampaignBot.h"

#include <algorithm>

namespace {

constexpr int lastFairStage = 29; // in the next, the clock seldom lets the last invader in
constexpr int battleLimit = 150;

struct NewGame : GameDriver {
    explicit NewGame(std::uint32_t seed) : GameDriver(seed) {
        keepsLog = hasPixels = false;
        startAtHub();
    }
};

struct Cards {
    int id;
    int count;
};

struct Trial {
    int stage;
    std::vector<Cards> heroes; // none for the first-run team
    std::vector<Cards> items;
    int equipment = 0;
    Hands hands = Hands::practised();
    std::uint32_t seeds = 60;
};

struct Score {
    double wins = 0; // both in percent
    double kills = 0;
};

void enlist(auto& table, const std::vector<Cards>& team) {
    if (team.empty())
        return;
    for (const auto& record : table)
        record->status = record->countwar = 0;
    int slot = 0;
    for (const auto [id, count] : team) {
        auto& record = *table.find(id);
        record.status = ++slot;
        record.countwar += count;
    }
}

Score scoreOf(const Trial& trial) {
    Score score;
    for (std::uint32_t seed = 1; seed <= trial.seeds; ++seed) {
        NewGame game(seed);
        enlist(game.player().heroes, trial.heroes);
        enlist(game.player().items, trial.items);
        for (const auto& hero : game.player().heroes)
            hero->it1 = hero->it2 = hero->it3 = hero->it4 = trial.equipment;
        game.enterBattle(trial.stage);
        score.wins += BattleBot(game, trial.hands, seed).fight() ? 100.0 / trial.seeds : 0;
        score.kills += 100.0 * game.player().killCount / game.player().enemyTotal / trial.seeds;
    }
    return score;
}

double medianOf(std::vector<int> values) {
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2.0;
}

void firstRunTeam(benchmark::State& state, int stage, Hands hands) {
    Score score;
    for (auto _ : state)
        score = scoreOf({.stage = stage, .hands = hands, .seeds = 100});
    state.counters["wins_%"] = score.wins;
    if (stage == 1)
        judge(state, score.wins >= 90, "at least 90 %");
    else
        judge(state, score.wins <= 20, "at most 20 %");
}

// A campaign that is cut short counts with the limit.
void campaign(benchmark::State& state, Hands hands, Habits habits, std::uint32_t seeds) {
    std::vector<int> battles;
    std::vector<int> defeats;
    std::uint32_t cleared = 0;
    for (auto _ : state) {
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            NewGame game(seed);
            CampaignBot bot(game, hands, habits);
            cleared += bot.playUntilCleared(lastFairStage, battleLimit);
            battles.push_back(bot.fought);
            defeats.push_back(bot.lost);
        }
    }
    state.counters["cleared_%"] = 100.0 * cleared / seeds;
    state.counters["battles_median"] = medianOf(battles);
    state.counters["battles_most"] = std::ranges::max(battles);
    state.counters["defeats_median"] = medianOf(defeats);
    if (habits.recruits && habits.equips && habits.builds)
        judge(state, 2 * cleared > seeds, "stage 29 within 150 battles in most seeds");
}

// Even with a team made for it: lane bombs reach the last invaders before they have set foot on the field.
void lastStage(benchmark::State& state) {
    Score score;
    for (auto _ : state) {
        score = scoreOf({.stage = lastFairStage + 1,
                         .heroes = {{role::rainCaller, 8}, {role::laneBomb, 16}},
                         .equipment = 5,
                         .seeds = 100});
    }
    state.counters["wins_%"] = score.wins;
    judge(state, score.wins > 0 && score.wins <= 20, "a long shot");
}

// Every card, coin and jade is taken away before the stage; how long until it is won?
void recovery(benchmark::State& state) {
    constexpr std::uint32_t seeds = 6;
    constexpr int patience = 60;
    const int stage = static_cast<int>(state.range(0));
    std::vector<int> battles;
    for (auto _ : state) {
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            NewGame game(seed);
            CampaignBot(game).playUntilCleared(stage - 1, battleLimit);
            for (const auto& hero : game.player().heroes)
                hero->status = hero->count = hero->countwar = 0;
            for (const auto& item : game.player().items)
                item->status = item->count = item->countwar = 0;
            for (const auto& quest : game.player().quests)
                quest->isget = quest->isok;
            game.player().heroReceives.clear();
            game.profile().gold = game.profile().money = 0;

            CampaignBot bot(game);
            battles.push_back(bot.playUntilCleared(stage, patience) ? bot.fought : patience + 1);
        }
    }
    state.counters["battles_median"] = medianOf(battles);
    state.counters["battles_most"] = std::ranges::max(battles);
    judge(state, std::ranges::max(battles) <= patience, "in every seed");
}

constexpr int cardsOnTrial = 4;

// The cards cost rice that the team would have spent on itself, so they are worth it if the team does better.
void reportWorth(benchmark::State& state, Score without, Score with) {
    state.counters["wins_%"] = with.wins;
    state.counters["wins_without_%"] = without.wins;
    state.counters["more_kills_%"] = with.kills - without.kills;
    judge(state, with.wins > without.wins && with.kills >= without.kills + 5, "more wins, and 5 % more kills");
}

// Four of the hero join eight archers.
void heroWorth(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    Trial trial{.stage = 10, .heroes = {{role::archer, 8}}};
    static const Score without = scoreOf(trial);
    trial.heroes.push_back({id, cardsOnTrial});
    for (auto _ : state)
        reportWorth(state, without, scoreOf(trial));
    state.counters["rice"] = NewGame(1).player().heroes.find(id)->upc8;
}

// Four of the item join nine gunners and three shield bearers.
void itemWorth(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    Trial trial{.stage = 15, .heroes = {{role::gunner, 9}, {9, 3}}};
    static const Score without = scoreOf(trial);
    trial.items = {{id, cardsOnTrial}};
    for (auto _ : state)
        reportWorth(state, without, scoreOf(trial));
    state.counters["rice"] = NewGame(1).player().items.find(id)->mana;
}

void once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(firstRunTeam, stage1, 1, Hands::practised())->Apply(once);
BENCHMARK_CAPTURE(firstRunTeam, stage1_newcomer, 1, Hands::newcomer())->Apply(once);
BENCHMARK_CAPTURE(firstRunTeam, stage15, 15, Hands::practised())->Apply(once);
BENCHMARK_CAPTURE(campaign, practised, Hands::practised(), {}, 10)->Apply(once);
BENCHMARK_CAPTURE(campaign, newcomer, Hands::newcomer(), {}, 10)->Apply(once);
BENCHMARK_CAPTURE(campaign, newcomer_never_recruits, Hands::newcomer(), {.recruits = false}, 5)->Apply(once);
BENCHMARK_CAPTURE(campaign, newcomer_never_builds, Hands::newcomer(), {.builds = false}, 5)->Apply(once);
BENCHMARK_CAPTURE(campaign, newcomer_never_equips, Hands::newcomer(), {.equips = false}, 3)->Apply(once);
BENCHMARK(lastStage)->Apply(once);
BENCHMARK(recovery)->ArgName("stage")->Arg(2)->Arg(15)->Arg(25)->Apply(once);
BENCHMARK(heroWorth)->ArgName("id")->DenseRange(1, 11)->Apply(once);
// The humblest item of each type has that type's number for its id.
BENCHMARK(itemWorth)->ArgName("id")->DenseRange(itemType::attack, itemType::freeze)->Apply(once);

} // namespace
