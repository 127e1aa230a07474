/*
 * Checks the path before the file is touched, then reads it whole and decodes it.
 */
#include "job/code_list_reader.h"

#include "code_lists/code_list_decoder.h"
#include "job/input_files.h"
#include "platform/system_calls.h"

int ReadCodeList(const std::u16string& path, CodeList& codes) {
  std::string bytes;
  if (!IsInputFilePath(path) || !System().readFile(path, bytes)) return 0;
  return DecodeCodeList(bytes, codes);
}
