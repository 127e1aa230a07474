/*
 * Each call is passed to the wrapped surface with its arguments unchanged, its answer is handed
 * back as it came, and a line about it goes into lines_. Calls that answer something are logged
 * after forwarding, since the line holds the answer; drawing and releasing calls are logged
 * before. Handles appear as names from two tables, one for fonts and one for pens, and selected_
 * carries the current font's name into the text lines.
 */
#include "logging_surface.h"

#include "recording_surface.h"

namespace {

std::string N(std::int32_t value) { return std::to_string(value); }

// Text in quotes, a quote or backslash in it escaped.
std::string Quoted(const char16_t* text, std::int32_t length) {
  // A negative length is logged as empty text; the surface still gets the length as given.
  const std::string utf8 = Utf8(std::u16string(text, length > 0 ? length : 0));
  std::string quoted = "\"";
  for (const char c : utf8) {
    // The text a"b comes out as "a\"b", so a quote in the text can't pass for the closing one.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string LoggingSurface::Names::Made(std::uintptr_t handle) {
  // A failed creation takes no number: a font made, a failure and another font log F1, 0, F2.
  if (handle == 0) return "0";
  // The count never goes back, so when the surface hands out a released handle's value again, the
  // new font still gets a name of its own.
  return made[handle] = prefix + std::to_string(++count);
}

std::string LoggingSurface::Names::Of(std::uintptr_t handle) const {
  if (handle == 0) return "0";
  const auto found = made.find(handle);
  // Released handles end here too, since releasing erases their entry.
  return found == made.end() ? "own" : found->second;
}

std::int32_t LoggingSurface::PageWidth() {
  const std::int32_t width = surface_.PageWidth();
  Log("PageWidth -> " + N(width));
  return width;
}

std::int32_t LoggingSurface::PageHeight() {
  const std::int32_t height = surface_.PageHeight();
  Log("PageHeight -> " + N(height));
  return height;
}

std::int32_t LoggingSurface::StartPage() {
  const std::int32_t result = surface_.StartPage();
  // Only success or failure is logged, as two surfaces may answer with different positive numbers;
  // the caller still gets the number itself.
  Log("StartPage -> " + std::string(result > 0 ? "ok" : "failed"));
  return result;
}

std::int32_t LoggingSurface::EndPage() {
  const std::int32_t result = surface_.EndPage();
  Log("EndPage -> " + std::string(result > 0 ? "ok" : "failed"));
  return result;
}

SurfaceFont LoggingSurface::CreatePointFont(std::int32_t tenthsOfPoint,
                                            const std::u16string& face) {
  const SurfaceFont font = surface_.CreatePointFont(tenthsOfPoint, face);
  // Made registers the font as well as naming it, so it runs once per creation.
  Log("CreatePointFont " + N(tenthsOfPoint) + " " +
      Quoted(face.c_str(), static_cast<std::int32_t>(face.size())) + " -> " + fonts_.Made(font));
  return font;
}

SurfaceFont LoggingSurface::CreateHeightFont(std::int32_t height, std::int32_t weight,
                                             std::uint32_t pitchAndFamily,
                                             const std::u16string& face) {
  const SurfaceFont font = surface_.CreateHeightFont(height, weight, pitchAndFamily, face);
  Log("CreateHeightFont " + N(height) + " weight " + N(weight) + " family " +
      std::to_string(pitchAndFamily) + " " +
      Quoted(face.c_str(), static_cast<std::int32_t>(face.size())) + " -> " + fonts_.Made(font));
  return font;
}

SurfaceFont LoggingSurface::UseFont(SurfaceFont font) {
  const SurfaceFont previous = surface_.UseFont(font);
  const std::string name = fonts_.Of(font);
  Log("UseFont " + name + " -> " + fonts_.Of(previous));
  // An answer of 0 counts as a failed selection, and later text lines keep the earlier font's
  // name.
  if (previous != 0) selected_ = name;
  return previous;
}

void LoggingSurface::ReleaseFont(SurfaceFont font) {
  // The name is looked up before the entry is erased; afterwards it would read "own".
  Log("ReleaseFont " + fonts_.Of(font));
  surface_.ReleaseFont(font);
  fonts_.made.erase(font);
}

SurfacePen LoggingSurface::CreateDottedPen() {
  const SurfacePen pen = surface_.CreateDottedPen();
  Log("CreateDottedPen -> " + pens_.Made(pen));
  return pen;
}

SurfacePen LoggingSurface::UsePen(SurfacePen pen) {
  const SurfacePen previous = surface_.UsePen(pen);
  // No pen name is remembered, because the line drawing records don't mention a pen.
  Log("UsePen " + pens_.Of(pen) + " -> " + pens_.Of(previous));
  return previous;
}

void LoggingSurface::ReleasePen(SurfacePen pen) {
  Log("ReleasePen " + pens_.Of(pen));
  surface_.ReleasePen(pen);
  pens_.made.erase(pen);
}

SurfaceSize LoggingSurface::MeasureText(const char16_t* text, std::int32_t length) {
  const SurfaceSize size = surface_.MeasureText(text, length);
  Log("MeasureText " + selected_ + " " + Quoted(text, length) + " -> " + N(size.cx) + " " +
      N(size.cy));
  return size;
}

std::int32_t LoggingSurface::SetBackgroundMode(std::int32_t mode) {
  const std::int32_t previous = surface_.SetBackgroundMode(mode);
  Log("SetBackgroundMode " + N(mode) + " -> " + N(previous));
  return previous;
}

void LoggingSurface::PutText(std::int32_t x, std::int32_t y, const char16_t* text,
                             std::int32_t length) {
  Log("PutText " + selected_ + " " + N(x) + " " + N(y) + " " + Quoted(text, length));
  surface_.PutText(x, y, text, length);
}

void LoggingSurface::PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip,
                                    const char16_t* text, std::int32_t length) {
  Log("PutTextClipped " + selected_ + " " + N(x) + " " + N(y) + " clip " + N(clip.left) + " " +
      N(clip.top) + " " + N(clip.right) + " " + N(clip.bottom) + " " + Quoted(text, length));
  surface_.PutTextClipped(x, y, clip, text, length);
}

void LoggingSurface::MoveTo(std::int32_t x, std::int32_t y) {
  Log("MoveTo " + N(x) + " " + N(y));
  surface_.MoveTo(x, y);
}

void LoggingSurface::LineTo(std::int32_t x, std::int32_t y) {
  Log("LineTo " + N(x) + " " + N(y));
  surface_.LineTo(x, y);
}
