// Differential: ReadJobDescription against a reference reading of the same
// text on a stack sized for it, whose depth is measured recursively. The
// description must be refused with kBadData exactly when it is too large,
// holds too many "<", does not parse, nests deeper than the limit, lacks
// root.printFiles or asks for more copies than a job prints, and read
// otherwise. The reader never goes deeper than the
// "<" count says, which is what sizes the reader's stack.
#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "job/job_description.h"
#include "output_print_results.h"
#include "platform/run_on_stack.h"
#include "vocabulary/description_limits.h"

namespace {

using boost::property_tree::ptree;

// Levels below node, the plain recursive way.
std::size_t DepthBelow(const ptree& node) {
  std::size_t deepest = 0;
  for (const auto& child : node) deepest = std::max(deepest, 1 + DepthBelow(child.second));
  return deepest;
}

struct Reference {
  bool parsed = false;
  std::size_t depth = 0;
  bool hasPrintFiles = false;
  bool tooManyCopies = false;
  std::vector<std::string> printFiles;
};

Reference ReadReference(const std::string& text) {
  Reference reference;
  ptree tree;
  try {
    std::istringstream stream(text);
    boost::property_tree::read_xml(stream, tree);
  } catch (const boost::property_tree::ptree_error&) {
    return reference;
  }
  reference.parsed = true;
  reference.depth = DepthBelow(tree);
  // A text that does not convert leaves the default, one copy.
  reference.tooManyCopies = tree.get<std::int32_t>("root.copies", 1) > kMaxCopies;
  if (const auto list = tree.get_child_optional("root.printFiles")) {
    reference.hasPrintFiles = true;
    for (const auto& child : *list) reference.printFiles.push_back(child.second.data());
  }
  return reference;
}

void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s: %.200s\n", what, text.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader takes a zero-terminated text.
  const std::string text(reinterpret_cast<const char*>(data),
                         std::find(data, data + size, 0) - data);
  JobDescription job;
  const ResultCode result = ReadJobDescription(job, text.c_str());

  const auto signs = static_cast<std::size_t>(std::count(text.begin(), text.end(), '<'));
  if (text.size() > kMaxDescriptionBytes || signs > kMaxDescriptionTags) {
    if (result != kBadData) Fail("beyond the bounds but not refused", text);
    return 0;
  }
  // A few kilobytes for each level the count allows; the fuzzer's own
  // stack holds a thousand.
  Reference reference;
  const auto read = [&] { reference = ReadReference(text); };
  if (signs <= 1000)
    read();
  else if (!RunOnStack((signs + 64) * 8192, read))
    Fail("no thread for the reference", text);

  // Each level opens with a "<", save an attribute's two.
  if (reference.parsed && reference.depth > signs + 2) Fail("deeper than the count", text);
  const bool refused = !reference.parsed || reference.depth > kMaxDescriptionDepth ||
                       !reference.hasPrintFiles || reference.tooManyCopies;
  if (result != (refused ? kBadData : kSuccess)) Fail("result differs from the reference", text);
  if (!refused && job.printFiles != reference.printFiles) Fail("files differ", text);
  return 0;
}
