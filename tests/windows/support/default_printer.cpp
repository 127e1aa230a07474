/*
 * Swaps the user's default printer for the lifetime of one object. One constructor leaves no
 * default, the other installs a printer and selects it, and the destructor selects the sample
 * printer again before deleting any printer that was added.
 */
#include "default_printer.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

namespace {

constexpr wchar_t kSamplePrinter[] = L"HP LaserJet 700 M712 PCL 6";
// Where Wine keeps the user's default printer.
constexpr wchar_t kWindowsKey[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";

}  // namespace

DefaultPrinterChange::DefaultPrinterChange() {
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kWindowsKey, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  if (key != nullptr) {
    // The result is ignored since the value may be absent already; the query below is the real
    // check.
    RegDeleteValueW(key, L"Device");
    RegCloseKey(key);
  }
  wchar_t name[256];
  DWORD size = 256;
  EXPECT_FALSE(GetDefaultPrinterW(name, &size)) << "a default printer is still set";
}

DefaultPrinterChange::DefaultPrinterChange(const std::wstring& name,
                                           const std::wstring& shellCommand)
    : added_(name) {
  // A leading bar makes Wine pipe the job to a command: "cat > out.ps" becomes the port "|cat >
  // out.ps".
  std::wstring port = L"|" + shellCommand;
  PRINTER_INFO_2W info = {};
  info.pPrinterName = const_cast<wchar_t*>(name.c_str());
  info.pPortName = const_cast<wchar_t*>(port.c_str());
  info.pDriverName = const_cast<wchar_t*>(L"Wine PostScript Driver");
  info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
  info.pDatatype = const_cast<wchar_t*>(L"RAW");
  info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  EXPECT_NE(printer, nullptr) << "AddPrinterW failed: " << GetLastError();
  if (printer != nullptr) ClosePrinter(printer);
  EXPECT_TRUE(SetDefaultPrinterW(name.c_str()));
}

DefaultPrinterChange::~DefaultPrinterChange() {
  // Runs first, so the added printer is no longer the default when it is deleted.
  EXPECT_TRUE(SetDefaultPrinterW(kSamplePrinter));
  if (added_.empty()) return;
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW access = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (OpenPrinterW(const_cast<wchar_t*>(added_.c_str()), &printer, &access)) {
    DeletePrinter(printer);
    ClosePrinter(printer);
  }
}
