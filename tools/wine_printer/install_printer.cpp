// Installs the virtual sample printer in a Wine prefix: Wine's PostScript
// driver with our PPD, a port that pipes each document to a shell command,
// and makes it the default printer. Usage: install_printer NAME PPD PORT
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kDriver[] = L"Wine PostScript Driver";

bool InstallDriver(const wchar_t* ppd) {
  DRIVER_INFO_3W driver = {};
  driver.cVersion = 3;
  driver.pName = const_cast<wchar_t*>(kDriver);
  driver.pEnvironment = const_cast<wchar_t*>(L"Windows NT x86");
  driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
  driver.pDataFile = const_cast<wchar_t*>(ppd);
  driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
  if (AddPrinterDriverW(nullptr, 3, reinterpret_cast<BYTE*>(&driver))) return true;
  return GetLastError() == ERROR_PRINTER_DRIVER_ALREADY_INSTALLED;
}

bool InstallPrinter(const wchar_t* name, const wchar_t* port) {
  HANDLE existing = nullptr;
  if (OpenPrinterW(const_cast<wchar_t*>(name), &existing, nullptr)) {
    ClosePrinter(existing);
    return true;
  }
  PRINTER_INFO_2W info = {};
  info.pPrinterName = const_cast<wchar_t*>(name);
  info.pPortName = const_cast<wchar_t*>(port);
  info.pDriverName = const_cast<wchar_t*>(kDriver);
  info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
  info.pDatatype = const_cast<wchar_t*>(L"RAW");
  info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  if (printer == nullptr) return false;
  ClosePrinter(printer);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: install_printer NAME PPD PORT\n");
    return 2;
  }
  if (!InstallDriver(argv[2])) {
    std::fprintf(stderr, "install_printer: AddPrinterDriverW failed (%lu)\n", GetLastError());
    return 1;
  }
  if (!InstallPrinter(argv[1], argv[3])) {
    std::fprintf(stderr, "install_printer: AddPrinterW failed (%lu)\n", GetLastError());
    return 1;
  }
  if (!SetDefaultPrinterW(argv[1])) {
    std::fprintf(stderr, "install_printer: SetDefaultPrinterW failed (%lu)\n", GetLastError());
    return 1;
  }
  return 0;
}
