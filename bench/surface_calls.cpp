/*
 * Turns live drawing calls into a list that can be run again on a surface whose handles have other
 * values. Each recorder method appends an entry, forwards the call to the inner surface and, where
 * a handle comes back, notes which entry produced it. Handles passed in later are stored as that
 * entry's index instead of their value. Replay walks the list in order and keeps the new surface's
 * handles under the same indexes, so each reference finds its counterpart.
 */
#include "surface_calls.h"

using Kind = SurfaceCall::Kind;

// The reference points into calls_ and is good until the next Add, which may move the entries.
// Adding before the call is forwarded also makes this entry the last one when Gave runs.
SurfaceCall& CallRecorder::Add(Kind kind) {
  calls_.emplace_back();
  calls_.back().kind = kind;
  return calls_.back();
}

// A zero handle is not noted, so passing zero later is recorded as a foreign handle of 0 and
// replayed as 0. A value seen before is overwritten, so later uses refer to its newest source.
void CallRecorder::Gave(std::uintptr_t handle) {
  if (handle != 0) given_[handle] = calls_.size() - 1;
}

void CallRecorder::Hands(SurfaceCall& call, std::uintptr_t handle) const {
  const auto it = given_.find(handle);
  if (it != given_.end())
    call.handleFrom = it->second;
  else
    call.foreignHandle = handle;
}

std::int32_t CallRecorder::PageWidth() {
  Add(Kind::PageWidth);
  return inner_.PageWidth();
}

std::int32_t CallRecorder::PageHeight() {
  Add(Kind::PageHeight);
  return inner_.PageHeight();
}

std::int32_t CallRecorder::StartPage() {
  Add(Kind::StartPage);
  return inner_.StartPage();
}

std::int32_t CallRecorder::EndPage() {
  Add(Kind::EndPage);
  return inner_.EndPage();
}

SurfaceFont CallRecorder::CreatePointFont(std::int32_t tenthsOfPoint, const std::u16string& face) {
  SurfaceCall& call = Add(Kind::CreatePointFont);
  call.x = tenthsOfPoint;
  call.text = face;
  const SurfaceFont font = inner_.CreatePointFont(tenthsOfPoint, face);
  Gave(font);
  return font;
}

SurfaceFont CallRecorder::CreateHeightFont(std::int32_t height, std::int32_t weight,
                                           std::uint32_t pitchAndFamily,
                                           const std::u16string& face) {
  SurfaceCall& call = Add(Kind::CreateHeightFont);
  call.x = height;
  call.y = weight;
  call.pitchAndFamily = pitchAndFamily;
  call.text = face;
  const SurfaceFont font = inner_.CreateHeightFont(height, weight, pitchAndFamily, face);
  Gave(font);
  return font;
}

// Hands must run before Gave: if the surface returns the very font passed in, the entry would
// otherwise name itself as the source. For example, call 0 creates font 0x50 and call 1 selects
// it, getting 0x10 back. Call 1 then stores handleFrom 0, and a later UseFont(0x10) stores
// handleFrom 1, so restoring the earlier font replays too.
SurfaceFont CallRecorder::UseFont(SurfaceFont font) {
  Hands(Add(Kind::UseFont), font);
  const SurfaceFont before = inner_.UseFont(font);
  Gave(before);
  return before;
}

void CallRecorder::ReleaseFont(SurfaceFont font) {
  Hands(Add(Kind::ReleaseFont), font);
  inner_.ReleaseFont(font);
}

SurfacePen CallRecorder::CreateDottedPen() {
  Add(Kind::CreateDottedPen);
  const SurfacePen pen = inner_.CreateDottedPen();
  Gave(pen);
  return pen;
}

SurfacePen CallRecorder::UsePen(SurfacePen pen) {
  Hands(Add(Kind::UsePen), pen);
  const SurfacePen before = inner_.UsePen(pen);
  Gave(before);
  return before;
}

void CallRecorder::ReleasePen(SurfacePen pen) {
  Hands(Add(Kind::ReleasePen), pen);
  inner_.ReleasePen(pen);
}

// The text is copied by count because the caller's buffer need not outlive the call. The length
// must not be negative, as the cast would turn it into a huge size.
SurfaceSize CallRecorder::MeasureText(const char16_t* text, std::int32_t length) {
  Add(Kind::MeasureText).text.assign(text, static_cast<std::size_t>(length));
  return inner_.MeasureText(text, length);
}

