/*
 * Turns the results of a comparison or a coverage check into lines of text. Both kinds of report
 * shorten their code lists through firstCodes, so a list of thousands of codes still takes one
 * line; only the glyphs that could not be compared get a line each.
 */
#include "review_report.h"

#include "code_list_file.h"

namespace review {

namespace {

std::string countLine(const char* what, const std::vector<uint32_t>& codes) {
  std::string line = std::string(what) + ": " + std::to_string(codes.size());
  if (!codes.empty()) line += ": " + firstCodes(codes);
  return line + "\n";
}

}  // namespace

std::string firstCodes(const std::vector<uint32_t>& codes, size_t shown) {
  std::string text;
  for (size_t i = 0; i < codes.size() && i < shown; ++i)
    text += (i == 0 ? "" : " ") + hexCode(codes[i]);
  // The test keeps the unsigned subtraction from wrapping: 23 codes with shown at 20 end in "(and
  // 3 more)", 20 codes have no tail.
  if (codes.size() > shown) text += " (and " + std::to_string(codes.size() - shown) + " more)";
  return text;
}

std::string changesSummary(const Comparison& comparison) {
  std::vector<uint32_t> changed;
  for (const ChangedGlyph& glyph : comparison.changed) changed.push_back(glyph.code);
  std::string text = countLine("only in OLD", comparison.onlyBefore);
  text += countLine("only in NEW", comparison.onlyAfter);
  text += countLine("changed", changed);
  text += "unchanged: " + std::to_string(comparison.unchanged.size());
  // The codes in drawnAlike are counted in unchanged as well, so they stand in brackets as a part
  // of that number, not as an addition to it.
  if (!comparison.drawnAlike.empty()) {
    text +=
        " (" + std::to_string(comparison.drawnAlike.size()) + " written differently, drawn alike)";
  }
  text += "\n";
  for (const UncomparableGlyph& glyph : comparison.uncomparable) {
    text += "not compared: " + hexCode(glyph.code) + ": " + glyph.reason + "\n";
  }
  return text;
}

std::string coverageLine(const std::string& name, const Coverage& coverage) {
  std::string line = name + ": " + std::to_string(coverage.mapped) + " of " +
                     std::to_string(coverage.codes) + " codes mapped, " +
                     std::to_string(coverage.missing.size()) + " missing";
  if (!coverage.missing.empty()) line += ": " + firstCodes(coverage.missing);
  return line + "\n";
}

}  // namespace review
