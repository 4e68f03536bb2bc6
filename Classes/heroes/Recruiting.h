// The two recruiting pools: what a draw costs and what it brings.
#pragma once

#include "shell/state/PlayerClass.h"
#include "shell/state/Timers.h"

// The value of Command::Recruit.
enum class DrawKind { PremiumSingle = 1, GoldSingle = 2, PremiumTen = 3, GoldTen = 4 };

struct RecruitPool {
    int lowestGrade;
    int topGrade;
    int CharObject::*balance;
    int singlePrice;
    int tenPrice;
    StoredTime CharObject::*nextFreeDraw; // only a single draw is ever free
    StoredTime secondsBetweenFreeDraws;
};

const RecruitPool& poolOf(DrawKind kind);
constexpr bool isTenDraw(DrawKind kind) {
    return kind == DrawKind::PremiumTen || kind == DrawKind::GoldTen;
}
int priceOf(DrawKind kind);

// Until the pool's next free draw.
Wait freeDrawWait(CharObject& profile, DrawKind kind);

// Uses the free draw if it is due, and takes the price if not. Gives false, and takes nothing, when neither can be had.
bool payForDraw(CharObject& profile, DrawKind kind, StoredTime now);

struct Pick {
    int heroId;
    int copies;
};

// Makes the picks and adds their copies to the heroes' reserves. A hero may come up more than once.
std::vector<Pick> drawHeroes(PlayerClass& player, DrawKind kind);
