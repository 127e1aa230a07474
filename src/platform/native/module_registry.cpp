#include "platform/native/module_registry.h"

#include "platform/ascii_text.h"
#include "platform/diagnostics.h"
#include "platform/module.h"

namespace {

// An opened library: the path it was opened by and its functions then.
struct OpenedModule {
  std::u16string path;
  ModuleFunctions functions;
};

std::map<std::u16string, ModuleFunctions>& Registry() {
  static std::map<std::u16string, ModuleFunctions> registry;
  return registry;
}

}  // namespace

void RegisterModule(const std::u16string& fileName, ModuleFunctions functions) {
  Registry()[fileName] = std::move(functions);
}

void UnregisterModule(const std::u16string& fileName) { Registry().erase(fileName); }

// Failures are reported as the Win32 layer reports them, without the
// system's error code.
ModuleHandle OpenLibraryModule(const std::u16string& path) {
  const auto found = Registry().find(path.substr(path.rfind(u'\\') + 1));
  if (found != Registry().end()) return new OpenedModule{path, found->second};
  ReportFailedCall({"LoadLibraryW", 0, path});
  return nullptr;
}

void CloseLibraryModule(ModuleHandle module) { delete static_cast<OpenedModule*>(module); }

void* LibraryFunction(ModuleHandle module, const char* name) {
  if (module == nullptr) return nullptr;
  const OpenedModule& opened = *static_cast<OpenedModule*>(module);
  const auto found = opened.functions.find(name);
  if (found != opened.functions.end()) return found->second;
  ReportFailedCall({"GetProcAddress", 0, AsciiToWide(name) + u", " + opened.path});
  return nullptr;
}

// Where the in-memory machine keeps the host program.
std::u16string ApplicationDirectory() { return u"C:\\Suite\\"; }
