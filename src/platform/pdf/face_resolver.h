#ifndef OUTPUT_PRINT_PLATFORM_PDF_FACE_RESOLVER_H
#define OUTPUT_PRINT_PLATFORM_PDF_FACE_RESOLVER_H

#include <memory>
#include <string>

#include "platform/pdf/pdf_face.h"

// What stands behind a face name a sheet asks for, as font matching on the
// printer would pick it.
class FaceResolver {
 public:
  virtual ~FaceResolver() = default;
  // Null only when no font at all can be found.
  virtual std::shared_ptr<PdfFace> Resolve(const std::u16string& face) = 0;
};

#endif  // OUTPUT_PRINT_PLATFORM_PDF_FACE_RESOLVER_H
