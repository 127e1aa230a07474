#pragma once

// The glyph cache library: the codes that a library file (VLB or BLB, or
// any glyph file) holds, in file order. Paths are narrow strings in the
// ANSI code page. Both modules share one compiler and C runtime heap, so the
// code list is the caller's std::vector.

#include <cstdint>
#include <vector>

struct KXGD_File;

// Failure codes, taken from the suite's shared result table.
enum KXGD_Result : int32_t {
    KXGD_OK = 0,
    KXGD_BAD_ARGUMENT = 3,  // a null path, handle or code list
    KXGD_NO_FILE = 16,      // the file does not exist
    KXGD_READ_FAILED = 18,  // the file exists but cannot be read
    KXGD_BAD_FORMAT = 27,   // not a well-formed glyph or library file
};

extern "C" {

// On success *handle owns the file's codes until KXGD_CloseFile; on failure
// it is null.
int32_t KXGD_OpenFile(const char* path, KXGD_File** handle);
// Appends the codes in file order.
int32_t KXGD_GetCodeSet(KXGD_File* handle, std::vector<uint32_t>* codes);
// Null is allowed.
int32_t KXGD_CloseFile(KXGD_File* handle);
}
