/*
 * Picks the files a job builds fonts from by three independent tests, so the list may be empty,
 * and the order in which they are appended is the build order.
 */
#include "vocabulary/font_build_order.h"

#include "output_print.h"
#include "vocabulary/file_kinds.h"

bool MergesPrintFiles(std::int32_t kind, bool merge) { return merge && kind != MultiContrast; }

std::vector<std::string> FontBuildOrder(const JobFontFiles& files) {
  std::vector<std::string> order;
  // The empty name is ruled out before KindOfFile is asked about it.
  if (!files.refFile.empty() && !IsFontFile(KindOfFile(files.refFile)))
    order.push_back(files.refFile);
  if (files.kind == Contrast)
    order.insert(order.end(), files.refExFiles.begin(), files.refExFiles.end());
  if (!MergesPrintFiles(files.kind, files.merge))
    order.insert(order.end(), files.printFiles.begin(), files.printFiles.end());
  return order;
}
