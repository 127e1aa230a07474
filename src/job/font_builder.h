#ifndef OUTPUT_PRINT_JOB_FONT_BUILDER_H
#define OUTPUT_PRINT_JOB_FONT_BUILDER_H

#include <cstdint>

#include "platform/module.h"

// The font-building library GlyphForge.dll, loaded for one job. Functions
// are looked up by name at every call; each returns 0 for failure.
class FontBuilder {
 public:
  using GlyphFileToLibraryFile = std::int32_t(const char* glyphFile, const char* libraryFile);
  using RenumberCodes = std::int32_t(const char* libraryFile, std::int32_t firstCode);
  using LibraryFileToFont = std::int32_t(const char* libraryFile, const char* fontFile,
                                         const char* iniFile);
  using CompanionToFont = std::int32_t(const char* companionFile, const char* libraryFile,
                                       const char* fontFile, const char* iniFile);
  using MergeLibraryFiles = std::int32_t(const char* targetFile, const char* otherFile);
  using ChineseName = std::int32_t(const char* fontFile, char* name, std::int32_t size);

  // Nothing loaded: every lookup fails.
  FontBuilder() = default;
  // Takes ownership of a loaded module (or null).
  explicit FontBuilder(ModuleHandle module) : module_(module) {}
  FontBuilder(FontBuilder&& other) noexcept : module_(other.module_) { other.module_ = nullptr; }
  FontBuilder& operator=(FontBuilder&& other) noexcept;
  FontBuilder(const FontBuilder&) = delete;
  FontBuilder& operator=(const FontBuilder&) = delete;
  ~FontBuilder() { CloseLibraryModule(module_); }

  bool IsLoaded() const { return module_ != nullptr; }

  // The named function as Function, or null when it or GlyphForge.dll is missing.
  template <typename Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(LibraryFunction(module_, name));
  }

 private:
  ModuleHandle module_ = nullptr;
};

// GlyphForge.dll from the application directory; not loaded when it fails.
FontBuilder LoadFontBuilder();

#endif  // OUTPUT_PRINT_JOB_FONT_BUILDER_H
