/*
 * Parses axis settings, applies a named instance and axis values to a FreeType face, and describes
 * what a variable face offers. applyVariation sets the instance first and lays the axis values
 * over it, so axes that are not named keep their values. Its error texts lack a subject: the
 * caller puts the font's name in front. FreeType holds the coordinates as 16.16 fixed-point
 * numbers, so values are multiplied or divided by 65536 where they pass between it and this code.
 */
#include "font_variation.h"

#include FT_MULTIPLE_MASTERS_H
#include FT_SFNT_NAMES_H

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>

namespace glyph_maker {

namespace {

// FreeType's description of a variable face, released with it.
using MasterVariation = std::unique_ptr<FT_MM_Var, std::function<void(FT_MM_Var*)>>;

// Null for a face that is not variable or that FreeType cannot describe. The deleter keeps the
// library handle, so the result must be gone before the library is released.
MasterVariation masterVariation(FT_Library library, FT_Face face) {
    FT_MM_Var* variation = nullptr;
    if (!FT_HAS_MULTIPLE_MASTERS(face) || FT_Get_MM_Var(face, &variation) != 0) return {nullptr, nullptr};
    return {variation, [library](FT_MM_Var* v) { FT_Done_MM_Var(library, v); }};
}

// A name of the name table in ASCII (English, Windows or Macintosh), or empty.
std::string sfntName(FT_Face face, FT_UInt nameId) {
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != nameId) continue;
        // Names of these two platforms are stored in UTF-16 with the high byte first; other names
        // are read as one byte a character.
        const bool wide = name.platform_id == 3 || name.platform_id == 0;
        std::string text;
        // In a wide name `at` visits the low bytes 1, 3, 5 and so on, with the high byte just
        // before: 00 42 00 6F gives "Bo".
        for (FT_UInt at = wide ? 1 : 0; at < name.string_len; at += wide ? 2 : 1) {
            if (wide && name.string[at - 1] != 0) break;  // beyond ASCII
            text += static_cast<char>(name.string[at]);
        }
        // A name that starts beyond ASCII leaves text empty, and the search goes on with the next
        // record of the same id.
        if (!text.empty()) return text;
    }
    return {};
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string tagText(FT_ULong tag) {
    std::string text;
    // The first character sits in the highest byte: 0x77676874 gives "wght".
    for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>((tag >> shift) & 0xFF);
    return text;
}

// A stream prints 400 where std::to_string would print 400.000000.
std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

std::optional<std::vector<std::pair<std::string, double>>> parseAxes(const std::string& text) {
    std::vector<std::pair<std::string, double>> axes;
    if (text.empty() || text.back() == ',') return std::nullopt;  // getline drops the last empty item
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        const size_t equals = item.find('=');
        // This also refuses an item without an equals sign, since npos is not 4, so a tag has
        // exactly four characters from here on.
        if (equals != 4) return std::nullopt;
        const std::string value = item.substr(equals + 1);
        char* end = nullptr;
        const double parsed = std::strtod(value.c_str(), &end);
        // strtod must stop at the end of the value, so "700x" is refused.
        if (value.empty() || *end != '\0' || !std::isfinite(parsed)) return std::nullopt;
        axes.emplace_back(item.substr(0, 4), parsed);
    }
    if (axes.empty()) return std::nullopt;
    return axes;
}

std::optional<std::string> applyVariation(FT_Library library, FT_Face face, const Variation& variation) {
    if (variation.empty()) return std::nullopt;
    const MasterVariation master = masterVariation(library, face);
    if (!master) return std::string("is no variable font: --instance and --axis do not apply");
    if (!variation.instance.empty()) {
        FT_UInt chosen = 0;
        // FreeType counts named instances from 1 and keeps 0 for the default, so 0 can mean "not
        // found yet" here. The first matching name wins.
        for (FT_UInt i = 0; i < master->num_namedstyles && chosen == 0; ++i) {
            if (equalsIgnoringCase(sfntName(face, master->namedstyle[i].strid), variation.instance)) chosen = i + 1;
        }
        if (chosen == 0) {
            return "has no instance " + variation.instance + " (instances: " + instanceNames(library, face) + ")";
        }
        if (FT_Set_Named_Instance(face, chosen) != 0) return "cannot take the instance " + variation.instance;
    }
    if (variation.axes.empty()) return std::nullopt;
    std::vector<FT_Fixed> coordinates(master->num_axis);
    // Starts from the coordinates in force, which are those of the instance set above, if any;
    // when they cannot be read, from each axis's default.
    if (FT_Get_Var_Design_Coordinates(face, master->num_axis, coordinates.data()) != 0) {
        for (FT_UInt i = 0; i < master->num_axis; ++i) coordinates[i] = master->axis[i].def;
    }
    for (const auto& [tag, value] : variation.axes) {
        FT_UInt axis = 0;
        while (axis < master->num_axis && tagText(master->axis[axis].tag) != tag) ++axis;
        if (axis == master->num_axis) return "has no axis " + tag + " (axes: " + axisRanges(library, face) + ")";
        const FT_Var_Axis& range = master->axis[axis];
        // 700 becomes 45875200, and the range test compares in the same fixed-point units. Both
        // ends of the range are allowed.
        const FT_Fixed fixed = static_cast<FT_Fixed>(std::lround(value * 65536.0));
        if (fixed < range.minimum || fixed > range.maximum) {
            return "takes " + tag + " from " + number(range.minimum / 65536.0) + " to " +
                   number(range.maximum / 65536.0) + ", not " + number(value);
        }
        // A tag given twice takes its later value.
        coordinates[axis] = fixed;
    }
    // All axes are set in one call after every value has passed, so a refused value changes no
    // axis, though an instance set above stays set.
    if (FT_Set_Var_Design_Coordinates(face, master->num_axis, coordinates.data()) != 0) {
        return std::string("cannot take the axis values");
    }
    return std::nullopt;
}

std::string instanceNames(FT_Library library, FT_Face face) {
    const MasterVariation master = masterVariation(library, face);
    std::string names;
    // Testing master in the condition makes the list empty for a font that is not variable.
    for (FT_UInt i = 0; master && i < master->num_namedstyles; ++i) {
        const std::string name = sfntName(face, master->namedstyle[i].strid);
        if (!name.empty()) names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

std::string axisRanges(FT_Library library, FT_Face face) {
    const MasterVariation master = masterVariation(library, face);
    std::string ranges;
    for (FT_UInt i = 0; master && i < master->num_axis; ++i) {
        const FT_Var_Axis& axis = master->axis[i];
        ranges += (i == 0 ? "" : ", ") + tagText(axis.tag) + " " + number(axis.minimum / 65536.0) + " to " +
                  number(axis.maximum / 65536.0) + " (default " + number(axis.def / 65536.0) + ")";
    }
    return ranges;
}

}  // namespace glyph_maker
