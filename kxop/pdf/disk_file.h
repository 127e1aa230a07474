#ifndef OUTPUT_PRINT_KXOP_PDF_DISK_FILE_H
#define OUTPUT_PRINT_KXOP_PDF_DISK_FILE_H

#include <optional>
#include <string>

// A file on disk, whole, in one read; nullopt when it cannot be read.
std::optional<std::string> ReadDiskFile(const std::string& path);

#endif  // OUTPUT_PRINT_KXOP_PDF_DISK_FILE_H
