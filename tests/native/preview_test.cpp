/*
 * Checks PreviewSheet, which draws the sample of the kind named in the parameters on a given
 * surface and may hand back a column capacity. Kinds 0 to 5 draw and write the capacity; others
 * leave both surface and capacity untouched. The page range in the parameters has no effect on
 * which pages a preview shows.
 */
#include "entry/preview.h"

#include <gtest/gtest.h>

#include "recording_surface.h"

namespace {

TEST(Preview, NullArgumentsAndUnknownKindsWriteNothing) {
  RecordingSurface surface;
  SampleParams params;
  for (std::int32_t kind : {-1, 6, 7}) {
    params.sampleType = kind;
    // A value that no sheet here would give, so that even a written 0 is noticed.
    std::int32_t capacity = 12345;
    PreviewSheet(&surface, &params, &capacity);
    EXPECT_EQ(capacity, 12345) << "kind " << kind;
  }
  std::int32_t capacity = 12345;
  PreviewSheet(nullptr, &params, &capacity);
  PreviewSheet(&surface, nullptr, &capacity);
  EXPECT_EQ(capacity, 12345);
  EXPECT_TRUE(surface.calls().empty());
}

TEST(Preview, EveryKindDrawsAndHandsBackItsColumnCapacity) {
  // Only multi-contrast reckons one: (4600 - 100 - 225) / 12 at the default size.
  const std::int32_t expected[] = {0, 0, 0, 0, 0, 356};
  for (std::int32_t kind = 0; kind <= 5; ++kind) {
    RecordingSurface surface;
    SampleParams params;
    params.sampleType = kind;
    // The start value must be replaced even by the kinds whose capacity is 0.
    std::int32_t capacity = 12345;
    PreviewSheet(&surface, &params, &capacity);
    EXPECT_EQ(capacity, expected[kind]) << "kind " << kind;
    EXPECT_GT(
        surface.CallsStartingWith("Text ").size() + surface.CallsStartingWith("Clipped ").size(),
        60u)
        << "kind " << kind;
  }
}

TEST(Preview, BoldAndThinShowsTheCodesOfItsPreview) {
  RecordingSurface surface;
  SampleParams params;
  params.sampleType = BoldAndThin;
  // The capacity pointer may be null when the caller doesn't need the number.
  PreviewSheet(&surface, &params, nullptr);
  // One 18 pt reference glyph under every guide cell.
  const std::vector<std::string> references = surface.CallsStartingWith("Text ");
  std::vector<std::string> codes;
  for (const std::string& call : references)
    if (call.find(" font=180 ") != std::string::npos) codes.push_back(call);
  // 64 codes running from U+4E00 end at U+4E00 + 63 = U+4E3F, the glyph expected last.
  ASSERT_EQ(codes.size(), 64u);
  EXPECT_NE(codes.back().find("\"" + Utf8(u"\u4E3F") + "\""), std::string::npos) << codes.back();
}

TEST(Preview, EveryPageIsDrawnWhateverThePageRange) {
  RecordingSurface surface;
  SampleParams params;
  params.sampleType = Library;
  params.fontSize1 = 200;
  // A range of one page makes any filtering show up in the page count.
  params.startPage = 3;
  params.endPage = 3;
  PreviewSheet(&surface, &params, nullptr);
  const std::size_t pages = surface.CallsStartingWith("StartPage").size();
  EXPECT_GT(pages, 3u);
  EXPECT_EQ(surface.CallsStartingWith("MoveTo 100,200").size(), pages);  // a rule on each
}

}  // namespace
