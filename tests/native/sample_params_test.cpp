/*
 * Pins down how texts in a property tree become SampleParams fields. Read puts one text under one
 * key, applies the tree to its own copy of a starting record and returns that copy, so a test sees
 * either the converted value or what the field held before. The tests go from the defaults and an
 * empty tree to numbers, booleans and face names.
 */
#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include "params/sample_params_reader.h"

namespace {

using boost::property_tree::ptree;

// put() takes the dotted key as a path, so "root.boxData.width" makes nested nodes. start comes by
// value: the caller's record stays unchanged and can serve several reads.
SampleParams Read(const std::string& key, const std::string& text, SampleParams start = {}) {
  ptree tree;
  tree.put(key, text);
  SampleParamsFromTree(start, tree);
  return start;
}

TEST(SampleParams, DefaultsMatchTheHostRecord) {
  const SampleParams p;
  EXPECT_EQ(p.sampleType, 0);
  EXPECT_EQ(p.fontName, "\xBA\xDA\xCC\xE5");     // 黑体
  EXPECT_EQ(p.refFontName, "\xCB\xCE\xCC\xE5");  // 宋体
  EXPECT_EQ(p.startPage, 1);
  EXPECT_EQ(p.endPage, 999);
  EXPECT_EQ(p.fontSize1, 12);
  EXPECT_EQ(p.upem, 1000);
  EXPECT_EQ(p.xFactor, 0.5);
  EXPECT_FALSE(p.merge);
  EXPECT_TRUE(p.newLine);
  // The single-precision 0.1 widened, not the double nearest 0.1.
  EXPECT_EQ(p.rowSpacingFactor, 0.10000000149011612);
  EXPECT_EQ(p.copies, 1);
  EXPECT_FALSE(p.landscapeMode);
  EXPECT_FALSE(p.realCode);
}

TEST(SampleParams, EmptyTreeChangesNothing) {
  SampleParams p;
  SampleParamsFromTree(p, ptree());
  EXPECT_EQ(p.endPage, 999);
  EXPECT_EQ(p.fontName, SampleParams().fontName);
  EXPECT_EQ(p.boxData.centerX, 0.0);
}

TEST(SampleParams, ValuesConvertCompletelyOrLeaveTheField) {
  EXPECT_EQ(Read("root.fontSize1", " 24 ").fontSize1, 24);
  EXPECT_EQ(Read("root.fontSize1", "24pt").fontSize1, 12);
  EXPECT_EQ(Read("root.sampleType", "3").sampleType, 3);
  // The number is out of the field's range, so the default 1 stays rather than a wrapped or
  // clamped value.
  EXPECT_EQ(Read("root.copies", "99999999999").copies, 1);
  EXPECT_EQ(Read("root.upem", "2048").upem, 2048);
  EXPECT_EQ(Read("root.xFactor", "0.25").xFactor, 0.25);
  EXPECT_EQ(Read("root.rowSpacingFactor", "x").rowSpacingFactor, 0.10000000149011612);
  EXPECT_EQ(Read("root.boxData.width", "-40").boxData.width, -40);
}

TEST(SampleParams, BoolsTakeDigitsAndWordsOnly) {
  EXPECT_TRUE(Read("root.merge", "true").merge);
  EXPECT_TRUE(Read("root.merge", "1").merge);
  EXPECT_FALSE(Read("root.newLine", "false").newLine);
  EXPECT_FALSE(Read("root.newLine", "0").newLine);
  // Neither "yes" nor "no" is a known word, so both fields keep their defaults: merge stays false,
  // newLine stays true.
  EXPECT_FALSE(Read("root.merge", "yes").merge);
  EXPECT_TRUE(Read("root.newLine", "no").newLine);
  EXPECT_TRUE(Read("root.realCode", "1").realCode);
  EXPECT_TRUE(Read("root.landscapeMode", "true").landscapeMode);
}

// Texts the tree's own conversions take (found by the parameters fuzzer).
TEST(SampleParams, BoolsRefuseSignsLeadingZerosAndDigitsBeforeAWord) {
  // Two fields with opposite defaults are needed to prove a refusal: a text read as true would
  // turn merge on, one read as false would turn newLine off.
  for (const char* text : {"01", "00", "+1", "-0", "+0", "9true", "0false", "+true"}) {
    EXPECT_FALSE(Read("root.merge", text).merge) << text;
    EXPECT_TRUE(Read("root.newLine", text).newLine) << text;
  }
}

TEST(SampleParams, UpemIsUnsignedAndRefusesNegativeTexts) {
  // In unsigned 32-bit arithmetic -4294967295 would wrap to 1 and pass for a usable size, so the
  // minus sign itself has to rule a text out, even in "-0".
  for (const char* text : {"-1", " -4294967295", "-0"})
    EXPECT_EQ(Read("root.upem", text).upem, 1000) << text;
  EXPECT_EQ(Read("root.upem", "4294967295").upem, -1);  // stored in the signed field
  EXPECT_EQ(Read("root.upem", "4294967296").upem, 1000);
  EXPECT_EQ(Read("root.upem", " +2048\t").upem, 2048);
}

TEST(SampleParams, CentreCoordinatesAreReadAsWholeNumbers) {
  EXPECT_EQ(Read("root.boxData.centerX", "12").boxData.centerX, 12.0);
  // The whole text must convert: "12.5" does not yield 12, it leaves the default 0.0.
  EXPECT_EQ(Read("root.boxData.centerX", "12.5").boxData.centerX, 0.0);
  SampleParams start;
  start.boxData.centerY = 7.75;
  // A value that does not convert keeps the field, truncated.
  EXPECT_EQ(Read("root.boxData.centerY", "7.5", start).boxData.centerY, 7.0);
  EXPECT_EQ(Read("root.boxData.centerY", "-3", start).boxData.centerY, -3.0);
}

// Nothing is trimmed or re-encoded: GBK bytes arrive as they are, and the blanks around a name
// stay, unlike those around a number.
TEST(SampleParams, FaceNamesAreTakenByteForByte) {
  EXPECT_EQ(Read("root.fontName", "\xCB\xCE\xCC\xE5").fontName, "\xCB\xCE\xCC\xE5");
  EXPECT_EQ(Read("root.refFontName", " A b ").refFontName, " A b ");
}

}  // namespace
