#ifndef OUTPUT_PRINT_PLATFORM_PDF_INSTALLED_FACES_H
#define OUTPUT_PRINT_PLATFORM_PDF_INSTALLED_FACES_H

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/pdf/face_resolver.h"

// The fonts installed on this machine, found through fontconfig as the Wine
// environment finds them for GDI: a face of the replacement table
// (tools/wine_fonts/font_replacements.tsv) by the family that replaces
// it, any other face by its own name. Faces are loaded once.
class InstalledFaces : public FaceResolver {
 public:
  // warn hears of a face whose family is not installed, so that another
  // stands in: the sheet is then laid out with that font's measurements.
  explicit InstalledFaces(std::function<void(const std::string&)> warn = nullptr);
  InstalledFaces(const InstalledFaces&) = delete;
  InstalledFaces& operator=(const InstalledFaces&) = delete;
  // Lets fontconfig free what it loaded; it loads again when next asked.
  ~InstalledFaces() override;

  std::shared_ptr<PdfFace> Resolve(const std::u16string& face) override;

  // The family the replacement table gives for a face, or the face itself.
  static std::string FamilyFor(const std::u16string& face);

 private:
  std::function<void(const std::string&)> warn_;
  std::map<std::u16string, std::shared_ptr<PdfFace>> loaded_;
};

#endif  // OUTPUT_PRINT_PLATFORM_PDF_INSTALLED_FACES_H
