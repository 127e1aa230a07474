// The layout cases drawn on the native PDF surface, with the installed faces
// the replacement table names and the font a job would print:
//   op_layout_log_pdf GLYPH_FILE FONT LOG PDF
// builds FONT from the glyph file at index codes (from U+4E00) as a job
// does, writes the log to LOG and the printed pages, in order, to PDF.
#include <fstream>
#include <iostream>

#include "font_writer.h"
#include "glyph_file.h"
#include "layout_cases.h"
#include "platform/pdf/installed_faces.h"
#include "platform/pdf/pdf_book.h"
#include "platform/pdf/pdf_printer.h"

namespace {

// The built font by its family, every other face as installed.
class LayoutFaces : public FaceResolver {
 public:
  explicit LayoutFaces(std::shared_ptr<PdfFace> built)
      : built_(std::move(built)),
        installed_([](const std::string& warning) { std::cerr << warning << "\n"; }) {}

  std::shared_ptr<PdfFace> Resolve(const std::u16string& face) override {
    return face == kBuiltFace ? built_ : installed_.Resolve(face);
  }

 private:
  std::shared_ptr<PdfFace> built_;
  InstalledFaces installed_;
};

// The glyph file's glyphs at U+4E00 on, as a job renumbers them; null when
// the file cannot be read or the font not be written.
std::shared_ptr<PdfFace> BuildFont(const char* glyphFile, const char* fontFile) {
  suite::ReadResult read = suite::readGlyphFile(glyphFile);
  if (read.status != suite::ReadStatus::Ok) return nullptr;
  std::vector<std::uint32_t> realCodes;
  for (std::size_t i = 0; i < read.set.glyphs.size(); ++i) {
    realCodes.push_back(read.set.glyphs[i].code);
    read.set.glyphs[i].code = 0x4E00 + static_cast<std::uint32_t>(i);
  }
  const auto bytes =
      suite::buildFont(read.set, {kBuiltFace, kBuiltFace, kBuiltFace}, suite::metricsOf(read.set));
  if (!bytes) return nullptr;
  std::ofstream(fontFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()),
             static_cast<std::streamsize>(bytes->size()));
  return PdfFace::FromBytes(std::string(bytes->begin(), bytes->end()), std::move(realCodes));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: op_layout_log_pdf GLYPH_FILE FONT LOG PDF\n";
    return 2;
  }
  std::shared_ptr<PdfFace> built = BuildFont(argv[1], argv[2]);
  if (built == nullptr) {
    std::cerr << "no font built from " << argv[1] << "\n";
    return 1;
  }
  std::ofstream log(argv[3], std::ios::binary);
  LayoutFaces faces(std::move(built));
  PdfBook book(argv[4], "layout");
  bool drawn = false;
  {
    PdfPrinter printer(book, faces);
    drawn = LogLayoutCases(log);
  }
  const std::string failed = book.Finish();
  if (!failed.empty()) std::cerr << failed << "\n";
  log.close();
  if (!drawn || !log) std::cerr << "the cases could not all be drawn and logged\n";
  return drawn && log && failed.empty() ? 0 : 1;
}
