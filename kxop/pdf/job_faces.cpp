/*
 * Looks a face up among the registered private fonts in their listed order, keeping those it
 * loads, and falls back to the installed faces.
 */
#include "job_faces.h"

#include <algorithm>

#include "platform/native/memory_machine.h"
#include "platform/system_calls.h"

std::shared_ptr<PdfFace> JobFaces::Resolve(const std::u16string& face) {
  for (const std::u16string& path : RegisteredPrivateFonts()) {
    // An entry left null by a failed load is tried again on the next call.
    std::shared_ptr<PdfFace>& loaded = registered_[path];
    std::string bytes;
    if (loaded == nullptr && System().readFile(path, bytes))
      loaded = PdfFace::FromBytes(std::move(bytes), forge_.RealCodesOf(path));
    if (loaded == nullptr) continue;
    const auto& names = loaded->FamilyNames();
    if (std::find(names.begin(), names.end(), face) != names.end()) return loaded;
  }
  return installed_.Resolve(face);
}
