#include "entry/printer_state.h"

namespace {

struct StatusBit {
  std::uint32_t bit;
  ResultCode code;
};

// Alphabetical by Windows name (PRINTER_STATUS_BUSY ... _WARMING_UP).
constexpr StatusBit kPrinterStatusCodes[] = {
    {0x00000200, 69}, {0x00400000, 70}, {0x00000002, 71}, {0x00008000, 72}, {0x00000100, 73},
    {0x00000020, 74}, {0x00040000, 75}, {0x00001000, 76}, {0x00000080, 77}, {0x00200000, 78},
    {0x00000800, 79}, {0x00080000, 80}, {0x00000008, 81}, {0x00000010, 82}, {0x00000040, 83},
    {0x00000001, 84}, {0x00000004, 85}, {0x01000000, 86}, {0x00000400, 87}, {0x00004000, 88},
    {0x00800000, 89}, {0x00020000, 90}, {0x00100000, 91}, {0x00002000, 92}, {0x00010000, 93},
};

constexpr ResultCode kStatusUnknown = 89;

}  // namespace

const char16_t kSamplePrinterName[] = u"HP LaserJet 700 M712 PCL 6";

ResultCode ResultOfPrinterStatus(std::uint32_t status) {
  if (status == 0) return 0;
  for (const StatusBit& entry : kPrinterStatusCodes)
    if ((status & entry.bit) != 0) return entry.code;
  return kStatusUnknown;
}
