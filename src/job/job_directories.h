#ifndef OUTPUT_PRINT_JOB_JOB_DIRECTORIES_H
#define OUTPUT_PRINT_JOB_JOB_DIRECTORIES_H

#include <string>

// The fixed directories of every job, each ending with a backslash, and the
// staging journal beside the temporary directory, outside it so that an
// emptied temporary directory is empty.
struct JobDirectories {
  std::u16string input = u"E:\\Ftp\\PrintFile\\";
  std::u16string libraryFileStaging = u"E:\\PrinterTmp\\";
  std::u16string fontStaging = u"E:\\PrinterTmp\\";
  std::u16string journal = u"E:\\PrinterTmp.journal";
};

// The process-wide directories; tests may point them at other folders.
JobDirectories& Directories();

#endif  // OUTPUT_PRINT_JOB_JOB_DIRECTORIES_H
