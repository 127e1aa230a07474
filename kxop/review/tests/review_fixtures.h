#ifndef OUTPUT_PRINT_KXOP_REVIEW_TESTS_REVIEW_FIXTURES_H
#define OUTPUT_PRINT_KXOP_REVIEW_TESTS_REVIEW_FIXTURES_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "coverage.h"
#include "glyph_comparison.h"
#include "glyph_version.h"

inline std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(REVIEW_FIXTURES_DIR) / name;
}

// Hanzi i of the built-in GB 2312 repertoire.
inline uint32_t Gb2312Hanzi(size_t i) { return BuiltInRepertoire("gb2312")->codes.at(i); }

// The fixtures of make_fixtures.py: two versions of 24 GB 2312 hanzi, the
// new one altered at hanzi 2 (a point moved one unit), 5 (a contour added),
// 8 (removed), 30 (added), 11 and 14 (written again, the same shape).
inline constexpr size_t kMoved = 2, kGrown = 5, kRemoved = 8, kAdded = 30, kRewritten = 11,
                        kComposed = 14;
inline constexpr size_t kHanzi = 24;

inline GlyphVersion OpenVersion(const std::filesystem::path& file, long face = 0) {
  std::string error;
  std::optional<GlyphVersion> version = GlyphVersion::Open(file, face, error);
  if (!version) {
    ADD_FAILURE() << file << ": " << error;
    return GlyphVersion::Of({});
  }
  return std::move(*version);
}

// The edits of make_revisions.py, by the place of each hanzi.
inline constexpr size_t kWider = 1, kShifted = 2, kSwappedA = 3, kSwappedB = 4, kRemovedOne = 5,
                        kOneUnit = 6, kTwentyUnits = 7, kContourAdded = 8, kReordered = 9,
                        kComposite = 10, kRaised = 11, kTaker = 12, kGiver = 13, kBoth = 14,
                        kAddedOne = 16;

inline Comparison CompareRevisions(const ComparisonSettings& settings = {}) {
  return CompareVersions(OpenVersion(FixturePath("revision-1.ttf")),
                         OpenVersion(FixturePath("revision-2.ttf")), CodeSelection(), settings);
}

// A fresh directory per test, removed afterwards; the process id in its
// name keeps test runs of other trees on the same machine out of it.
class TempDir {
 public:
  TempDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("review-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~TempDir() { std::filesystem::remove_all(dir_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

#endif  // OUTPUT_PRINT_KXOP_REVIEW_TESTS_REVIEW_FIXTURES_H
