#ifndef OUTPUT_PRINT_PLATFORM_SYSTEM_CALLS_H
#define OUTPUT_PRINT_PLATFORM_SYSTEM_CALLS_H

#include <string>

// The file, profile and private-font calls of a job. Every job step goes
// through this table, so a test can replace one entry to make a call fail
// (a font file still in use, a profile that cannot be written).
struct SystemCalls {
  bool (*fileExists)(const std::u16string& path);
  bool (*removeFile)(const std::u16string& path);
  // Replaces a file of that name.
  bool (*copyFile)(const std::u16string& from, const std::u16string& to);
  bool (*readFile)(const std::u16string& path, std::string& bytes);
  // Adds bytes at the end of a file, making it when it is missing.
  bool (*appendFile)(const std::u16string& path, const std::string& bytes);
  // GetFullPathNameW; empty on failure.
  std::u16string (*fullPath)(const std::u16string& path);

  bool (*writeProfileText)(const std::u16string& file, const std::u16string& section,
                           const std::u16string& key, const std::u16string& value);
  // At most 259 characters; empty when missing.
  std::u16string (*readProfileText)(const std::u16string& file, const std::u16string& section,
                                    const std::u16string& key);

  // Registrations for this process only (FR_PRIVATE).
  bool (*addPrivateFont)(const std::u16string& path);
  bool (*removePrivateFont)(const std::u16string& path);
};

// The process-wide table, filled with the platform's own calls (natively,
// the in-memory machine of native/memory_machine.h).
SystemCalls& System();

#endif  // OUTPUT_PRINT_PLATFORM_SYSTEM_CALLS_H
