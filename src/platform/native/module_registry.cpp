#include "platform/native/module_registry.h"

#include "platform/module.h"

namespace {

std::map<std::u16string, ModuleFunctions>& Registry() {
  static std::map<std::u16string, ModuleFunctions> registry;
  return registry;
}

}  // namespace

void RegisterModule(const std::u16string& fileName, ModuleFunctions functions) {
  Registry()[fileName] = std::move(functions);
}

void UnregisterModule(const std::u16string& fileName) { Registry().erase(fileName); }

ModuleHandle OpenLibraryModule(const std::u16string& path) {
  const auto found = Registry().find(path.substr(path.rfind(u'\\') + 1));
  return found == Registry().end() ? nullptr : new ModuleFunctions(found->second);
}

void CloseLibraryModule(ModuleHandle module) { delete static_cast<ModuleFunctions*>(module); }

void* LibraryFunction(ModuleHandle module, const char* name) {
  if (module == nullptr) return nullptr;
  const ModuleFunctions& functions = *static_cast<ModuleFunctions*>(module);
  const auto found = functions.find(name);
  return found == functions.end() ? nullptr : found->second;
}

// Where the in-memory machine keeps the host program.
std::u16string ApplicationDirectory() { return u"C:\\Suite\\"; }
