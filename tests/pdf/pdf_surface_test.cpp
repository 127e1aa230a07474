// The native PDF surface: fonts measured as GDI measures them on the printer,
// documents that print only when closed, text a PDF reader finds at its
// real codes and places where the sheet put it.
#include "platform/pdf/pdf_surface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "font_writer.h"
#include "platform/pdf/installed_faces.h"
#include "platform/pdf/pdf_book.h"
#include "platform/pdf/pdf_printer.h"
#include "platform/pdf/printable_area.h"

namespace {

namespace fs = std::filesystem;

// A font of one square glyph at code, named family.
std::string SquareFont(std::uint16_t em, std::int16_t ascender, std::int16_t descender,
                       std::uint16_t advance, std::uint32_t code = 0x4E00,
                       const std::u16string& family = u"Square") {
  suite::GlyphSet set;
  set.unitsPerEm = em;
  set.ascender = ascender;
  set.descender = descender;
  suite::Glyph glyph;
  glyph.code = code;
  glyph.advance = advance;
  const std::int16_t side = static_cast<std::int16_t>(advance * 3 / 4);
  glyph.contours.push_back({{0, 0, true}, {0, side, true}, {side, side, true}, {side, 0, true}});
  set.glyphs.push_back(glyph);
  const auto bytes = suite::buildFont(set, {family, family, u"Square"}, suite::metricsOf(set));
  if (!bytes) ADD_FAILURE() << "the font writer refused the square font";
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Every face name gives the one face.
class OneFace : public FaceResolver {
 public:
  explicit OneFace(std::shared_ptr<PdfFace> face) : face_(std::move(face)) {}
  std::shared_ptr<PdfFace> Resolve(const std::u16string&) override { return face_; }

 private:
  std::shared_ptr<PdfFace> face_;
};

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  if (status != 0)
    ADD_FAILURE() << command << " failed (" << status << "): is poppler-utils installed?";
  return out;
}

struct HeightRow {
  const char* name;
  std::uint16_t em;
  std::int16_t ascender, descender;
  std::uint16_t advance;
  std::int32_t height, weight;     // CreateFontW's
  std::int32_t width, cellHeight;  // GetTextExtentPoint32W's
};

// Negative heights are the em, positive ones the cell of usWinAscent +
// usWinDescent; advances whole units; a fake bold one unit wider.
const HeightRow kHeights[] = {
    {"em equal to the cell", 1000, 880, -120, 1000, -200, 0, 200, 200},
    {"cell taller than the em, em asked", 1000, 1000, -250, 1000, -200, 0, 200, 250},
    {"cell taller than the em, cell asked", 1000, 1000, -250, 1000, 250, 0, 200, 250},
    {"half units rounded", 2048, 1802, -246, 1024, -75, 0, 38, 75},
    {"the 24-point size of a proof", 1000, 880, -120, 1000, -200, 400, 200, 200},
    {"fake bold", 1000, 880, -120, 1000, -200, 700, 201, 200},
};

TEST(PdfSurface, MeasuresFontsAsGdiDoes) {
  for (const HeightRow& row : kHeights) {
    OneFace faces(
        PdfFace::FromBytes(SquareFont(row.em, row.ascender, row.descender, row.advance), {}));
    PdfSurface surface(faces, 4758, 6816);
    surface.UseFont(surface.CreateHeightFont(row.height, row.weight, 0, u"Square"));
    const SurfaceSize size = surface.MeasureText(u"\u4E00\u4E00", 2);
    EXPECT_EQ(size.cx, 2 * row.width) << row.name;
    EXPECT_EQ(size.cy, row.cellHeight) << row.name;
  }
}

TEST(PdfSurface, PointFontsAreSizedForSixHundredDpi) {
  OneFace faces(PdfFace::FromBytes(SquareFont(1000, 880, -120, 1000), {}));
  PdfSurface surface(faces, 4758, 6816);
  surface.UseFont(surface.CreatePointFont(240, u"Square"));  // 24 pt = 1/3 inch
  EXPECT_EQ(surface.MeasureText(u"\u4E00", 1).cx, 200);
  surface.UseFont(surface.CreatePointFont(90, u"Square"));  // 75 units, 1/8 inch
  EXPECT_EQ(surface.MeasureText(u"\u4E00", 1).cy, 75);
}

// GDI measures a text in whole units a glyph; the printer's font sets each
// glyph after the one before at the font's own advance, so that is where
// the PDF puts them: 512 of 1024 units at 75 ppem is 38 to GDI, 37.5 on paper.
TEST(PdfSurface, GlyphsOfATextFollowTheFontsAdvancesTheMeasureIsGdis) {
  OneFace faces(PdfFace::FromBytes(SquareFont(1024, 880, -144, 512), {}));
  PdfSurface surface(faces, 4758, 6816);
  surface.UseFont(surface.CreateHeightFont(-75, 0, 0, u"Square"));
  EXPECT_EQ(surface.MeasureText(u"\u4E00\u4E00\u4E00", 3).cx, 3 * 38);
  surface.StartPage();
  surface.PutText(100, 200, u"\u4E00\u4E00\u4E00", 3);
  ASSERT_EQ(surface.pages().size(), 1u);
  ASSERT_EQ(surface.pages()[0].marks.size(), 1u);
  const PdfText& text = std::get<PdfText>(surface.pages()[0].marks[0]);
  EXPECT_EQ(text.offsets, (std::vector<double>{0.0, 37.5, 75.0}));
  EXPECT_EQ(text.width, 3 * 38);
}

TEST(PrintableArea, IsThePrintersA4LessItsMargins) {
  // What the PostScript driver reports under Wine for the same PPD.
  const PrintableArea portrait = A4PrintableArea(false);
  EXPECT_EQ(portrait.unitsWide, 4758);
  EXPECT_EQ(portrait.unitsHigh, 6816);  // 12 to 830 pt, each edge on the unit below
  EXPECT_EQ(portrait.dpi, 600);
  const PrintableArea landscape = A4PrintableArea(true);
  EXPECT_EQ(landscape.unitsWide, portrait.unitsHigh);
  EXPECT_EQ(landscape.unitsHigh, portrait.unitsWide);
  EXPECT_GT(landscape.paperWidth, landscape.paperHeight);
}

// Each face with a character the sheets set in it; a family that is not
// installed is reported (and fails) before a stand-in is taken.
TEST(InstalledFaces, TheSheetsFacesAreTheFamiliesWineIsGiven) {
  const std::pair<std::u16string, std::uint32_t> kFaces[] = {{u"墨岚砚秀_输出样张_V1.0", 0x4E2D},
                                                             {u"墨岚砚秀扩展B", 0x20000},
                                                             {u"黑体", 0x4E2D},
                                                             {u"宋体", 0x4E2D},
                                                             {u"隶书", 0x4E2D}};
  InstalledFaces installed([](const std::string& warning) { ADD_FAILURE() << warning; });
  for (const auto& [face, code] : kFaces) {
    const std::shared_ptr<PdfFace> found = installed.Resolve(face);
    ASSERT_NE(found, nullptr) << "no font for a sheet face: run scripts/install-deps.sh";
    EXPECT_NE(found->GlyphOf(code), 0u) << found->DisplayName() << " lacks U+" << std::hex << code;
  }
}

class PdfFile : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove(path); }
  std::string path =
      (fs::temp_directory_path() / ("pdf_surface_test_" + std::to_string(::getpid()) + ".pdf"))
          .string();
};

