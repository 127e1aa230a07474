#ifndef OUTPUT_PRINT_KXOP_WINDOWS_FONT_WATCH_H
#define OUTPUT_PRINT_KXOP_WINDOWS_FONT_WATCH_H

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>

// Watches the temporary directory while a job runs: every font the job
// builds is staged there until the job ends, so each new .otf or .ttf file
// is one more font built. Reports each on a thread of its own, in the order
// they appear, with their count so far.
class FontWatch {
 public:
  explicit FontWatch(std::function<void(std::size_t built)> onFont);
  FontWatch(const FontWatch&) = delete;
  FontWatch& operator=(const FontWatch&) = delete;
  ~FontWatch();

  // Stops watching; the number of fonts seen.
  std::size_t Stop();

 private:
  void Look();

  std::function<void(std::size_t)> onFont_;
  std::set<std::wstring> seen_;
  std::size_t built_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_FONT_WATCH_H
