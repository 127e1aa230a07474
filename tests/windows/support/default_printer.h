#ifndef OUTPUT_PRINT_TESTS_DEFAULT_PRINTER_H
#define OUTPUT_PRINT_TESTS_DEFAULT_PRINTER_H

#include <string>

// Changes the default printer for one test and puts the sample printer back
// as the default when it goes.
class DefaultPrinterChange {
 public:
  // No default printer at all.
  DefaultPrinterChange();
  // A printer of the given name on the PostScript driver whose port runs
  // shellCommand; made the default.
  DefaultPrinterChange(const std::wstring& name, const std::wstring& shellCommand);
  DefaultPrinterChange(const DefaultPrinterChange&) = delete;
  DefaultPrinterChange& operator=(const DefaultPrinterChange&) = delete;
  ~DefaultPrinterChange();

 private:
  std::wstring added_;
};

#endif  // OUTPUT_PRINT_TESTS_DEFAULT_PRINTER_H
