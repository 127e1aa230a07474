#ifndef OUTPUT_PRINT_KXOP_WINDOWS_PNG_WRITER_H
#define OUTPUT_PRINT_KXOP_WINDOWS_PNG_WRITER_H

#include <windows.h>

#include <string>

// Writes bitmaps as PNG with Windows' own encoder (GDI+); one per process.
class PngWriter {
 public:
  PngWriter();
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter();

  bool ready() const { return token_ != 0; }
  bool Write(HBITMAP bitmap, const std::wstring& path) const;

 private:
  ULONG_PTR token_ = 0;
};

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_PNG_WRITER_H
