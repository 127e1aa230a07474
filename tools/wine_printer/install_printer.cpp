// Installs a printer on Wine's PostScript driver in a Wine prefix and makes
// it the default printer: the sample printer of the tests and of users who
// have none. PPD is a PPD file's path, copied into the printer driver
// directory; PORT is where documents go (Wine: "|command" pipes each one to
// a Unix shell command, "/path" writes a Unix file).
// Usage: install_printer NAME PPD PORT
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kDriver[] = L"Wine PostScript Driver";

// A fresh prefix may lack the driver directory or some of its parents.
void MakeFolders(const std::wstring& folder) {
  for (std::size_t at = folder.find(L'\\', 3); at != std::wstring::npos;
       at = folder.find(L'\\', at + 1))
    CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
}

// Copies the PPD where the driver looks for it; its name there, or nothing.
std::wstring PlacePpd(const std::wstring& path) {
  wchar_t folder[MAX_PATH];
  DWORD size = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder),
                                  sizeof folder, &size)) {
    std::fprintf(stderr, "install_printer: GetPrinterDriverDirectoryW failed (%lu)\n",
                 GetLastError());
    return {};
  }
  MakeFolders(folder);
  const std::wstring name = path.substr(path.find_last_of(L"\\/:") + 1);
  const std::wstring target = std::wstring(folder) + L"\\" + name;
  wchar_t source[MAX_PATH];
  if (GetFullPathNameW(path.c_str(), MAX_PATH, source, nullptr) == 0) source[0] = 0;
  if (lstrcmpiW(source, target.c_str()) != 0 && !CopyFileW(path.c_str(), target.c_str(), FALSE)) {
    std::fwprintf(stderr, L"install_printer: cannot copy %ls into %ls (%lu)\n", path.c_str(),
                  folder, GetLastError());
    return {};
  }
  return name;
}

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
  const std::wstring ppd = PlacePpd(argv[2]);
  if (ppd.empty()) return 1;
  if (!InstallDriver(ppd.c_str())) {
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
