/*
 * Reads a printer's status word from the platform layer and reduces it to a single result code by
 * scanning a table of bits.
 */
#include "entry/printer_state.h"

#include "output_print_results.h"
#include "platform/printer_status.h"

namespace {

struct StatusBit {
  std::uint32_t bit;
  ResultCode code;
};

// Alphabetical by Windows name (PRINTER_STATUS_BUSY ... _WARMING_UP).
constexpr StatusBit kPrinterStatusCodes[] = {
    {0x00000200, kPrinterBusy},
    {0x00400000, kPrinterDoorOpen},
    {0x00000002, kPrinterError},
    {0x00008000, kPrinterInitializing},
    {0x00000100, kPrinterIoActive},
    {0x00000020, kPrinterManualFeed},
    {0x00040000, kPrinterNoToner},
    {0x00001000, kPrinterNotAvailable},
    {0x00000080, kPrinterOffline},
    {0x00200000, kPrinterOutOfMemory},
    {0x00000800, kPrinterOutputBinFull},
    {0x00080000, kPrinterPagePunt},
    {0x00000008, kPrinterPaperJam},
    {0x00000010, kPrinterPaperOut},
    {0x00000040, kPrinterPaperProblem},
    {0x00000001, kPrinterPaused},
    {0x00000004, kPrinterPendingDeletion},
    {0x01000000, kPrinterPowerSave},
    {0x00000400, kPrinterPrinting},
    {0x00004000, kPrinterProcessing},
    {0x00800000, kPrinterStatusUnknown},
    {0x00020000, kPrinterTonerLow},
    {0x00100000, kPrinterUserIntervention},
    {0x00002000, kPrinterWaiting},
    {0x00010000, kPrinterWarmingUp},
};

}  // namespace

const char16_t kSamplePrinterName[] = u"HP LaserJet 700 M712 PCL 6";

ResultCode ResultOfPrinterStatus(std::uint32_t status) {
  if (status == 0) return 0;
  // The order of the rows decides, not the value of the bits: 0x00400001 gives kPrinterDoorOpen,
  // whose row comes before that of kPrinterPaused. Moving a row changes the answer when several
  // bits are set.
  for (const StatusBit& entry : kPrinterStatusCodes)
    if ((status & entry.bit) != 0) return entry.code;
  // Reached when bits are set but no row has them, such as 0x02000000 alone.
  return kPrinterStatusUnknown;
}

ResultCode QueryPrinterState(const char16_t* printerName) {
  std::uint32_t status = 0;
  // A failed read needs its own code, since the status left at 0 would pass for no condition.
  if (!ReadPrinterStatus(printerName, status)) return kPrinterStateUnreadable;
  return ResultOfPrinterStatus(status);
}
