#include "params/sample_params_reader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

using boost::property_tree::ptree;

// The record is packed, so fields are copied in and out rather than bound to
// references. The tree's own conversions accept surrounding white space and
// reject trailing text. One reader per form of param_key_rows.h.
template <typename T, typename Field>
Field ValueOr(const ptree& tree, const char* key, Field current) {
  if (auto value = tree.get_optional<T>(key)) return static_cast<Field>(*value);
  return current;
}

std::int32_t IntegerOr(const ptree& tree, const char* key, std::int32_t current) {
  return ValueOr<std::int32_t>(tree, key, current);
}

std::string TextOr(const ptree& tree, const char* key, const std::string& current) {
  return ValueOr<std::string>(tree, key, current);
}

double RealOr(const ptree& tree, const char* key, double current) {
  return ValueOr<double>(tree, key, current);
}

// The text at key between white space, or nothing when the key is missing.
std::optional<std::string> TrimmedText(const ptree& tree, const char* key) {
  const auto text = tree.get_optional<std::string>(key);
  if (!text) return std::nullopt;
  constexpr const char* kSpace = " \t\n\v\f\r";
  const std::size_t first = text->find_first_not_of(kSpace);
  if (first == std::string::npos) return std::string();
  return text->substr(first, text->find_last_not_of(kSpace) - first + 1);
}

// Only 0, 1, true and false: the tree's conversion also takes "01", "+1" and
// "9true" (digits first, then the word after them).
bool FlagOr(const ptree& tree, const char* key, bool current) {
  const auto word = TrimmedText(tree, key);
  if (word == "1" || word == "true") return true;
  if (word == "0" || word == "false") return false;
  return current;
}

// The tree's conversion would wrap a negative text around.
std::int32_t UnsignedOr(const ptree& tree, const char* key, std::int32_t current) {
  const auto word = TrimmedText(tree, key);
  if (!word || (!word->empty() && word->front() == '-')) return current;
  return ValueOr<std::uint32_t>(tree, key, current);
}

// The centre coordinates are whole numbers: any fraction in the field is lost.
double CoordinateOr(const ptree& tree, const char* key, double current) {
  return ValueOr<std::int32_t>(tree, key, static_cast<std::int32_t>(current));
}

}  // namespace

void SampleParamsFromTree(SampleParams& params, const ptree& tree) {
#define OUTPUT_PRINT_PARAM(field, form) params.field = form##Or(tree, "root." #field, params.field);
#include "vocabulary/param_key_rows.h"
#undef OUTPUT_PRINT_PARAM
}
