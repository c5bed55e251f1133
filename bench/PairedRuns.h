#pragma once

// Paired timing for the benchmark programs: a figure and its floor run in turn, round after round, in
// the same process, and the ratio is taken per round. A busy machine slows both sides of a round
// alike, so the median ratio holds where absolute times drift. Each program ends with one summary
// line per figure, `NAME: ratio R (target T)`, which scripts/run-benchmarks.sh collects.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct PairedResult {
    double ratio = 0;     // median of the per-round ratios
    double figureUs = 0;  // median time of one run of the figure, microseconds
    double floorUs = 0;   // the same for the floor
};

inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Runs figure and floor alternately for `rounds` rounds of `repeats` calls each; the side that goes
// first swaps every round, so neither always runs on a warmer cache. Each call gives the
// microseconds of the part of it that counts, so a call may put things back untimed afterwards.
inline PairedResult pairedSamples(const std::function<double()>& figure, const std::function<double()>& floor,
                                  int rounds = 31, int repeats = 20) {
    figure();
    floor();
    const auto timeRound = [repeats](const std::function<double()>& run) {
        double spent = 0;
        for (int i = 0; i < repeats; ++i) {
            spent += run();
        }
        return spent / repeats;
    };
    std::vector<double> ratios, figureTimes, floorTimes;
    for (int round = 0; round < rounds; ++round) {
        double a = 0;
        double b = 0;
        if (round % 2 == 0) {
            a = timeRound(figure);
            b = timeRound(floor);
        } else {
            b = timeRound(floor);
            a = timeRound(figure);
        }
        ratios.push_back(a / b);
        figureTimes.push_back(a);
        floorTimes.push_back(b);
    }
    return {median(ratios), median(figureTimes), median(floorTimes)};
}

// The same for calls timed whole.
inline PairedResult pairedRuns(const std::function<void()>& figure, const std::function<void()>& floor,
                               int rounds = 31, int repeats = 20) {
    const auto timed = [](const std::function<void()>& run) {
        return [&run] {
            const auto start = std::chrono::steady_clock::now();
            run();
            return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        };
    };
    return pairedSamples(timed(figure), timed(floor), rounds, repeats);
}

// Prints the absolute medians, then the summary line.
inline void report(const std::string& name, const PairedResult& result, double target,
                   const std::string& floorName) {
    std::printf("%s: %.1f us against %.1f us for %s\n", name.c_str(), result.figureUs, result.floorUs,
                floorName.c_str());
    std::printf("%s: ratio %.2f (target %g)\n", name.c_str(), result.ratio, target);
    std::fflush(stdout);
}

}  // namespace bench
