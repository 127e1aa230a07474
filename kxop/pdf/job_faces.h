#ifndef OUTPUT_PRINT_KXOP_PDF_JOB_FACES_H
#define OUTPUT_PRINT_KXOP_PDF_JOB_FACES_H

#include <map>
#include <memory>
#include <string>

#include "forge_binding.h"
#include "platform/pdf/face_resolver.h"
#include "platform/pdf/installed_faces.h"

// The faces a job's sheets ask for: first the fonts the job registered for
// the process (the in-memory machine's), by any of their family names, as
// GDI prefers a private font; then the installed ones.
class JobFaces : public FaceResolver {
 public:
  JobFaces(const ForgeBinding& forge, InstalledFaces& installed)
      : forge_(forge), installed_(installed) {}

  std::shared_ptr<PdfFace> Resolve(const std::u16string& face) override;

 private:
  const ForgeBinding& forge_;
  InstalledFaces& installed_;
  std::map<std::u16string, std::shared_ptr<PdfFace>> registered_;  // by path
};

#endif  // OUTPUT_PRINT_KXOP_PDF_JOB_FACES_H
