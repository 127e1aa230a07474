#include "job/job_description.h"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <utility>

#include "output_print_results.h"
#include "params/sample_params_reader.h"
#include "params/tree_depth.h"
#include "platform/ascii_text.h"
#include "platform/diagnostics.h"
#include "platform/run_on_stack.h"
#include "vocabulary/job_keys.h"

namespace {

using boost::property_tree::ptree;

// One reader per form of job_key_rows.h.
void ReadText(const ptree& tree, const char* key, std::string& field) {
  field = tree.get<std::string>(key, "");
}

// Every child is an entry, whatever its element name; comments too.
void ReadList(const ptree& tree, const char* key, std::vector<std::string>& field) {
  if (const auto list = tree.get_child_optional(key))
    for (const auto& child : *list) field.push_back(child.second.data());
}

// Leading white space, an optional sign, digits up to the first non-digit;
// no digits give 0.
void ReadCount(const ptree& tree, const char* key, std::int32_t& field) {
  const long long value = std::strtoll(tree.get<std::string>(key, "").c_str(), nullptr, 10);
  field = static_cast<std::int32_t>(std::clamp<long long>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The reader's stack, from measurements per "<" of the deepest texts the
// count lets through (every "<" opening a level; or half of them closing one,
// so that the tree is built, measured and destroyed): 176 and 128 bytes in the
// i686 release build under Wine, 208 to 272 and 1064 to 1088 in the sanitized
// builds of the tests and fuzzers, plus under 100 KB whatever the depth. Four
// times the worst: 89 MB, reserved, not committed.
constexpr std::size_t kStackBytesPerTag = 1100;
constexpr std::size_t kReaderStackBytes = 4 * kStackBytesPerTag * kMaxDescriptionTags + (1 << 20);

// Runs on the reader's thread: everything that touches the tree.
ResultCode ReadTree(JobDescription& job, const std::string& text) {
  ptree tree;
  try {
    std::istringstream stream(text);
    boost::property_tree::read_xml(stream, tree);
  } catch (const boost::property_tree::ptree_error&) {
    return kBadData;
  }
  if (TreeDepth(tree) > kMaxDescriptionDepth) return kBadData;
  if (!tree.get_child_optional("root.printFiles")) return kBadData;

  SampleParams params = job.params;
  SampleParamsFromTree(params, tree);
  if (params.copies > kMaxCopies) {
    // The code alone does not say which value was refused.
    ReportFailedCall({"ReadJobDescription", kBadData,
                      u"root.copies " + AsciiToWide(std::to_string(params.copies).c_str()) +
                          u" is more than " + AsciiToWide(std::to_string(kMaxCopies).c_str())});
    return kBadData;
  }
  job.params = params;
  const std::int32_t kind = job.params.sampleType;
#define OUTPUT_PRINT_JOB_KEY(field, form, readBy) \
  if (readBy == kEveryKind || readBy == kind) Read##form(tree, "root." #field, job.field);
#include "vocabulary/job_key_rows.h"
#undef OUTPUT_PRINT_JOB_KEY
  return 0;
}

}  // namespace

ResultCode ReadJobDescription(JobDescription& job, const char* xml) {
  if (xml == nullptr) return kBadArgument;
  const std::string text(xml);
  if (text.size() > kMaxDescriptionBytes ||
      static_cast<std::size_t>(std::count(text.begin(), text.end(), '<')) > kMaxDescriptionTags)
    return kBadData;
  // Wine may end just the thread whose stack overflows; that must not pass
  // for a description read or refused.
  ResultCode result = kUnknownError;
  if (!RunOnStack(kReaderStackBytes, [&] { result = ReadTree(job, text); })) return kOutOfMemory;
  return result;
}
