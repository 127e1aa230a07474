/*
 * Writes a PDF through cairo, with a bookmark for each added document and, under it, one for each
 * of its pages. Add passes the pages to DrawPage, which scales printer units to points, and
 * pageCount_ runs on across documents so that the bookmarks reach the right page. Drawing errors
 * are not reported as they happen: cairo holds them in the context or surface until Finish reads
 * them. After Finish, Add does nothing. The destructor calls Finish as well but drops its message,
 * so a caller who wants the outcome must call it first.
 */
#include "platform/pdf/pdf_book.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cstdio>

#include "platform/pdf/printable_area.h"
#include "platform/pdf/utf8_text.h"

namespace {

// A printer's pen of width 1 is one device unit wide; PS_DOT as Wine's
// PostScript driver dashes it.
constexpr double kLineWidth = 1.0;
constexpr double kDot[] = {20.0, 20.0};

// cairo takes only Unicode characters for a glyph's text and stops drawing
// the whole document at anything else, so a surrogate, a noncharacter
// (U+FDD0-FDEF, U+xFFFE, U+xFFFF) or a code beyond U+10FFFF, which a sheet
// still draws in the font's glyph for it, reads as U+FFFD.
std::uint32_t TextCode(std::uint32_t code) {
  // The last test masks the low 16 bits, so it catches the final two codes of each plane: 0x1FFFE
  // and 0x1FFFF both give 0xFFFE.
  const bool character = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) &&
                         (code < 0xFDD0 || code > 0xFDEF) && (code & 0xFFFE) != 0xFFFE;
  return character ? code : 0xFFFD;
}

void DrawText(cairo_t* cr, const PdfText& text) {
  cairo_font_face_t* face = text.face->CairoFace();
  if (face == nullptr) return;
  if (text.clip) {
    // cairo can only narrow a clip, so the save and the restore at the end confine it to this
    // text.
    cairo_save(cr);
    cairo_rectangle(cr, text.clip->left, text.clip->top, text.clip->right - text.clip->left,
                    text.clip->bottom - text.clip->top);
    cairo_clip(cr);
  }
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, text.size.ppem);
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  std::string utf8;
  for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
    // Offsets count from the start of the text. Both offsets and codes need an entry for each
    // glyph, as the loop indexes them by glyph.
    glyphs.push_back(
        {text.glyphs[i], text.x + text.offsets[i], static_cast<double>(text.baseline)});
    const std::size_t before = utf8.size();
    AppendUtf8(utf8, TextCode(text.codes[i]));
    // A cluster ties the bytes of one character to one glyph, which lets a reader copy the text:
    // U+4E2D adds 3 bytes and gives {3, 1}. cairo rejects clusters that do not add up to all the
    // bytes and glyphs.
    clusters.push_back({static_cast<int>(utf8.size() - before), 1});
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
  if (text.clip) cairo_restore(cr);
}

void DrawLine(cairo_t* cr, const PdfLine& line) {
  // A count of 0 turns dashes off, so a solid line does not inherit them from a dotted one before
  // it.
  cairo_set_dash(cr, kDot, line.dotted ? 2 : 0, 0.0);
  cairo_move_to(cr, line.x1, line.y1);
  cairo_line_to(cr, line.x2, line.y2);
  cairo_stroke(cr);
}

std::string Hex(std::uint32_t code) {
  char text[16];
  // At least four digits: 0x41 gives 0041, 0x1F600 gives 1F600.
  std::snprintf(text, sizeof text, "%04X", code);
  return text;
}

}  // namespace

// Gives the lowest and highest code among the page's single-character texts in private fonts.
// E003, E001 and E005 give E001-E005, whether or not the codes between are present; one code alone
// gives just E001, and none gives an empty string.
std::string PageCodeRange(const PdfPage& page) {
  std::uint32_t first = 0, last = 0;
  bool any = false;
  for (const PdfMark& mark : page.marks) {
    const auto* text = std::get_if<PdfText>(&mark);
    if (text == nullptr || text->codes.size() != 1 || !text->face->IsPrivate()) continue;
    const std::uint32_t code = text->codes[0];
    // The first code found sets both ends, so the initial zeros never count as a minimum.
    first = any ? std::min(first, code) : code;
    last = any ? std::max(last, code) : code;
    any = true;
  }
  if (!any) return {};
  return first == last ? Hex(first) : Hex(first) + "-" + Hex(last);
}

PdfBook::PdfBook(const std::string& path, const std::string& title) {
  const PrintableArea area = A4PrintableArea(false);
  // A portrait size to start with; DrawPage sets the size again for each page.
  surface_ = cairo_pdf_surface_create(path.c_str(), area.paperWidth, area.paperHeight);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "kxop_pdf");
  cr_ = cairo_create(surface_);
  // Outlines at their own size, as a printer's driver sets them.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
}

PdfBook::~PdfBook() {
  // Finish reads the status of cr_ and surface_, so it has to run before they are destroyed.
  Finish();
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void PdfBook::DrawPage(const PdfPage& page, bool landscape) {
  const PrintableArea area = A4PrintableArea(landscape);
  // cairo takes a new page size only before anything is drawn on the page.
  cairo_pdf_surface_set_size(surface_, area.paperWidth, area.paperHeight);
  cairo_save(cr_);
  // The margins are in points, so the translation comes before the scaling. At 600 dpi the scale
  // is 0.12, and a mark at x = 600 lands 72 points, one inch, right of the left margin.
  cairo_translate(cr_, area.left, area.top);
  cairo_scale(cr_, 72.0 / area.dpi, 72.0 / area.dpi);
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_set_line_width(cr_, kLineWidth);
  for (const PdfMark& mark : page.marks) {
    if (const auto* text = std::get_if<PdfText>(&mark))
      DrawText(cr_, *text);
    else
      DrawLine(cr_, std::get<PdfLine>(mark));
  }
  // Drops the translation and scale, which would otherwise build up from page to page.
  cairo_restore(cr_);
  cairo_show_page(cr_);
}

void PdfBook::Add(const std::string& name, const std::vector<PdfPage>& pages, bool landscape) {
  // A document without pages gets no bookmark, as it has no page to point to.
  if (pages.empty() || finished_) return;
  const int first = pageCount_ + 1;
  const int document = cairo_pdf_surface_add_outline(surface_, CAIRO_PDF_OUTLINE_ROOT, name.c_str(),
                                                     ("page=" + std::to_string(first)).c_str(),
                                                     cairo_pdf_outline_flags_t{});
  for (std::size_t i = 0; i < pages.size(); ++i) {
    DrawPage(pages[i], landscape);
    ++pageCount_;
    const std::string codes = PageCodeRange(pages[i]);
    // The label counts within the document, the link across the book: after a document of three
    // pages, the next one's "page 1" links to page=4.
    const std::string label = "page " + std::to_string(i + 1) + (codes.empty() ? "" : ": " + codes);
    cairo_pdf_surface_add_outline(surface_, document, label.c_str(),
                                  ("page=" + std::to_string(pageCount_)).c_str(),
                                  cairo_pdf_outline_flags_t{});
  }
}

std::string PdfBook::Finish() {
  if (!finished_) {
    finished_ = true;
    // Finishing writes out the rest of the file, so the statuses are read after it. A second call
    // skips this and gives the status again.
    cairo_surface_finish(surface_);
  }
  // A drawing that failed leaves the rest of the document blank: say so.
  cairo_status_t status = cairo_status(cr_);
  // An error of the context takes precedence over one of the surface.
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface_);
  return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
}
