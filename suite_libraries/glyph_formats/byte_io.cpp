/*
 * Composes the larger big-endian reads and writes from the smaller ones in the header.
 */
#include "byte_io.h"

namespace suite {

void ByteWriter::u32(uint32_t value) {
    u16(static_cast<uint16_t>(value >> 16));
    u16(static_cast<uint16_t>(value));
}

void ByteWriter::tag(std::string_view fourChars) {
    // Pads a short tag with spaces and cuts a long one.
    for (size_t i = 0; i < 4; ++i) u8(i < fourChars.size() ? static_cast<uint8_t>(fourChars[i]) : ' ');
}

void ByteWriter::append(const std::vector<uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }

void ByteWriter::padTo4() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
}

void ByteWriter::patchU32(size_t offset, uint32_t value) {
    // Overwrites bytes already written; at() throws if the field reaches past them.
    for (int i = 0; i < 4; ++i) bytes_.at(offset + i) = static_cast<uint8_t>(value >> (24 - 8 * i));
}

uint32_t ByteReader::u32() {
    // Read in its own statement because the operands of | have no fixed order.
    const uint32_t high = u16();
    return high << 16 | u16();
}

void ByteReader::skip(size_t count) {
    if (take(count)) offset_ += count;
}

void ByteReader::seek(size_t offset) {
    // Seeking to the very end is allowed; an earlier failure is never cleared.
    if (failed_ || offset > size_) {
        failed_ = true;
        return;
    }
    offset_ = offset;
}

}  // namespace suite
