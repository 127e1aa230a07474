#include "job/sheet_printing.h"

#include "job/time_stamp.h"
#include "output_print_results.h"
#include "platform/printer_document.h"
#include "sheets/kind_table.h"
#include "sheets/kx_contrast_sample.h"
#include "sheets/kx_multi_contrast_sample.h"

namespace {

// The print range reaches the printer as 16-bit page numbers; the sheet
// still filters with the full values.
ResultCode OpenJobDocument(std::unique_ptr<PrinterDocument>& document, const PrintJob& job,
                           const std::u16string& name) {
  return Printer().openDocument(name, static_cast<std::uint16_t>(job.params.startPage),
                                static_cast<std::uint16_t>(job.params.endPage),
                                job.params.landscapeMode, document);
}

// Draws the prepared sheet into the open document and ends it; a sheet that
// fails is not printed at all (no blank or partial pages) and its code is
// the result. A sheet whose pages all lie before the print range started
// none: ending the document would spool one blank page.
ResultCode DrawAndClose(KX_BaseSample& sheet, PrinterDocument& document, const PrintJob& job,
                        bool lineStarts) {
  sheet.SetSurface(&document.Surface());
  sheet.Prepare(&job.params);
  sheet.SetCodes(job.codes);
  if (lineStarts) sheet.SetSecondCodes(job.lineStartCodes);
  const ResultCode drawn = sheet.Draw();
  if (drawn == 0 && sheet.PageCount() >= job.params.startPage) return document.Close();
  document.Abort();
  return drawn;
}

}  // namespace

ResultCode PrintMultiContrast(const PrintJob& job, const FaceList& faces, std::u16string subtitle,
                              std::u16string title) {
  // Outlives the sheet, which releases its fonts on it.
  std::unique_ptr<PrinterDocument> document;
  KX_MultiContrastSample sheet;
  sheet.SetRefFontNames(faces);
  std::u16string name;
  for (const std::u16string& face : faces) name += face + u"+";
  ResultCode result = OpenJobDocument(document, job, name);
  if (result == 0) {
    sheet.SetTitle(title);
    sheet.SetSubtitle(subtitle);
    result = DrawAndClose(sheet, *document, job, false);
  }
  return result;
}

ResultCode PrintContrast(const PrintJob& job, const FaceList& faces, const std::u16string& name,
                         std::u16string subtitle) {
  std::unique_ptr<PrinterDocument> document;
  KX_ContrastSample sheet;
  sheet.SetRefFontNames(faces);
  ResultCode result = OpenJobDocument(document, job, name);
  if (result == 0) {
    sheet.SetSubtitle(subtitle);
    result = DrawAndClose(sheet, *document, job, false);
  }
  return result;
}

ResultCode PrintSheet(const PrintJob& job, const std::u16string& name) {
  const KindRow* row = FindKind(job.params.sampleType);
  if (row == nullptr) return kUnknownSampleKind;
  std::unique_ptr<PrinterDocument> document;
  std::unique_ptr<KX_BaseSample> sheet = row->create();
  ResultCode result = OpenJobDocument(document, job, name);
  if (result == 0) {
    sheet->SetSubtitle(name + TimeStampText(CurrentTimeStamp()));
    result = DrawAndClose(*sheet, *document, job, true);
  }
  return result;
}
