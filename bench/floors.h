#pragma once
// A press and its floor registered case by case, each floor measured right after its press: on
// a machine whose speed drifts during a run, the two are then timed at about the same moment
// and their ratio stays the program's overhead.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace dremlo::bench {

using BenchmarkFunction = void (*)(benchmark::State&);

// `cases` holds each case's arguments, named by `argNames`; the floor is `name` + "Floor".
inline bool registerWithFloor(const std::string& name, BenchmarkFunction press,
                              BenchmarkFunction floor, const std::vector<std::string>& argNames,
                              const std::vector<std::vector<std::int64_t>>& cases) {
    for (const auto& args : cases)
        for (const auto& [suffix, function] : {std::pair{"", press}, std::pair{"Floor", floor}}) {
            auto* b = benchmark::RegisterBenchmark((name + suffix).c_str(), function)
                          ->Unit(benchmark::kMillisecond);
            if (!args.empty()) b->ArgNames(argNames)->Args(args);
        }
    return true;
}

// A press with nothing to count, beside its floor.
inline bool registerWithFloor(const std::string& name, BenchmarkFunction press,
                              BenchmarkFunction floor) {
    return registerWithFloor(name, press, floor, {}, {{}});
}

// A number read from a box's text, the least a press that reads one must do.
inline double readNumber(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Each value written as the shortest text that reads back the same, the least a press that
// shows numbers must do.
inline void writeNumbers(std::initializer_list<double> values) {
    std::array<char, 32> text{};
    for (double v : values)
        benchmark::DoNotOptimize(std::to_chars(text.data(), text.data() + text.size(), v));
}

} // namespace dremlo::bench