std::int32_t CallRecorder::SetBackgroundMode(std::int32_t mode) {
  Add(Kind::SetBackgroundMode).x = mode;
  return inner_.SetBackgroundMode(mode);
}

void CallRecorder::PutText(std::int32_t x, std::int32_t y, const char16_t* text,
                           std::int32_t length) {
  SurfaceCall& call = Add(Kind::PutText);
  call.x = x;
  call.y = y;
  call.text.assign(text, static_cast<std::size_t>(length));
  inner_.PutText(x, y, text, length);
}

void CallRecorder::PutTextClipped(std::int32_t x, std::int32_t y, const SurfaceRect& clip,
                                  const char16_t* text, std::int32_t length) {
  SurfaceCall& call = Add(Kind::PutTextClipped);
  call.x = x;
  call.y = y;
  call.clip = clip;
  call.text.assign(text, static_cast<std::size_t>(length));
  inner_.PutTextClipped(x, y, clip, text, length);
}

void CallRecorder::MoveTo(std::int32_t x, std::int32_t y) {
  SurfaceCall& call = Add(Kind::MoveTo);
  call.x = x;
  call.y = y;
  inner_.MoveTo(x, y);
}

void CallRecorder::LineTo(std::int32_t x, std::int32_t y) {
  SurfaceCall& call = Add(Kind::LineTo);
  call.x = x;
  call.y = y;
  inner_.LineTo(x, y);
}

void Replay(const std::vector<SurfaceCall>& calls, DrawingSurface& surface) {
  // One slot per call, so a recorded index works directly. Calls that give no handle leave their
  // slot at 0.
  std::vector<std::uintptr_t> given(calls.size(), 0);
  // A foreign handle is passed on with its recorded value, so it has to mean the same on this
  // surface.
  const auto handed = [&given](const SurfaceCall& call) {
    return call.handleFrom == SurfaceCall::kNoHandle ? call.foreignHandle : given[call.handleFrom];
  };
  const auto length = [](const SurfaceCall& call) {
    return static_cast<std::int32_t>(call.text.size());
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const SurfaceCall& call = calls[i];
    switch (call.kind) {
      // The result is dropped: later coordinates were fixed during recording and do not adapt to a
      // page of another size.
      case Kind::PageWidth:
        surface.PageWidth();
        break;
      case Kind::PageHeight:
        surface.PageHeight();
        break;
      case Kind::StartPage:
        surface.StartPage();
        break;
      case Kind::EndPage:
        surface.EndPage();
        break;
      case Kind::CreatePointFont:
        given[i] = surface.CreatePointFont(call.x, call.text);
        break;
      case Kind::CreateHeightFont:
        given[i] = surface.CreateHeightFont(call.x, call.y, call.pitchAndFamily, call.text);
        break;
      case Kind::UseFont:
        // The argument is looked up before slot i is filled, and it refers to an earlier call,
        // whose slot is already set.
        given[i] = surface.UseFont(handed(call));
        break;
      case Kind::ReleaseFont:
        surface.ReleaseFont(handed(call));
        break;
      case Kind::CreateDottedPen:
        given[i] = surface.CreateDottedPen();
        break;
      case Kind::UsePen:
        given[i] = surface.UsePen(handed(call));
        break;
      case Kind::ReleasePen:
        surface.ReleasePen(handed(call));
        break;
      case Kind::MeasureText:
        surface.MeasureText(call.text.data(), length(call));
        break;
      case Kind::SetBackgroundMode:
        // A mode is a plain number, so the recorded value is used even where the caller had got it
        // from an earlier SetBackgroundMode.
        surface.SetBackgroundMode(call.x);
        break;
      case Kind::PutText:
        surface.PutText(call.x, call.y, call.text.data(), length(call));
        break;
      case Kind::PutTextClipped:
        surface.PutTextClipped(call.x, call.y, call.clip, call.text.data(), length(call));
        break;
      case Kind::MoveTo:
        surface.MoveTo(call.x, call.y);
        break;
      case Kind::LineTo:
        surface.LineTo(call.x, call.y);
        break;
    }
  }
}
