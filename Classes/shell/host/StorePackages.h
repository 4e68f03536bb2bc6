// What the host's store sells, by package id.
#pragma once

#include "shell/state/Records.h"

inline constexpr int adsOffPackage = 7;
inline constexpr int moneyPerPriceUnit = 100;

constexpr bool isMoneyPackage(int id) {
    return id >= 1 && id <= topUpPackageCount;
}

// Of packages 1 to 7.
constexpr int priceUnits(int id) {
    constexpr std::array prices{1, 2, 5, 10, 20, 50, 1};
    return prices[static_cast<std::size_t>(id - 1)];
}
