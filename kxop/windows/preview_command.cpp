/*
 * Draws a sheet through the DLL's preview export into numbered PNG files. The folder is prepared
 * and cleared of old pages first, then the DLL draws on a surface sized in pixels from paper and
 * resolution. The paths and the summary are printed before the outcome is judged, so they appear
 * for a failed preview too.
 */
#include "preview_command.h"

#include <windows.h>

#include "console_text.h"
#include "host_files.h"
#include "png_writer.h"
#include "raster_preview_surface.h"
#include "vocabulary/sheet_kinds.h"

int RunPreview(const OutputPrint& dll, const KxopCommand& command, const SampleParams& params) {
  auto* preview = dll.Get<decltype(KXOP_Preview)>("KXOP_Preview");
  if (preview == nullptr) {
    Say(L"output_print.dll has no KXOP_Preview");
    return kExitFailed;
  }
  std::wstring folder = FromAnsi(command.outDir);
  // The result is ignored because the folder may exist already; the attributes decide. An empty
  // name fails there, so back() below has a character to read.
  CreateDirectoryW(folder.c_str(), nullptr);
  if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
    Say(L"cannot create " + folder);
    return kExitUsage;
  }
  if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
  const std::wstring prefix = L"page-" + std::to_wstring(command.kind) + L"-";
  // A preview with fewer pages would otherwise leave later pages of an older one. The prefix ends
  // with a dash, so kind 1 removes "page-1-2.png" but not "page-10-2.png".
  for (const std::wstring& stale : FilesMatching(folder, (prefix + L"*.png").c_str()))
    DeleteFileW((folder + stale).c_str());

  PngWriter png;
  if (!png.ready()) {
    Say(L"GDI+ did not start");
    return kExitFailed;
  }
  std::int32_t width = PaperPixels(command.paper.widthMm, command.dpi);
  std::int32_t height = PaperPixels(command.paper.heightMm, command.dpi);
  if (command.landscape) std::swap(width, height);
  RasterPreviewSurface surface(width, height, command.dpi, png, folder + prefix);
  std::int32_t capacity = 0;
  preview(&surface, &params, &capacity);
  // Finish comes before the page paths and counts are read.
  const bool written = surface.Finish();
  for (const std::wstring& path : surface.pagePaths()) WriteText(stdout, path + L"\n");
  WriteText(stdout, L"pages " + std::to_wstring(surface.pagesWritten()) + L" (" +
                        std::to_wstring(width) + L"x" + std::to_wstring(height) +
                        L") column capacity " + std::to_wstring(capacity) + L"\n");
  if (!written) {
    Say(L"a page could not be written as PNG");
    return kExitFailed;
  }
  if (surface.glyphsDrawn() == 0) {
    Warn(L"the " + FromAnsi(FindSheetKind(command.kind)->name) +
         L" preview drew no glyph on any page (is the font size too large for one cell?)");
    return kExitFailed;
  }
  return kExitSuccess;
}
