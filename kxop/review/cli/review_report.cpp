/*
 * Builds the text that the commands print about a comparison or a coverage check. ChangesSummary
 * puts the counts first, then a line for each code, taking the wording from ChangeText and
 * AddedText. FirstCodes keeps long code lists short in both reports. The functions only return
 * strings and keep the order of the lists they are given, so sorting has to happen before the
 * call.
 */
#include "review_report.h"

#include <algorithm>
#include <cstdio>

#include "code_list_file.h"

namespace {

// Leaves out the second colon when there are no codes: "changed: 0", but "changed: 2: 4E00 4E01".
std::string CountLine(const char* what, const std::vector<uint32_t>& codes) {
  std::string line = std::string(what) + ": " + std::to_string(codes.size());
  if (!codes.empty()) line += ": " + FirstCodes(codes);
  return line + "\n";
}

// Rounds to the given decimals, so 0.066 with two becomes "0.07".
std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Adds nothing when both values are equal, so MetricsText can offer each metric without testing it
// first.
void AddChange(std::vector<std::string>& parts, const char* what, int before, int after) {
  if (before != after)
    parts.push_back(std::string(what) + " " + std::to_string(before) + " → " +
                    std::to_string(after));
}

// The metrics that changed, old → new in each version's own units.
std::string MetricsText(const ChangedGlyph& glyph) {
  const GlyphMetrics& a = glyph.beforeMetrics;
  const GlyphMetrics& b = glyph.afterMetrics;
  std::vector<std::string> parts;
  AddChange(parts, "advance", a.advance, b.advance);
  // The bearings are listed only when the comparison recorded a shift. With a shift of 0 they are
  // left out even if their numbers differ.
  if (glyph.shift != 0) {
    AddChange(parts, "left side bearing", a.left, b.left);
    AddChange(parts, "right side bearing", a.right, b.right);
  }
  // Needs vertical metrics in both versions. Where one has none, there is no pair to show and
  // nothing is said.
  if (a.vertical && b.vertical) {
    AddChange(parts, "vertical advance", a.vertical->advance, b.vertical->advance);
    AddChange(parts, "vertical origin", a.vertical->origin, b.vertical->origin);
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

std::string DegreeText(const ChangedGlyph& glyph) {
  return Fixed(glyph.distance, 1) + " units, " + Fixed(glyph.perMille, 2) + "‰";
}

}  // namespace

std::string FirstCodes(const std::vector<uint32_t>& codes, size_t shown) {
  std::string text;
  for (size_t i = 0; i < codes.size() && i < shown; ++i)
    text += (i == 0 ? "" : " ") + HexCode(codes[i]);
  // With 23 codes and shown at 20, the text ends in "(and 3 more)".
  if (codes.size() > shown) text += " (and " + std::to_string(codes.size() - shown) + " more)";
  return text;
}

std::string ChangeText(const ChangedGlyph& glyph) {
  switch (glyph.kind) {
    case ChangeKind::Outline:
      return "outline, " + DegreeText(glyph);
    case ChangeKind::Metrics:
      return "metrics: " + MetricsText(glyph);
    case ChangeKind::OutlineAndMetrics:
      return "outline and metrics, " + DegreeText(glyph) + "; " + MetricsText(glyph);
    case ChangeKind::SwappedWith:
      return "swapped with " + HexCode(glyph.partner) + ", " + DegreeText(glyph);
    case ChangeKind::MovedFrom:
      return "moved from " + HexCode(glyph.partner) + ", " + DegreeText(glyph);
  }
  // Reached only for a kind outside the enumerators, as each case above returns.
  return "";
}

std::string AddedText(const Comparison& comparison, uint32_t code) {
  // Most fitting for short lists: the search runs through addedFrom from the start for each code.
  // A code not found there is plainly "added".
  const auto moved = std::find_if(comparison.addedFrom.begin(), comparison.addedFrom.end(),
                                  [code](const MovedGlyph& m) { return m.code == code; });
  return "added" +
         (moved == comparison.addedFrom.end() ? "" : ", moved from " + HexCode(moved->from));
}

std::string ChangesSummary(const Comparison& comparison) {
  std::vector<uint32_t> changed;
  for (const ChangedGlyph& glyph : comparison.changed) changed.push_back(glyph.code);
  std::string text = CountLine("only in OLD", comparison.onlyBefore);
  text += CountLine("only in NEW", comparison.onlyAfter);
  text += CountLine("changed", changed);
  // The line is left open here, because the notes below go in brackets after the count and close
  // it: "unchanged: 9 (3 written differently, drawn alike; 2 re-encoded, the same shape)". Without
  // notes only the line end is added.
  text += "unchanged: " + std::to_string(comparison.unchanged.size());
  std::vector<std::string> notes;
  if (!comparison.drawnAlike.empty())
    notes.push_back(std::to_string(comparison.drawnAlike.size()) +
                    " written differently, drawn alike");
  if (!comparison.reencoded.empty())
    notes.push_back(std::to_string(comparison.reencoded.size()) + " re-encoded, the same shape");
  if (!comparison.belowMinChange.empty())
    notes.push_back(std::to_string(comparison.belowMinChange.size()) +
                    " changed less than --min-change");
  for (size_t i = 0; i < notes.size(); ++i) text += (i == 0 ? " (" : "; ") + notes[i];
  text += notes.empty() ? "\n" : ")\n";
  for (const UncomparableGlyph& glyph : comparison.uncomparable) {
    text += "not compared: " + HexCode(glyph.code) + ": " + glyph.reason + "\n";
  }
  for (const ChangedGlyph& glyph : comparison.changed)
    text += HexCode(glyph.code) + ": " + ChangeText(glyph) + "\n";
  // Walks onlyAfter and onlyBefore, the same lists that the first two counts come from, so counts
  // and lines agree.
  for (uint32_t code : comparison.onlyAfter)
    text += HexCode(code) + ": " + AddedText(comparison, code) + "\n";
  for (uint32_t code : comparison.onlyBefore) text += HexCode(code) + ": removed\n";
  return text;
}

std::string CoverageLine(const std::string& name, const Coverage& coverage) {
  std::string line = name + ": " + std::to_string(coverage.mapped) + " of " +
                     std::to_string(coverage.codes) + " codes mapped, " +
                     std::to_string(coverage.missing.size()) + " missing";
  if (!coverage.missing.empty()) line += ": " + FirstCodes(coverage.missing);
  return line + "\n";
}
