/*
 * Loads, queries and frees libraries by handle, and finds the directory of the running executable.
 * A failed load or lookup is reported here and comes back as null, which the lookup and the close
 * both accept as a handle.
 */
#include <windows.h>

#include "platform/module.h"
#include "platform/win32/failed_win32_call.h"
#include "platform/win32/wide_text.h"

namespace {

std::u16string ModulePath(HMODULE module) {
  // Grows past MAX_PATH: a cut path would name the wrong file.
  std::u16string path(MAX_PATH, u'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(path.size());
    const DWORD length = GetModuleFileNameW(module, WideBuffer(path), size);
    if (length == 0) return {};
    // A cut path returns the full buffer size, so only a smaller length is complete: 259
    // characters fit at once, 260 need the doubled buffer.
    if (length < size) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

ModuleHandle OpenLibraryModule(const std::u16string& path) {
  HMODULE module = LoadLibraryW(Wide(path));
  if (module == nullptr) ReportWin32Failure("LoadLibraryW", 0, path);
  return module;
}

void CloseLibraryModule(ModuleHandle module) {
  if (module != nullptr) FreeLibrary(static_cast<HMODULE>(module));
}

void* LibraryFunction(ModuleHandle module, const char* name) {
  if (module == nullptr) return nullptr;
  auto* function = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
  if (function == nullptr) {
    // Read before ModulePath runs, as its own Win32 call may change the code.
    const DWORD error = GetLastError();
    ReportWin32Error("GetProcAddress", 0,
                     AsciiToWide(name) + u", " + ModulePath(static_cast<HMODULE>(module)), error);
  }
  return function;
}

std::u16string ApplicationDirectory() {
  const std::u16string path = ModulePath(nullptr);
  // Keeps the trailing backslash: C:\app\host.exe gives C:\app\. Without a backslash npos + 1
  // wraps to 0 and the result is empty.
  return path.substr(0, path.rfind(u'\\') + 1);
}
