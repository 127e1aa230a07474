#ifndef OUTPUT_PRINT_TESTS_LAYOUT_CASES_H
#define OUTPUT_PRINT_TESTS_LAYOUT_CASES_H

#include <ostream>

// Every sheet kind over a table of parameter sets and code lists, each drawn
// in a document of its own on the platform's printer (Printer()) through a
// LoggingSurface. The log gets, per case, "== NAME", the sheet's result and
// the surface's lines. The documents are cancelled, but for two of each
// kind on page 1 alone (the page filter), upright and across, which are
// printed, so that both paths' pages can be compared: the printed documents
// come in the order of the kinds. Returns false when a document could not be opened or printed.
bool LogLayoutCases(std::ostream& log);

// The family of the font a job would print, built by the suite's font
// writer from a glyph file at index codes; the caller registers it (GDI) or
// resolves it (the PDF surface). Some cases and every printed page set
// their glyphs in it.
inline constexpr char16_t kBuiltFace[] = u"LayoutBuilt";

#endif  // OUTPUT_PRINT_TESTS_LAYOUT_CASES_H
