#ifndef OUTPUT_PRINT_VOCABULARY_DEFAULT_DIRECTORIES_H
#define OUTPUT_PRINT_VOCABULARY_DEFAULT_DIRECTORIES_H

// The fixed folders of every job, each ending with a backslash: a job names
// files of the input directory, and stages its libraries and fonts in the
// temporary one.
inline constexpr char kInputDirectory[] = "E:\\Ftp\\PrintFile\\";
inline constexpr char kTemporaryDirectory[] = "E:\\PrinterTmp\\";

#endif  // OUTPUT_PRINT_VOCABULARY_DEFAULT_DIRECTORIES_H
