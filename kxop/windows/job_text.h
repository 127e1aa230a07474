#ifndef OUTPUT_PRINT_KXOP_WINDOWS_JOB_TEXT_H
#define OUTPUT_PRINT_KXOP_WINDOWS_JOB_TEXT_H

#include <string>

struct AnsiText {
  std::string text;
  std::wstring error;  // empty when the text converted
};

// A job description or parameters file in the ANSI code page, as
// KXOP_Printer reads it. Files written as UTF-8 (with or without a
// signature) are converted; anything else is taken to be in the ANSI code
// page already. A UTF-8 text with a character the code page lacks is an
// error that names the text around it (the name or caption it stands in).
AnsiText JobTextInAnsi(const std::string& bytes);

#endif  // OUTPUT_PRINT_KXOP_WINDOWS_JOB_TEXT_H
