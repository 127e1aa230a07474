/*
 * Opens glyph files through the KXGD calls and compares the outcome with suite::readGlyphFile or
 * with a fixed result code. A successful open fills a handle, which serves the code query and is
 * then closed. A failed open must leave that handle null, and closing the null must still succeed.
 */
#include "glyph_depot.h"

#include <gtest/gtest.h>

#include <fstream>

#include "glyph_file.h"
#include "temp_dir.h"
#include "test_paths.h"

namespace {

class GlyphDepot : public TempDirTest {};

TEST_F(GlyphDepot, YieldsTheCodesInFileOrder) {
    for (const char* name : {"hanzi.vec", "extension_b.vecx"}) {
        const std::string file = std::string(kFixturesDir) + "/" + name;
        std::vector<uint32_t> expected;
        for (const suite::Glyph& glyph : suite::readGlyphFile(file).set.glyphs) expected.push_back(glyph.code);

        KXGD_File* handle = nullptr;
        ASSERT_EQ(KXGD_OpenFile(file.c_str(), &handle), KXGD_OK) << name;
        std::vector<uint32_t> codes;
        EXPECT_EQ(KXGD_GetCodeSet(handle, &codes), KXGD_OK);
        EXPECT_EQ(codes, expected) << name;
        EXPECT_EQ(KXGD_CloseFile(handle), KXGD_OK);
    }
    // The loop only compares two readers with each other, so this fixed first code ties hanzi.vec
    // to a known value.
    EXPECT_EQ(suite::readGlyphFile(std::string(kFixturesDir) + "/hanzi.vec").set.glyphs.front().code, 0x4E2Du);
}

TEST_F(GlyphDepot, FailureCodesLeaveTheHandleNull) {
    std::ofstream(path("bad.vlb")) << "VLB \x00\x01 truncated";
    const struct {
        std::string path;
        int32_t result;
    } cases[] = {
        {path("absent.vlb").string(), KXGD_NO_FILE},
        {path("").string(), KXGD_NO_FILE},  // a directory
        {path("bad.vlb").string(), KXGD_BAD_FORMAT},
    };
    for (const auto& c : cases) {
        // Starting from a non-null value shows that a failing open writes the handle itself rather
        // than leaving it untouched.
        KXGD_File* handle = reinterpret_cast<KXGD_File*>(&handle);  // must be overwritten
        EXPECT_EQ(KXGD_OpenFile(c.path.c_str(), &handle), c.result) << c.path;
        EXPECT_EQ(handle, nullptr) << c.path;
        EXPECT_EQ(KXGD_CloseFile(handle), KXGD_OK);
    }
}

TEST_F(GlyphDepot, NullArgumentsAreRefused) {
    KXGD_File* handle = nullptr;
    EXPECT_EQ(KXGD_OpenFile(nullptr, &handle), KXGD_BAD_ARGUMENT);
    EXPECT_EQ(KXGD_OpenFile("x.vlb", nullptr), KXGD_BAD_ARGUMENT);
    std::vector<uint32_t> codes;
    EXPECT_EQ(KXGD_GetCodeSet(nullptr, &codes), KXGD_BAD_ARGUMENT);
    const std::string file = std::string(kFixturesDir) + "/hanzi.vec";
    ASSERT_EQ(KXGD_OpenFile(file.c_str(), &handle), KXGD_OK);
    // The handle is open and valid here, so the null output is the one reason left for refusal.
    EXPECT_EQ(KXGD_GetCodeSet(handle, nullptr), KXGD_BAD_ARGUMENT);
    KXGD_CloseFile(handle);
}

}  // namespace
