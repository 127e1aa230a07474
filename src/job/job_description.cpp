#include "job/job_description.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "job/xml_nesting.h"
#include "output_print_results.h"
#include "params/sample_params_reader.h"

namespace {

using boost::property_tree::ptree;

std::string TextOr(const ptree& tree, const char* key) { return tree.get<std::string>(key, ""); }

// Every child is an entry, whatever its element name; comments too.
std::vector<std::string> EntriesOf(const ptree& list) {
  std::vector<std::string> entries;
  for (const auto& child : list) entries.push_back(child.second.data());
  return entries;
}

std::vector<std::string> EntriesOr(const ptree& tree, const char* key) {
  const auto list = tree.get_child_optional(key);
  return list ? EntriesOf(*list) : std::vector<std::string>();
}

// Leading white space, an optional sign, digits up to the first non-digit;
// no digits give 0.
std::int32_t LeadingInteger(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<std::int32_t>(
      std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ResultCode ReadJobDescription(JobDescription& job, const char* xml) {
  if (xml == nullptr) return kBadArgument;
  const std::string text(xml);
  if (text.size() > kMaxDescriptionBytes || NestsDeeperThan(text, kMaxDescriptionDepth))
    return kBadData;

  ptree tree;
  try {
    std::istringstream stream(text);
    boost::property_tree::read_xml(stream, tree);
  } catch (const boost::property_tree::ptree_error&) {
    return kBadData;
  }
  const auto printFiles = tree.get_child_optional("root.printFiles");
  if (!printFiles) return kBadData;

  SampleParamsFromTree(job.params, tree);
  job.refFile = TextOr(tree, "root.refFile");
  job.compFile = TextOr(tree, "root.compFile");
  const std::vector<std::string> files = EntriesOf(*printFiles);
  job.printFiles.insert(job.printFiles.end(), files.begin(), files.end());
  const std::int32_t kind = job.params.sampleType;
  if (kind == BoldAndThin) job.codesFile = TextOr(tree, "root.codesFile");
  if (kind == MultiContrast) {
    job.printCharCount = LeadingInteger(TextOr(tree, "root.printCharCount"));
    job.refFontName = TextOr(tree, "root.refFontName");
    job.printFontNames = EntriesOr(tree, "root.printFontNames");
  } else if (kind == Contrast) {
    job.refExFiles = EntriesOr(tree, "root.refExFiles");
  }
  return 0;
}
