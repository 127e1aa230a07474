/*
 * Stands in for a real surface by keeping fonts, pens, background mode and page counts in memory.
 * Page, pen selection, text and line calls each add a line to calls_; creating or selecting a
 * font, measuring and setting the background mode add none. Their effect shows in the text lines
 * instead, which read the selected font and mode at the moment of drawing.
 */
#include "recording_surface.h"

#include <sstream>

std::string Utf8(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
      // Joins a surrogate pair and steps over its second unit: D840 DC00 gives 0x10000 + (0x40 <<
      // 10) + 0 = 0x20000. A high surrogate at the very end stays as it is and takes three bytes.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+4E00 becomes E4 B8 80.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

RecordingSurface::RecordingSurface(std::int32_t width, std::int32_t height)
    : width_(width), height_(height), metrics_([](const Font& font, const std::u16string& text) {
        // Three units at size 90 measure 270 by 90; a surrogate pair counts as two units.
        return SurfaceSize{font.size * static_cast<std::int32_t>(text.size()), font.size};
      }) {}

std::vector<std::string> RecordingSurface::CallsStartingWith(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls_)
    if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
  return found;
}

// Null for the surface's own font and for erased ones. The pointer holds until that font is
// erased.
const RecordingSurface::Font* RecordingSurface::FontOf(SurfaceFont handle) const {
  auto it = fonts_.find(handle);
  return it == fonts_.end() ? nullptr : &it->second;
}

std::int32_t RecordingSurface::StartPage() {
  calls_.push_back("StartPage");
  // Counting starts at 1, so the default failStart_ of 0 never matches. Just the chosen call
  // fails, and it is recorded all the same.
  return ++startCalls_ == failStart_ ? -1 : 1;
}

std::int32_t RecordingSurface::EndPage() {
  calls_.push_back("EndPage");
  return ++endCalls_ == failEnd_ ? -1 : 1;
}

SurfaceFont RecordingSurface::AddFont(Font font) {
  // Handles count up and are not reused, so a released one can still be recognized in UseFont.
  const SurfaceFont handle = nextFont_++;
  fonts_[handle] = std::move(font);
  return handle;
}

SurfaceFont RecordingSurface::CreatePointFont(std::int32_t tenthsOfPoint,
                                              const std::u16string& face) {
  return AddFont({tenthsOfPoint, 0, face});
}

SurfaceFont RecordingSurface::CreateHeightFont(std::int32_t height, std::int32_t weight,
                                               std::uint32_t, const std::u16string& face) {
  return AddFont({height, weight, face});
}

SurfaceFont RecordingSurface::UseFont(SurfaceFont font) {
  // Both checks are needed: a font released while selected is still in fonts_ but is stale all the
  // same. A stale font is noted and then selected like any other.
  if (font != original_ && (fonts_.count(font) == 0 || releasedFonts_.count(font) != 0))
    staleFontUses_.push_back(font);
  const SurfaceFont previous = selected_;
  selected_ = font;
  return previous;
}

void RecordingSurface::ReleaseFont(SurfaceFont font) {
  // GDI refuses to delete the selected font; so does this surface. Either
  // way the caller has given it up.
  releasedFonts_.insert(font);
  // A font kept here still describes the text drawn with it, and LiveFonts goes on counting it
  // even after another font is selected.
  if (font != selected_) fonts_.erase(font);
}

SurfacePen RecordingSurface::CreateDottedPen() {
  ++livePens_;
  return nextPen_++;
}

SurfacePen RecordingSurface::UsePen(SurfacePen pen) {
  const SurfacePen previous = selectedPen_;
  selectedPen_ = pen;
  calls_.push_back("Pen " + std::to_string(pen));
  return previous;
}

void RecordingSurface::ReleasePen(SurfacePen pen) {
  // A pen released while selected stays counted, so the caller must select another pen first for
  // LivePens to return to zero.
  if (pen != selectedPen_) --livePens_;
}

SurfaceSize RecordingSurface::MeasureText(const char16_t* text, std::int32_t length) {
  const Font* font = FontOf(selected_);
  static const Font kNone = {0, 0, u""};
  // With no known font selected, size 0 is used, which the default metrics turn into 0 by 0.
  return metrics_(font ? *font : kNone, std::u16string(text, static_cast<std::size_t>(length)));
}

std::int32_t RecordingSurface::SetBackgroundMode(std::int32_t mode) {
  const std::int32_t previous = backgroundMode_;
  backgroundMode_ = mode;
  return previous;
}

std::string RecordingSurface::Describe(const char16_t* text, std::int32_t length) const {
  std::ostringstream line;
  const Font* font = FontOf(selected_);
  line << " font=" << (font ? font->size : 0);
  if (showFaces_) line << " face=" << (font ? Utf8(font->face) : "");
  // The quoted text comes last, which Parsed relies on. A full line reads: Text 10,20 font=90 bk=2
  // "A".
  line << " bk=" << backgroundMode_ << " \""
       << Utf8(std::u16string(text, static_cast<std::size_t>(length))) << "\"";
  return line.str();
}

void RecordingSurface::PutText(std::int32_t x, std::int32_t y, const char16_t* text,
                               std::int32_t length) {
  calls_.push_back("Text " + std::to_string(x) + "," + std::to_string(y) + Describe(text, length));
}

void RecordingSurface::PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip,
                                      const char16_t* text, std::int32_t length) {
  // The different first word keeps clipped text out of a search for lines starting with "Text".
  calls_.push_back("Clipped " + std::to_string(x) + "," + std::to_string(y) + " [" +
                   std::to_string(clip.left) + "," + std::to_string(clip.top) + "," +
                   std::to_string(clip.right) + "," + std::to_string(clip.bottom) + "]" +
                   Describe(text, length));
}

void RecordingSurface::MoveTo(std::int32_t x, std::int32_t y) {
  calls_.push_back("MoveTo " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingSurface::LineTo(std::int32_t x, std::int32_t y) {
  calls_.push_back("LineTo " + std::to_string(x) + "," + std::to_string(y));
}
