/*
 * Gives glyph files and fonts one interface: a sorted list of distinct codes, an em size and a
 * lookup by code. A glyph file is read whole into fileGlyphs_, while a font stays open in face_
 * and its glyphs are extracted on request; whether face_ is set decides which way glyph() goes.
 */
#include "glyph_version.h"

#include "code_arguments.h"
#include "glyph_file.h"

#include <algorithm>

namespace review {

namespace {

const char* readProblem(suite::ReadStatus status) {
    switch (status) {
    case suite::ReadStatus::Missing:
        return "no such file";
    case suite::ReadStatus::Unreadable:
        return "cannot read";
    case suite::ReadStatus::Malformed:
        return "not a well-formed glyph file";
    case suite::ReadStatus::Ok:
        break;
    }
    return "";
}

bool byCode(const suite::Glyph& a, const suite::Glyph& b) { return a.code < b.code; }

}  // namespace

GlyphVersion GlyphVersion::of(suite::GlyphSet set) {
    GlyphVersion version;
    // A code held by several glyphs is the first one's, as in a font made of the file.
    std::stable_sort(set.glyphs.begin(), set.glyphs.end(), byCode);
    for (suite::Glyph& glyph : set.glyphs) {
        // The stable sort keeps file order among equal codes, so comparing with the last code kept
        // is enough: 41, 42, 41 sorts to 41, 41, 42 and the later 41 is dropped.
        if (!version.codes_.empty() && version.codes_.back() == glyph.code) continue;
        version.codes_.push_back(glyph.code);
        version.fileGlyphs_.push_back(std::move(glyph));
    }
    version.unitsPerEm_ = set.unitsPerEm;
    return version;
}

std::optional<GlyphVersion> GlyphVersion::open(const std::filesystem::path& file, long faceIndex, std::string& error) {
    // The extension alone chooses the reader; faceIndex plays no part for a glyph file.
    if (glyph_maker::formatOfExtension(file)) {
        suite::ReadResult read = suite::readGlyphFile(file);
        if (read.status != suite::ReadStatus::Ok) {
            error = std::string(readProblem(read.status)) + ": " + file.string();
            return std::nullopt;
        }
        return of(std::move(read.set));
    }
    GlyphVersion version;
    version.face_ = glyph_maker::FontFace::open(file, faceIndex, error);
    if (!version.face_) return std::nullopt;
    // Refused here because differingPixels divides by the em.
    if (version.face_->unitsPerEm() == 0) {
        error = "the font has no em size: " + file.string();
        return std::nullopt;
    }
    version.codes_ = version.face_->mappedCodes();
    // compareVersions walks two code lists side by side and needs them ascending without
    // duplicates.
    std::sort(version.codes_.begin(), version.codes_.end());
    version.codes_.erase(std::unique(version.codes_.begin(), version.codes_.end()), version.codes_.end());
    version.unitsPerEm_ = version.face_->unitsPerEm();
    return version;
}

// As with extract, nullopt means success and a string is the reason for failure.
std::optional<std::string> GlyphVersion::glyph(uint32_t code, suite::Glyph& glyph) const {
    if (face_) return face_->extract({code, code}, glyph_maker::kDefaultTolerance, glyph);
    const suite::Glyph key{code, 0, {}};
    const auto found = std::lower_bound(fileGlyphs_.begin(), fileGlyphs_.end(), key, byCode);
    // lower_bound stops at the first code not below the one sought, which may be a greater one, so
    // the code itself is checked as well.
    if (found == fileGlyphs_.end() || found->code != code) return "the file has no glyph for the code";
    glyph = *found;
    return std::nullopt;
}

}  // namespace review
