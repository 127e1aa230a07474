#include <windows.h>

#include "platform/module.h"
#include "platform/win32/wide_text.h"

ModuleHandle OpenLibraryModule(const std::u16string& path) { return LoadLibraryW(Wide(path)); }

void CloseLibraryModule(ModuleHandle module) {
  if (module != nullptr) FreeLibrary(static_cast<HMODULE>(module));
}

void* LibraryFunction(ModuleHandle module, const char* name) {
  if (module == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

std::u16string ApplicationDirectory() {
  // Grows past MAX_PATH: a cut path would name the wrong directory.
  std::u16string path(MAX_PATH, u'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(path.size());
    const DWORD length = GetModuleFileNameW(nullptr, WideBuffer(path), size);
    if (length == 0) return {};
    if (length < size) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.rfind(u'\\') + 1);
}
