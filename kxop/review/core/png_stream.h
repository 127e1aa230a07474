#ifndef OUTPUT_PRINT_KXOP_REVIEW_CORE_PNG_STREAM_H
#define OUTPUT_PRINT_KXOP_REVIEW_CORE_PNG_STREAM_H

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

// An RGB PNG file written row by row, so that a tall picture never has to
// be whole in memory.
class PngStream {
 public:
  // Opens the file and writes the header; Ok() says whether that worked.
  PngStream(const std::filesystem::path& path, uint32_t width, uint32_t height);
  ~PngStream();
  PngStream(const PngStream&) = delete;
  PngStream& operator=(const PngStream&) = delete;

  bool Ok() const { return !failed_; }
  // `rows` rows of width * 3 bytes each, red, green, blue.
  bool Write(const uint8_t* rgb, uint32_t rows);
  // Ends the file after all `height` rows; false when anything failed.
  bool Finish();

 private:
  FILE* file_ = nullptr;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  uint32_t width_ = 0;
  uint32_t rowsLeft_ = 0;
  bool failed_ = false;
  bool finished_ = false;
};

#endif  // OUTPUT_PRINT_KXOP_REVIEW_CORE_PNG_STREAM_H
