#ifndef OUTPUT_PRINT_VOCABULARY_JOB_KEYS_H
#define OUTPUT_PRINT_VOCABULARY_JOB_KEYS_H

#include <cstdint>
#include <string>

#include "output_print.h"

// The kind of a job key that every kind reads (job_key_rows.h).
constexpr std::int32_t kEveryKind = -1;

struct JobKey {
  const char* key;
  std::int32_t kind;  // the kind that reads it, or kEveryKind
};

// The row of a job key below root, or null for any other name.
const JobKey* FindJobKey(const std::string& key);

// Whether a key below root names a sample parameter ("boxData.width" for
// one of boxData's).
bool IsParamKey(const std::string& key);

#endif  // OUTPUT_PRINT_VOCABULARY_JOB_KEYS_H
