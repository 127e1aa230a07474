/*
 * Loads the library by its path under the application directory and passes its single ownership on
 * in move assignment.
 */
#include "job/font_builder.h"

FontBuilder& FontBuilder::operator=(FontBuilder&& other) noexcept {
  if (this != &other) {
    CloseLibraryModule(module_);
    module_ = other.module_;
    other.module_ = nullptr;
  }
  return *this;
}

FontBuilder LoadFontBuilder() {
  return FontBuilder(OpenLibraryModule(ApplicationDirectory() + u"GlyphForge.dll"));
}
