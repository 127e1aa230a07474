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
    void u16(uint16_t value) {
        bytes_.push_back(static_cast<uint8_t>(value >> 8));
        bytes_.push_back(static_cast<uint8_t>(value));
    }
    void u32(uint32_t value);
    void i16(int16_t value) { u16(static_cast<uint16_t>(value)); }
    void tag(std::string_view fourChars);
    void append(const std::vector<uint8_t>& more);
    void padTo4();
    void reserve(size_t size) { bytes_.reserve(size); }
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

    // Inline: the glyph readers call these for every coordinate.
    uint8_t u8() { return take(1) ? data_[offset_++] : 0; }
    uint16_t u16() {
        if (!take(2)) return 0;
        const uint16_t value = static_cast<uint16_t>(data_[offset_] << 8 | data_[offset_ + 1]);
        offset_ += 2;
        return value;
    }
    uint32_t u32();
    int16_t i16() { return static_cast<int16_t>(u16()); }
    void skip(size_t count);
    void seek(size_t offset);

    size_t offset() const { return offset_; }
    size_t remaining() const { return failed_ ? 0 : size_ - offset_; }
    bool failed() const { return failed_; }
    bool atEnd() const { return !failed_ && offset_ == size_; }

private:
    bool take(size_t count) {
        if (failed_ || count > size_ - offset_) {
            failed_ = true;
            return false;
        }
        return true;
    }

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
    bool failed_ = false;
};

}  // namespace suite
