// What every benchmark needs: a stopwatch, and a verdict beside its figure.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>

double secondsFor(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A missed budget is told, but fails nothing: the machine may just be busy.
inline void judge(benchmark::State& state, bool met, std::string_view budget) {
    state.SetLabel(fmt::format("{}: {}", budget, met ? "met" : "MISSED"));
}
