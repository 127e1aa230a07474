// reader_stack: how much stack the job description reader takes per "<",
// measured on the texts that make it go deepest for their "<" count, in the
// build this tool is compiled in. Prints one line per text and the figures
// the reader's reservation rests on. reader_stack BYTES gives every reader
// thread BYTES of stack instead, to see at which size the deepest text
// overflows it.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "deep_descriptions.h"
#include "job/job_description.h"
#include "painted_stack.h"

namespace {

struct Shape {
  const char* name;
  std::string (*text)(std::size_t signs);
  std::size_t signsPerLevel;
};

// Every "<" opens a level that stays open: the reader recurses that deep,
// then fails.
std::string Opening(std::size_t signs) { return Repeated("<a>", signs); }

// Half the "<" open a level, half close one: the whole tree is built,
// measured and destroyed.
std::string HalfClosing(std::size_t signs) { return Nested(signs / 2); }

struct Measure {
  std::size_t signs;
  int result;
  StackUse use;
};

Measure Read(const Shape& shape, std::size_t signs) {
  const std::string text = shape.text(signs);
  JobDescription job;
  const int result = ReadJobDescription(job, text.c_str());
  return {signs, result, LastStackUse()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) LimitStacks(std::strtoull(argv[1], nullptr, 10));
  const Shape shapes[] = {{"every < opens", Opening, 1}, {"half close", HalfClosing, 2}};
  const std::size_t signs[] = {16, 32, 64, 128, 1000, 5000, kMaxDescriptionTags};
  std::size_t worstPerSign = 0;
  std::size_t worstDeepest = 0;
  std::size_t reserved = 0;
  for (const Shape& shape : shapes) {
    Measure first{};
    Measure deepest{};
    for (const std::size_t count : signs) {
      deepest = Read(shape, count);
      std::printf("%-14s %6zu <  %6zu levels  result %2d  stack %9zu bytes", shape.name,
                  deepest.signs, deepest.signs / shape.signsPerLevel, deepest.result,
                  deepest.use.used);
      if (count == signs[0])
        first = deepest;
      else
        std::printf("  %7.1f bytes per < beyond %zu",
                    double(deepest.use.used - first.use.used) / double(count - first.signs),
                    first.signs);
      std::printf("\n");
      std::fflush(stdout);
    }
    const std::size_t perSign =
        (deepest.use.used - first.use.used + deepest.signs - first.signs - 1) /
        (deepest.signs - first.signs);
    worstPerSign = std::max(worstPerSign, perSign);
    worstDeepest = std::max(worstDeepest, deepest.use.used);
    reserved = deepest.use.reserved;
  }
  std::printf(
      "reserved %zu bytes; deepest text within %zu <: %zu bytes (%zu per <, rounded up);"
      " reserved / deepest: %.1f\n",
      reserved, kMaxDescriptionTags, worstDeepest, worstPerSign,
      double(reserved) / double(worstDeepest));
  return 0;
}
