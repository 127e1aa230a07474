/*
 * Draws a sheet on a recording surface, then turns the recorded lines back into fields (Parsed)
 * and those into a short string of the page's layout (Blocks).
 */
#include "sheet_run.h"

#include <cstdio>

CodeList Consecutive(std::uint32_t first, std::uint32_t n) {
  CodeList list;
  for (std::uint32_t i = 0; i < n; ++i) list.push_back(first + i);
  return list;
}

ResultCode PrepareAndDraw(KX_BaseSample& sheet, RecordingSurface& surface,
                          const SampleParams& params, bool filter) {
  sheet.SetSurface(&surface);
  sheet.SetPageFilter(filter);
  sheet.Prepare(&params);
  return sheet.Draw();
}

std::vector<Recorded> Parsed(const RecordingSurface& surface) {
  std::vector<Recorded> parsed;
  for (const std::string& call : surface.calls()) {
    Recorded r;
    const std::size_t space = call.find(' ');
    r.call = call.substr(0, space);
    // A pen line has one number, so only x is filled.
    if (space != std::string::npos) std::sscanf(call.c_str() + space + 1, "%d,%d", &r.x, &r.y);
    if (r.IsText()) {
      std::sscanf(call.c_str() + call.find(" font=") + 6, "%d", &r.size);
      const std::size_t quote = call.find('"');
      // Drops the closing quote at the line's end; quotes inside the text stay.
      r.text = call.substr(quote + 1, call.size() - quote - 2);
    }
    parsed.push_back(r);
  }
  return parsed;
}

std::string Blocks(const RecordingSurface& surface, std::int32_t firstCodeY, std::int32_t ruleY) {
  std::string out;
  std::int32_t blockX = -1;
  int rows = 0;
  auto flush = [&] {
    // Writes nothing for an empty run, so flushing twice does no harm.
    if (rows > 0) out += " b" + std::to_string(blockX) + ":" + std::to_string(rows);
    rows = 0;
  };
  for (const Recorded& r : Parsed(surface)) {
    if (r.call == "StartPage") {
      flush();
      out += " |";
    } else if (r.call == "LineTo" && r.y != ruleY) {
      flush();
      out += " s" + std::to_string(r.x);
    } else if (r.call == "Text" && r.y >= firstCodeY && r.size == 90 && r.text[0] != '-') {
      // A new x starts a new block: two rows at 100 and three at 500 give " | b100:2 b500:3".
      if (r.x != blockX) flush();
      blockX = r.x;
      ++rows;
    }
  }
  flush();
  return out;
}
