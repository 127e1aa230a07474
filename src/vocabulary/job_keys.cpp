/*
 * Expands the shared row lists into two constant tables at compile time and searches them linearly
 * for an exact, case-sensitive match. A row added to a list is found here without a change to the
 * functions.
 */
#include "vocabulary/job_keys.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr JobKey kJobKeys[] = {
#define OUTPUT_PRINT_JOB_KEY(field, form, kind) {#field, kind},
#include "vocabulary/job_key_rows.h"
#undef OUTPUT_PRINT_JOB_KEY
};

constexpr const char* kParamKeys[] = {
#define OUTPUT_PRINT_PARAM(field, form) #field,
#include "vocabulary/param_key_rows.h"
#undef OUTPUT_PRINT_PARAM
};

}  // namespace

const JobKey* FindJobKey(const std::string& key) {
  const auto row = std::find_if(std::begin(kJobKeys), std::end(kJobKeys),
                                [&](const JobKey& k) { return key == k.key; });
  // The pointer leads into a static table, so no caller frees it.
  return row == std::end(kJobKeys) ? nullptr : row;
}

bool IsParamKey(const std::string& key) {
  return std::any_of(std::begin(kParamKeys), std::end(kParamKeys),
                     [&](const char* k) { return key == k; });
}
