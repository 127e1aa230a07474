#include "params/sample_params_reader.h"

#include <cstdint>
#include <string>

namespace {

using boost::property_tree::ptree;

// The record is packed, so fields are copied in and out rather than bound to
// references. The tree's own conversions accept surrounding white space and
// reject trailing text; bools take 0, 1, true and false.
template <typename T, typename Field>
Field ValueOr(const ptree& tree, const char* key, Field current) {
  if (auto value = tree.get_optional<T>(key)) return static_cast<Field>(*value);
  return current;
}

// The centre coordinates are whole numbers: any fraction in the field is lost.
double CoordinateOr(const ptree& tree, const char* key, double current) {
  return ValueOr<std::int32_t>(tree, key, static_cast<std::int32_t>(current));
}

}  // namespace

void SampleParamsFromTree(SampleParams& params, const ptree& tree) {
  params.sampleType = ValueOr<std::int32_t>(tree, "root.sampleType", params.sampleType);
  params.fontName = ValueOr<std::string>(tree, "root.fontName", params.fontName);
  params.refFontName = ValueOr<std::string>(tree, "root.refFontName", params.refFontName);
  params.startPage = ValueOr<std::int32_t>(tree, "root.startPage", params.startPage);
  params.endPage = ValueOr<std::int32_t>(tree, "root.endPage", params.endPage);
  params.fontSize1 = ValueOr<std::int32_t>(tree, "root.fontSize1", params.fontSize1);
  params.fontSize2 = ValueOr<std::int32_t>(tree, "root.fontSize2", params.fontSize2);
  params.fontSize3 = ValueOr<std::int32_t>(tree, "root.fontSize3", params.fontSize3);
  params.boxData.centerX = CoordinateOr(tree, "root.boxData.centerX", params.boxData.centerX);
  params.boxData.centerY = CoordinateOr(tree, "root.boxData.centerY", params.boxData.centerY);
  params.boxData.width = ValueOr<std::int32_t>(tree, "root.boxData.width", params.boxData.width);
  params.boxData.height = ValueOr<std::int32_t>(tree, "root.boxData.height", params.boxData.height);
  params.upem = ValueOr<std::uint32_t>(tree, "root.upem", params.upem);
  params.xFactor = ValueOr<double>(tree, "root.xFactor", params.xFactor);
  params.yFactor = ValueOr<double>(tree, "root.yFactor", params.yFactor);
  params.libraryType = ValueOr<std::int32_t>(tree, "root.libraryType", params.libraryType);
  params.merge = ValueOr<bool>(tree, "root.merge", params.merge);
  params.newLine = ValueOr<bool>(tree, "root.newLine", params.newLine);
  params.rowSpacingFactor = ValueOr<double>(tree, "root.rowSpacingFactor", params.rowSpacingFactor);
  params.copies = ValueOr<std::int32_t>(tree, "root.copies", params.copies);
  params.landscapeMode = ValueOr<bool>(tree, "root.landscapeMode", params.landscapeMode);
  params.realCode = ValueOr<bool>(tree, "root.realCode", params.realCode);
}
