/*
 * Writes a sheet plot as text and reads it back, with both directions taking the call words from
 * kCallWords. ParseSheetPlot walks the lines: the first gives the page's extent, and ParseItem
 * checks each later one against it. TakeNumber eats the numbers off the front of a line, so the
 * order of its calls is the order of the fields. Only reading enforces the limits.
 */
#include "sheet_plot.h"

#include <cctype>
#include <sstream>

namespace {

struct CallWord {
  PlotCall call;
  const char* word;
};

constexpr CallWord kCallWords[] = {
    {PlotCall::Page, "page"},
    {PlotCall::Text, "text"},
    {PlotCall::Line, "line"},
    {PlotCall::Dotted, "dotted"},
};

constexpr const char* kMagic = "kxop-sheet";

const char* WordOf(PlotCall call) {
  for (const CallWord& row : kCallWords)
    if (row.call == call) return row.word;
  return "";
}

// A whole number from low to high at the start of rest, which it leaves
// after the number and one blank.
bool TakeNumber(std::string& rest, std::int32_t low, std::int32_t high, std::int32_t& value) {
  // "12 34" gives 12 and leaves "34". At most seven digits are taken, which fit any long; an
  // eighth is then no blank and fails, as does a sign.
  std::size_t end = 0;
  while (end < rest.size() && end < 7 && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
  if (end == 0 || (end < rest.size() && rest[end] != ' ')) return false;
  const long number = std::stol(rest.substr(0, end));
  if (number < low || number > high) return false;
  value = static_cast<std::int32_t>(number);
  rest.erase(0, end < rest.size() ? end + 1 : end);
  return true;
}

bool ParseItem(const std::string& line, const SheetPlot& plot, PlotItem& item) {
  const std::size_t blank = line.find(' ');
  const std::string word = line.substr(0, blank);
  std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
  for (const CallWord& row : kCallWords)
    if (word == row.word) item.call = row.call;
  // An unknown word leaves item.call at its default, Page, and fails here because it is not
  // "page". This relies on the caller passing a new item.
  if (word != WordOf(item.call)) return false;
  switch (item.call) {
    case PlotCall::Page:
      return rest.empty();
    case PlotCall::Text:
      if (!TakeNumber(rest, 0, plot.width, item.x1) || !TakeNumber(rest, 0, plot.height, item.y1) ||
          !TakeNumber(rest, kFewestPlotTenths, kMostPlotTenths, item.size))
        return false;
      // Bytes from 0x80 up pass, as they belong to UTF-8 characters. The text is all that follows
      // the size, blanks included.
      for (const char c : rest)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
      item.text = rest;
      return !rest.empty() && rest.size() <= kMostPlotTextBytes;
    case PlotCall::Line:
    case PlotCall::Dotted:
      return TakeNumber(rest, 0, plot.width, item.x1) &&
             TakeNumber(rest, 0, plot.height, item.y1) &&
             TakeNumber(rest, 0, plot.width, item.x2) &&
             TakeNumber(rest, 0, plot.height, item.y2) && rest.empty();
  }
  return false;
}

}  // namespace

// Checks nothing: a text holding a line feed would be split into two lines when read back.
std::string FormatSheetPlot(const SheetPlot& plot) {
  std::ostringstream out;
  out << kMagic << ' ' << plot.width << ' ' << plot.height << '\n';
  for (const PlotItem& item : plot.items) {
    out << WordOf(item.call);
    if (item.call == PlotCall::Text)
      out << ' ' << item.x1 << ' ' << item.y1 << ' ' << item.size << ' ' << item.text;
    else if (item.call != PlotCall::Page)
      out << ' ' << item.x1 << ' ' << item.y1 << ' ' << item.x2 << ' ' << item.y2;
    out << '\n';
  }
  return out.str();
}

std::optional<SheetPlot> ParseSheetPlot(const std::string& text, std::string& error) {
  SheetPlot plot;
  std::size_t start = 0, number = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // Set ahead for whichever check fails on this line, and cleared once the whole text is read.
    error = "line " + std::to_string(number) + ": ";
    if (number == 1) {
      // 11 is the length of kMagic, 10, and its blank; it must change with the word.
      std::string rest = line.rfind(std::string(kMagic) + ' ', 0) == 0 ? line.substr(11) : "";
      if (!TakeNumber(rest, 1, kMostPlotExtent, plot.width) ||
          !TakeNumber(rest, 1, kMostPlotExtent, plot.height) || !rest.empty()) {
        error += "not \"kxop-sheet WIDTH HEIGHT\"";
        return std::nullopt;
      }
      continue;
    }
    PlotItem item;
    if (!ParseItem(line, plot, item)) {
      error += "not a call of a sheet within its page: " + line.substr(0, 60);
      return std::nullopt;
    }
    // Holds for the first item only, so a plot that has items starts with a page.
    if (plot.items.empty() && item.call != PlotCall::Page) {
      error += "drawn before the first page";
      return std::nullopt;
    }
    // Tested before the item is added, so exactly kMostPlotItems are still accepted.
    if (plot.items.size() == kMostPlotItems) {
      error += "more than " + std::to_string(kMostPlotItems) + " calls";
      return std::nullopt;
    }
    plot.items.push_back(std::move(item));
  }
  // Only an empty text gets here without a line; a first line alone gives a plot without items.
  if (number == 0) {
    error = "empty";
    return std::nullopt;
  }
  error.clear();
  return plot;
}
