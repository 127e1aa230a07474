#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_CONTEXT_LINES_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_CONTEXT_LINES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "glyph_set.h"
#include "glyph_version.h"

// How many characters a line of context sets either side of its glyph.
constexpr size_t kContextReach = 5;

// A line of text that sets a changed glyph among its neighbours: its codes,
// the changed one at `at`.
struct ContextLine {
  std::vector<uint32_t> codes;
  size_t at = 0;
};

// The lines of a sample text file (UTF-8, a signature left out; LF or CR LF),
// as code points; ill-formed bytes give U+FFFD, as a code list file's do.
std::vector<std::u32string> SampleTextLines(const std::string& bytes);

// The line for code: the first line of text that holds it, up to reach of
// its characters either side (those no version maps left out), or, when no
// line holds it, the codes nearest below and above it among mapped
// (ascending: the codes of either version).
ContextLine ContextLineOf(uint32_t code, const std::vector<uint32_t>& mapped,
                          const std::vector<std::u32string>& text, size_t reach = kContextReach);

// A code for the first glyph of each of count lines that no line holds: the
// text sheet starts a line at every glyph whose code starts a line, so each
// line starts under a code of its own and lines that share codes still break
// only where they begin. From U+F0000 (a private use plane), skipping codes
// in use.
std::vector<uint32_t> UniqueLineStarts(size_t count, const std::vector<ContextLine>& lines);

// One version's glyphs of a line as a glyph file (VECX, the version's em),
// the first under start: a code the version has no glyph for stands as a
// blank of one em, so that the lines of both versions keep their columns.
suite::GlyphSet LineGlyphs(const ContextLine& line, uint32_t start, const GlyphVersion& version);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_CONTEXT_LINES_H
