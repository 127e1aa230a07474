/*
 * Turns libpng's jumps into one lasting flag, failed_. The constructor writes the header, Write
 * counts rows down in rowsLeft_, and Finish completes and closes the file once none are left.
 * After failed_ is set, both refuse to go on.
 */
#include "png_stream.h"

// libpng reports errors by longjmp to the setjmp of the call that failed;
// no C++ object with a destructor lives in between.

PngStream::PngStream(const std::filesystem::path& path, uint32_t width, uint32_t height)
    : width_(width), rowsLeft_(height) {
  file_ = std::fopen(path.c_str(), "wb");
  png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png_ != nullptr) info_ = png_create_info_struct(png_);
  if (file_ == nullptr || info_ == nullptr || width == 0 || height == 0) {
    failed_ = true;
    return;
  }
  if (setjmp(png_jmpbuf(png_))) {
    failed_ = true;
    return;
  }
  png_init_io(png_, file_);
  png_set_IHDR(png_, info_, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png_, info_);
}

PngStream::~PngStream() {
  if (png_ != nullptr) png_destroy_write_struct(&png_, info_ != nullptr ? &info_ : nullptr);
  if (file_ != nullptr) std::fclose(file_);
}

bool PngStream::Write(const uint8_t* rgb, uint32_t rows) {
  if (failed_ || rows > rowsLeft_) {
    failed_ = true;
    return false;
  }
  // Set again in each method, since a jump target dies with the function that called setjmp.
  if (setjmp(png_jmpbuf(png_))) {
    failed_ = true;
    return false;
  }
  for (uint32_t row = 0; row < rows; ++row)
    png_write_row(png_, rgb + static_cast<size_t>(row) * width_ * 3);
  rowsLeft_ -= rows;
  return true;
}

bool PngStream::Finish() {
  if (failed_ || finished_ || rowsLeft_ != 0) return false;
  if (setjmp(png_jmpbuf(png_))) {
    failed_ = true;
    return false;
  }
  png_write_end(png_, nullptr);
  finished_ = true;
  // fclose flushes buffered bytes, so a full disk may show only here. Clearing file_ keeps the
  // destructor from closing it twice.
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return closed;
}
