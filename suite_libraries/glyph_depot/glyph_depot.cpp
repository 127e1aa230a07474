/*
 * Offers glyph files through a C interface: opening parses the whole file but keeps only its codes
 * in the handle, which later calls copy from and finally free.
 */
#include "glyph_depot.h"

#include <memory>

#include "ansi_path.h"
#include "glyph_file.h"

struct KXGD_File {
    std::vector<uint32_t> codes;
};

namespace {

KXGD_Result resultOf(suite::ReadStatus status) {
    switch (status) {
        case suite::ReadStatus::Ok:
            return KXGD_OK;
        case suite::ReadStatus::Missing:
            return KXGD_NO_FILE;
        case suite::ReadStatus::Unreadable:
            return KXGD_READ_FAILED;
        case suite::ReadStatus::Malformed:
            return KXGD_BAD_FORMAT;
    }
    // Reached only by a value that is none of the enumerators above.
    return KXGD_BAD_FORMAT;
}

}  // namespace

// Exceptions must not cross the C boundary, so each export catches all.
extern "C" int32_t KXGD_OpenFile(const char* path, KXGD_File** handle) try {
    // Checked before path, so that a null path still leaves *handle cleared.
    if (handle == nullptr) return KXGD_BAD_ARGUMENT;
    *handle = nullptr;
    if (path == nullptr) return KXGD_BAD_ARGUMENT;
    const suite::ReadResult read = suite::readGlyphFile(suite::pathFromAnsi(path));
    if (read.status != suite::ReadStatus::Ok) return resultOf(read.status);
    auto file = std::make_unique<KXGD_File>();
    // This can throw; the unique_ptr frees the object then, and *handle stays null because it is
    // set last.
    for (const suite::Glyph& glyph : read.set.glyphs) file->codes.push_back(glyph.code);
    *handle = file.release();
    return KXGD_OK;
} catch (...) {
    return KXGD_READ_FAILED;
}

extern "C" int32_t KXGD_GetCodeSet(KXGD_File* handle, std::vector<uint32_t>* codes) try {
    if (handle == nullptr || codes == nullptr) return KXGD_BAD_ARGUMENT;
    // What the caller's vector already holds is kept, so a second call adds the codes again.
    codes->insert(codes->end(), handle->codes.begin(), handle->codes.end());
    return KXGD_OK;
} catch (...) {
    return KXGD_READ_FAILED;
}

extern "C" int32_t KXGD_CloseFile(KXGD_File* handle) {
    delete handle;
    return KXGD_OK;
}
