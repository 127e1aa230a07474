// The sfnt reader of the suite's libraries over arbitrary bytes: the first
// face of a font or collection, its family name (GetOTFChineseName) and its
// vertical metrics (a companion's for CreateYSttf). Properties checked: a
// name is never empty; metrics come only with an em in the format's range;
// a font reads the same as the only face of a collection; and its metrics,
// brought to a library's em, come back unchanged from the font built with
// them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "font_writer.h"
#include "fuzz_check.h"
#include "sfnt_reader.h"

namespace {

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset] << 24 | bytes[offset + 1] << 16 |
                                    bytes[offset + 2] << 8 | bytes[offset + 3]);
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A font behind a collection header naming it as its only face, each table
// offset of its directory moved by the header's length; nullopt for bytes
// that hold no single font's directory header, and when a table overlaps the
// directory (whose offsets change).
std::optional<std::vector<std::uint8_t>> AsCollection(const std::vector<std::uint8_t>& font) {
  constexpr std::size_t kHeader = 16;  // 'ttcf', version, face count, first face's offset
  constexpr std::size_t kDirectory = 12;
  constexpr std::size_t kRecord = 16;
  if (font.size() < kDirectory || U32At(font, 0) == 0x74746366) return std::nullopt;
  std::vector<std::uint8_t> collection(kHeader);
  PutU32(collection, 0, 0x74746366);
  PutU32(collection, 4, 0x00010000);
  PutU32(collection, 8, 1);
  PutU32(collection, 12, kHeader);
  collection.insert(collection.end(), font.begin(), font.end());
  const std::size_t tables = font[4] << 8 | font[5];
  const std::size_t directoryEnd = kDirectory + tables * kRecord;
  for (std::size_t i = 0; i < tables && kDirectory + (i + 1) * kRecord <= font.size(); ++i) {
    const std::size_t field = kHeader + kDirectory + i * kRecord + 8;
    const std::uint32_t offset = U32At(collection, field);
    if (offset < directoryEnd || offset > UINT32_MAX - kHeader) return std::nullopt;
    PutU32(collection, field, static_cast<std::uint32_t>(offset + kHeader));
  }
  return collection;
}

struct FaceReading {
  bool parsed = false;
  std::optional<std::u16string> name;
  std::optional<suite::VerticalMetrics> metrics;
  std::uint16_t em = 0;
};

FaceReading Read(const std::vector<std::uint8_t>& bytes) {
  FaceReading reading;
  const std::optional<suite::SfntFace> face = suite::SfntFace::parse(bytes);
  if (!face) return reading;
  reading.parsed = true;
  reading.name = face->chineseFamilyName();
  reading.metrics = face->verticalMetrics(reading.em);
  return reading;
}

bool operator==(const suite::VerticalMetrics& a, const suite::VerticalMetrics& b) {
  return a.ascender == b.ascender && a.descender == b.descender && a.lineGap == b.lineGap;
}

const suite::GlyphSet& Library() {
  static const suite::GlyphSet set = [] {
    suite::GlyphSet library;
    library.unitsPerEm = 2048;
    library.glyphs = {{0x4E00, 2048, {{{0, 0, true}, {1024, 1800, false}, {2048, 0, true}}}}};
    return library;
  }();
  return set;
}

void CheckMetricsBuildInto(const suite::VerticalMetrics& companion, std::uint16_t companionEm) {
  const suite::GlyphSet& library = Library();
  const suite::VerticalMetrics metrics =
      suite::scaleMetrics(companion, companionEm, library.unitsPerEm);
  const suite::FontNames names{u"\u6837\u5F20", u"Sample", u"Sample"};
  const std::optional<std::vector<std::uint8_t>> font = suite::buildFont(library, names, metrics);
  FUZZ_CHECK(font.has_value());
  const std::optional<suite::SfntFace> face = suite::SfntFace::parse(*font);
  FUZZ_CHECK(face.has_value());
  std::uint16_t em = 0;
  const std::optional<suite::VerticalMetrics> built = face->verticalMetrics(em);
  FUZZ_CHECK(built && em == library.unitsPerEm && *built == metrics);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  const FaceReading font = Read(bytes);
  FUZZ_CHECK(!font.name || !font.name->empty());
  if (const std::optional<std::vector<std::uint8_t>> collection = AsCollection(bytes)) {
    const FaceReading face = Read(*collection);
    FUZZ_CHECK(face.parsed == font.parsed && face.name == font.name);
    FUZZ_CHECK(face.metrics.has_value() == font.metrics.has_value());
    FUZZ_CHECK(!font.metrics || (*face.metrics == *font.metrics && face.em == font.em));
  }
  if (!font.metrics) return 0;
  FUZZ_CHECK(font.em >= 16 && font.em <= 16384);
  CheckMetricsBuildInto(*font.metrics, font.em);
  return 0;
}
