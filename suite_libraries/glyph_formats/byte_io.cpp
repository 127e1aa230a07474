#include "byte_io.h"

namespace suite {

void ByteWriter::u16(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
    bytes_.push_back(static_cast<uint8_t>(value));
}

void ByteWriter::u32(uint32_t value) {
    u16(static_cast<uint16_t>(value >> 16));
    u16(static_cast<uint16_t>(value));
}

void ByteWriter::tag(std::string_view fourChars) {
    for (size_t i = 0; i < 4; ++i) u8(i < fourChars.size() ? static_cast<uint8_t>(fourChars[i]) : ' ');
}

void ByteWriter::append(const std::vector<uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }

void ByteWriter::padTo4() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
}

void ByteWriter::patchU32(size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.at(offset + i) = static_cast<uint8_t>(value >> (24 - 8 * i));
}

bool ByteReader::take(size_t count) {
    if (failed_ || count > size_ - offset_) {
        failed_ = true;
        return false;
    }
    return true;
}

uint8_t ByteReader::u8() {
    if (!take(1)) return 0;
    return data_[offset_++];
}

uint16_t ByteReader::u16() {
    if (!take(2)) return 0;
    const uint16_t value = static_cast<uint16_t>(data_[offset_] << 8 | data_[offset_ + 1]);
    offset_ += 2;
    return value;
}

uint32_t ByteReader::u32() {
    const uint32_t high = u16();
    return high << 16 | u16();
}

void ByteReader::skip(size_t count) {
    if (take(count)) offset_ += count;
}

void ByteReader::seek(size_t offset) {
    if (failed_ || offset > size_) {
        failed_ = true;
        return;
    }
    offset_ = offset;
}

}  // namespace suite
