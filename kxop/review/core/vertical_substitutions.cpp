/*
 * Follows the table's chain of offsets from features to lookups to subtables to coverage, and
 * collects glyph pairs in one map. VerticalLookups picks the lookups, the main function walks
 * their subtables and unwraps extensions, and AddSingle pairs covered glyphs with their
 * substitutes. Entries are added with emplace, which leaves an existing one alone, so the order of
 * the walk decides which substitute a glyph gets.
 */
#include "vertical_substitutions.h"

#include <algorithm>
#include <set>

#include "byte_io.h"

namespace {

constexpr uint16_t kSingleSubstitution = 1;
constexpr uint16_t kExtension = 7;

// A reader at offset from the table's start; failed when it lies outside.
suite::ByteReader At(const std::vector<uint8_t>& table, size_t offset) {
  suite::ByteReader reader(table);
  reader.seek(offset);
  return reader;
}

// Glyph numbers run to 65535: a longer coverage repeats glyphs.
constexpr size_t kMostCovered = 65536;

// The glyphs a coverage table lists, in coverage order.
std::vector<uint16_t> CoveredGlyphs(const std::vector<uint8_t>& table, size_t offset) {
  suite::ByteReader reader = At(table, offset);
  std::vector<uint16_t> glyphs;
  const uint16_t format = reader.u16();
  const uint16_t count = reader.u16();
  // An unknown format matches neither branch and so yields no glyphs.
  for (uint16_t i = 0; i < count && !reader.failed() && glyphs.size() < kMostCovered; ++i) {
    if (format == 1) {
      glyphs.push_back(reader.u16());
    } else if (format == 2) {
      const uint16_t first = reader.u16();
      const uint16_t last = reader.u16();
      reader.u16();  // the coverage index of first: the ranges come in order
      // The counter is wider than a glyph number because last can be 65535, where a 16-bit counter
      // would wrap to 0 and not end the loop by itself.
      for (uint32_t glyph = first; glyph <= last && glyphs.size() < kMostCovered; ++glyph)
        glyphs.push_back(static_cast<uint16_t>(glyph));
    }
  }
  // A coverage table cut short counts as empty, not as the part that was read.
  if (reader.failed()) glyphs.clear();
  return glyphs;
}

// One single substitution subtable into substitutes, where a glyph has none yet.
void AddSingle(const std::vector<uint8_t>& table, size_t offset,
               std::map<uint16_t, uint16_t>& substitutes) {
  suite::ByteReader reader = At(table, offset);
  const uint16_t format = reader.u16();
  // The coverage offset counts from the start of this subtable. Reading it also moves the reader
  // on to the delta or the count.
  const std::vector<uint16_t> glyphs = CoveredGlyphs(table, offset + reader.u16());
  if (format == 1) {
    const int16_t delta = reader.i16();
    if (reader.failed()) return;
    // The sum wraps modulo 65536: glyph 65530 with delta 10 becomes 4.
    for (const uint16_t glyph : glyphs)
      substitutes.emplace(glyph, static_cast<uint16_t>(glyph + delta));
  } else if (format == 2) {
    const uint16_t count = reader.u16();
    // The i-th substitute belongs to the i-th covered glyph, so the shorter list sets the end.
    // Pairs read before a cut stay in the map.
    for (uint16_t i = 0; i < count && i < glyphs.size(); ++i) {
      const uint16_t substitute = reader.u16();
      if (reader.failed()) return;
      substitutes.emplace(glyphs[i], substitute);
    }
  }
}

// The lookups the vert and vrt2 features name, ascending.
std::set<uint16_t> VerticalLookups(const std::vector<uint8_t>& table, size_t featureList) {
  // A set visits a lookup once even if both features or several scripts name it, and in lookup
  // order, not feature order.
  std::set<uint16_t> lookups;
  suite::ByteReader reader = At(table, featureList);
  const uint16_t count = reader.u16();
  for (uint16_t i = 0; i < count && !reader.failed(); ++i) {
    const uint32_t tag = reader.u32();
    const uint16_t offset = reader.u16();
    if (reader.failed() || (tag != 0x76657274 && tag != 0x76727432)) continue;  // vert, vrt2
    // Feature offsets count from the start of the feature list.
    suite::ByteReader feature = At(table, featureList + offset);
    feature.u16();  // feature parameters
    const uint16_t indices = feature.u16();
    for (uint16_t j = 0; j < indices; ++j) {
      const uint16_t lookup = feature.u16();
      if (feature.failed()) break;
      lookups.insert(lookup);
    }
  }
  return lookups;
}

}  // namespace

std::map<uint16_t, uint16_t> VerticalSubstitutions(const std::vector<uint8_t>& gsub) {
  std::map<uint16_t, uint16_t> substitutes;
  suite::ByteReader header(gsub);
  const uint16_t major = header.u16();
  header.u16();  // minor version
  header.u16();  // script list: every script's features are taken
  const uint16_t featureList = header.u16();
  const uint16_t lookupList = header.u16();
  if (header.failed() || major != 1) return substitutes;
  suite::ByteReader lookups = At(gsub, lookupList);
  const uint16_t lookupCount = lookups.u16();
  std::vector<uint16_t> lookupOffsets;
  for (uint16_t i = 0; i < lookupCount && !lookups.failed(); ++i)
    lookupOffsets.push_back(lookups.u16());
  if (lookups.failed()) return substitutes;
  for (const uint16_t index : VerticalLookups(gsub, featureList)) {
    // A feature may name a lookup that the list does not have; the others still count.
    if (index >= lookupOffsets.size()) continue;
    const size_t lookup = size_t{lookupList} + lookupOffsets[index];
    suite::ByteReader reader = At(gsub, lookup);
    const uint16_t type = reader.u16();
    reader.u16();  // flags: marks are no vertical alternates
    const uint16_t subtables = reader.u16();
    for (uint16_t i = 0; i < subtables && !reader.failed(); ++i) {
      size_t subtable = lookup + reader.u16();
      if (reader.failed()) break;
      // An extension's 32-bit offset counts from the extension itself, hence the addition: a
      // subtable at 118 with offset 1000 leads to 1118.
      if (type == kExtension) {
        suite::ByteReader extension = At(gsub, subtable);
        const uint16_t format = extension.u16();
        const uint16_t extended = extension.u16();
        const uint32_t offset = extension.u32();
        if (extension.failed() || format != 1 || extended != kSingleSubstitution) continue;
        subtable += offset;
      } else if (type != kSingleSubstitution) {
        // The type belongs to the whole lookup, so its remaining subtables cannot fit either. An
        // unsuitable extension above skips only itself.
        break;
      }
      AddSingle(gsub, subtable, substitutes);
    }
  }
  return substitutes;
}
