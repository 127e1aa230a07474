#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace suite {

// Big-endian writer, the byte order of sfnt fonts and of our glyph files.
class ByteWriter {
public:
    void u8(uint8_t value) { bytes_.push_back(value); }
    void u16(uint16_t value);
    void u32(uint32_t value);
    void i16(int16_t value) { u16(static_cast<uint16_t>(value)); }
    void tag(std::string_view fourChars);
    void append(const std::vector<uint8_t>& more);
    void padTo4();
    void patchU32(size_t offset, uint32_t value);

    size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

// Bounds-checked big-endian reader: a read past the end sets failed() and
// yields 0, so parsers check once at the end instead of after every field.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    int16_t i16() { return static_cast<int16_t>(u16()); }
    void skip(size_t count);
    void seek(size_t offset);

    size_t offset() const { return offset_; }
    size_t remaining() const { return failed_ ? 0 : size_ - offset_; }
    bool failed() const { return failed_; }
    bool atEnd() const { return !failed_ && offset_ == size_; }

private:
    bool take(size_t count);

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
    bool failed_ = false;
};

}  // namespace suite
