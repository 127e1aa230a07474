/*
 * Polls the temporary directory from a thread of its own and reports each font file name that was
 * not there at the start, with a running count.
 */
#include "font_watch.h"

#include <chrono>

#include "console_text.h"
#include "host_files.h"
#include "vocabulary/default_directories.h"

namespace {

// A build takes at least a second; a font stays until the job ends.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

std::set<std::wstring> FontsStaged() {
  const std::wstring folder = FromAnsi(kTemporaryDirectory);
  std::set<std::wstring> fonts;
  for (const wchar_t* pattern : {L"*.otf", L"*.ttf"})
    for (const std::wstring& name : FilesMatching(folder, pattern)) fonts.insert(name);
  return fonts;
}

}  // namespace

// seen_ is filled before the thread starts, so fonts already present are not counted. onFont runs
// on the watching thread.
FontWatch::FontWatch(std::function<void(std::size_t)> onFont)
    : onFont_(std::move(onFont)), seen_(FontsStaged()) {
  thread_ = std::thread([this] {
    while (!stop_) {
      Look();
      std::this_thread::sleep_for(kPollInterval);
    }
  });
}

FontWatch::~FontWatch() { Stop(); }

// Joining first makes built_ final before it is read; a second call just returns it again.
std::size_t FontWatch::Stop() {
  if (thread_.joinable()) {
    stop_ = true;
    thread_.join();
  }
  return built_;
}

void FontWatch::Look() {
  for (const std::wstring& name : FontsStaged())
    if (seen_.insert(name).second) onFont_(++built_);
}
