#pragma once
// A press and its floor registered case by case, each floor measured right after its press: on
// a machine whose speed drifts during a run, the two are then timed at about the same moment
// and their ratio stays the program's overhead.

#include <benchmark/benchmark.h>

#include <cstdint>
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
        for (const auto& [suffix, function] : {std::pair{"", press}, std::pair{"Floor", floor}})
            benchmark::RegisterBenchmark((name + suffix).c_str(), function)
                ->ArgNames(argNames)
                ->Args(args)
                ->Unit(benchmark::kMillisecond);
    return true;
}

} // namespace dremlo::bench
