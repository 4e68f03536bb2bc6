#pragma once

#include "shell/ui/HubPopup.h"

// The leaderboard: the player among the computer's rows, by level or by combat power.
class RankView : public HubPopup {
public:
    static Ref<RankView> create() { return std::make_shared<RankView>(); }

    RankView() : HubPopup(Command::Leaderboard, forms::large, farewells::view, usualMenuTag, 50) {}

    void setPlayer(PlayerClass* state);

private:
    // One way to rank the rows.
    struct Order {
        Text name;
        int RankObject::*value;
        Color color;
    };

    Button* addTab(const Order& order, Vec2 position);
    void loadData();
    void openlistmap(const Order& order);
    void addShopItem(int place, const Order& order, const RankObject& rank);

    static constexpr Order byLevel{Text::Level, &RankObject::lv, {0, 139, 178}};
    static constexpr Order byPower{Text::Power, &RankObject::lc, colors::green};

    ListApp* list = nullptr;
    Button* levelTab = nullptr;
    Button* powerTab = nullptr;
};
