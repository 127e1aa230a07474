// Timing two or more ways of doing the same work in one run. The sides take
// turns, so that drift (a busy neighbour, a warming cache) falls on all of
// them alike, and each side's minimum is the run least disturbed.
#ifndef OUTPUT_PRINT_BENCH_TURNS_H
#define OUTPUT_PRINT_BENCH_TURNS_H

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// Every run of one side, in seconds.
struct Samples {
  std::vector<double> seconds;

  double Minimum() const { return *std::min_element(seconds.begin(), seconds.end()); }
  double Maximum() const { return *std::max_element(seconds.begin(), seconds.end()); }
};

// How long one call of work takes, in seconds. A side may do untimed work
// before and after (placing files, collecting what was printed) outside it.
inline double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs each side once per round, for rounds rounds, every other round in the
// reverse order so that no side always follows the same one. A side returns
// the seconds it measured.
inline std::vector<Samples> TimeInTurns(int rounds,
                                        const std::vector<std::function<double()>>& sides) {
  std::vector<Samples> samples(sides.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t turn = 0; turn < sides.size(); ++turn) {
      const std::size_t side = round % 2 == 0 ? turn : sides.size() - 1 - turn;
      samples[side].seconds.push_back(sides[side]());
    }
  }
  return samples;
}

#endif  // OUTPUT_PRINT_BENCH_TURNS_H