// A job's font carries glyphs at index codes; the PDF must say the real ones,
// and place each glyph's origin where the sheet put the text.
TEST_F(PdfFile, ClosedDocumentsPrintWithRealCodesWhereTheSheetPutThem) {
  OneFace faces(PdfFace::FromBytes(SquareFont(1000, 880, -120, 1000), {0x9F8D}));
  {
    PdfBook book(path, u8"Square 龍 proof");
    PdfPrinter printer(book, faces);
    for (const bool abort : {true, false}) {
      std::unique_ptr<PrinterDocument> document;
      ASSERT_EQ(Printer().openDocument(abort ? u"dropped" : u"kept", 1, 999, false, document), 0);
      DrawingSurface& surface = document->Surface();
      surface.StartPage();
      surface.UseFont(surface.CreatePointFont(240, u"Square"));
      surface.PutText(1000, 2000, abort ? u"\u4E01" : u"\u4E00", 1);
      if (abort)
        document->Abort();
      else
        EXPECT_EQ(document->Close(), 0);
    }
    EXPECT_EQ(book.Finish(), "");
  }
  const std::string info = Output("pdfinfo '" + path + "'");
  EXPECT_NE(info.find(u8"Title:           Square 龍 proof"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  const std::string boxes = Output("pdftotext -bbox '" + path + "' -");
  // x in points: the 12-point margin plus 1000 units at 600 dpi.
  EXPECT_NE(boxes.find(u8"<word xMin=\"132.000000\""), std::string::npos) << boxes;
  EXPECT_NE(boxes.find(u8">龍</word>"), std::string::npos) << boxes;
  std::string raw;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) raw.append(buffer, n);
  std::fclose(file);
  EXPECT_NE(raw.find("(kept)"), std::string::npos) << "no outline entry of the document";
  EXPECT_NE(raw.find("(page 1: 9F8D)"), std::string::npos) << "no outline entry of the page";
  EXPECT_EQ(raw.find("(dropped)"), std::string::npos) << "an aborted document printed";
}

// A sheet draws any code it is given in the font's glyph for it; codes that
// are not characters (a noncharacter, a lone surrogate, one past U+10FFFF)
// must not stop the document, whose later pages still print.
TEST_F(PdfFile, CodesThatAreNoCharactersPrintAndLeaveTheRestWhole) {
  OneFace faces(PdfFace::FromBytes(SquareFont(1000, 880, -120, 1000), {}));
  const std::u16string texts[] = {u"\uFFFF", u"\uFDD0", std::u16string(1, char16_t{0xD800}),
                                  u"\U0010FFFF", u"\u4E00"};
  {
    PdfBook book(path, "codes");
    PdfPrinter printer(book, faces);
    std::unique_ptr<PrinterDocument> document;
    ASSERT_EQ(Printer().openDocument(u"codes", 1, 999, false, document), 0);
    DrawingSurface& surface = document->Surface();
    surface.UseFont(surface.CreatePointFont(240, u"Square"));
    for (const std::u16string& text : texts) {
      surface.StartPage();
      surface.PutText(1000, 2000, text.c_str(), static_cast<std::int32_t>(text.size()));
      surface.EndPage();
    }
    EXPECT_EQ(document->Close(), 0);
    EXPECT_EQ(book.Finish(), "");
  }
  const std::string info = Output("pdfinfo '" + path + "'");
  EXPECT_NE(info.find("Pages:           5\n"), std::string::npos) << info;
  EXPECT_NE(Output("pdftotext -f 5 -l 5 '" + path + "' -").find(u8"一"), std::string::npos);
}

}  // namespace
