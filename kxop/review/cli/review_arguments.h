#ifndef OUTPUT_PRINT_KXOP_REVIEW_CLI_REVIEW_ARGUMENTS_H
#define OUTPUT_PRINT_KXOP_REVIEW_CLI_REVIEW_ARGUMENTS_H

#include <string>
#include <vector>

#include "change_order.h"
#include "glyph_comparison.h"

struct ChangesCommand {
  std::string oldFile;
  std::string newFile;
  long oldIndex = 0;  // faces of collections
  long newIndex = 0;
  std::string codes = "all";  // ranges, a code list file or "all"
  std::string out = "out/changes/changed.txt";
  int threshold = kDefaultThreshold;
  double minChange = 0;  // font units
  ChangeOrder order = ChangeOrder::Code;
  std::string overlay;     // empty: none
  std::string glyphs;      // a folder for the changed glyphs of each version; empty: none
  std::string sheet;       // kxop's change sheet (kxop sheet FILE); empty: none
  std::string context;     // a folder for the lines of context of each version; empty: none
  std::string text;        // a sample text file the lines are taken from; empty: the neighbours
  bool unencoded = false;  // the vertical alternates compared too
};

struct CoverageCommand {
  std::string font;
  long index = 0;
  std::string repertoire;  // a built-in name or a code list file; empty: every built-in one
  std::string outDir = "out/coverage";
};

enum class ReviewVerb { Changes, Coverage, Help };

struct ReviewArguments {
  bool ok = false;
  ReviewVerb verb = ReviewVerb::Help;
  ChangesCommand changes;
  CoverageCommand coverage;
  std::string error;  // what was wrong, for the user
};

// The arguments after the program name: "changes OLD NEW [options]",
// "coverage FONT [options]" or "--help". Options may come anywhere, as
// "--name value" or "--name=value".
ReviewArguments ParseReviewArguments(const std::vector<std::string>& arguments);

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CLI_REVIEW_ARGUMENTS_H
