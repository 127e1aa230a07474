#ifndef OUTPUT_PRINT_TESTS_SPOOLED_DOCUMENTS_H
#define OUTPUT_PRINT_TESTS_SPOOLED_DOCUMENTS_H

#include <string>
#include <vector>

// A PostScript document that the virtual printer wrote to the spool folder.
struct SpooledDocument {
  std::wstring path;
  std::string title;  // the %%Title comment, as written
  int pages = 0;      // the number of %%Page comments
  std::string text;   // the whole document
};

// The documents spooled after construction, in printing order.
class SpoolWatch {
 public:
  SpoolWatch();
  // Waits (up to a few seconds) until count new documents are complete.
  std::vector<SpooledDocument> WaitFor(std::size_t count) const;
  // The new documents at this moment, without waiting.
  std::vector<SpooledDocument> Current() const;

 private:
  std::vector<std::wstring> before_;
};

// The Windows path of the spool folder ($OP_SPOOL_DIR_WIN); fails the test
// loudly when the environment does not name it.
std::wstring SpoolFolder();

#endif  // OUTPUT_PRINT_TESTS_SPOOLED_DOCUMENTS_H
