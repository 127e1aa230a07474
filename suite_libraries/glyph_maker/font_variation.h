#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glyph_maker {

// Which instance of a variable font to take: a named one, then axis values
// in design units over it (or over the default instance).
struct Variation {
    std::string instance;                              // a named instance's style name, any case
    std::vector<std::pair<std::string, double>> axes;  // tag, value

    bool empty() const { return instance.empty() && axes.empty(); }
};

// "wght=700,wdth=75": four-character tags and decimal values.
std::optional<std::vector<std::pair<std::string, double>>> parseAxes(const std::string& text);

// Sets the face to the variation; what is wrong (no variable font, an
// instance or axis it does not have, a value off the axis), or nothing.
std::optional<std::string> applyVariation(FT_Library library, FT_Face face, const Variation& variation);

// The named instances of a variable face, "Thin, Bold", and its axes,
// "wght 100 to 900 (default 400)"; empty for other fonts.
std::string instanceNames(FT_Library library, FT_Face face);
std::string axisRanges(FT_Library library, FT_Face face);

}  // namespace glyph_maker
