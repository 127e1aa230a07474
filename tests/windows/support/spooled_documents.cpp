/*
 * Finds the PostScript files that appeared in the spool folder after a SpoolWatch was constructed,
 * by comparing the names there now with the names noted then. Each query lists the folder again
 * and reads every new file afresh, and WaitFor repeats it until enough files are there or the time
 * is up.
 */
#include "spooled_documents.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace {

std::vector<std::wstring> SpoolFiles() {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((SpoolFolder() + L"\\*.ps").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // Current's binary search needs this order, and it is also the order in which documents are
  // returned.
  std::sort(names.begin(), names.end());
  return names;
}

SpooledDocument ReadDocument(const std::wstring& name) {
  SpooledDocument document;
  document.path = SpoolFolder() + L"\\" + name;
  std::ifstream file(document.path.c_str(), std::ios::binary);
  // A file that cannot be opened gives an empty text, no title and 0 pages.
  document.text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  std::istringstream lines(document.text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The prefix is nine characters long, and the first title that is not empty wins. The colon in
    // the page prefix keeps "%%Pages: 3" from counting as a page.
    if (line.rfind("%%Title: ", 0) == 0 && document.title.empty()) document.title = line.substr(9);
    if (line.rfind("%%Page: ", 0) == 0) ++document.pages;
  }
  return document;
}

}  // namespace

std::wstring SpoolFolder() {
  wchar_t value[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(L"OP_SPOOL_DIR_WIN", value, MAX_PATH);
  // For a value that does not fit, the call returns the size it needs, so a length of MAX_PATH or
  // more means that nothing usable was stored.
  if (length == 0 || length >= MAX_PATH) {
    ADD_FAILURE() << "OP_SPOOL_DIR_WIN is not set: run the tests through scripts/wine-run.sh";
    return L"";
  }
  return value;
}

SpoolWatch::SpoolWatch() : before_(SpoolFiles()) {}

std::vector<SpooledDocument> SpoolWatch::Current() const {
  std::vector<SpooledDocument> documents;
  for (const std::wstring& name : SpoolFiles())
    if (!std::binary_search(before_.begin(), before_.end(), name))
      documents.push_back(ReadDocument(name));
  return documents;
}

std::vector<SpooledDocument> SpoolWatch::WaitFor(std::size_t count) const {
  // The port's shell command may still be writing when EndDoc returns.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::vector<SpooledDocument> documents = Current();
  // On timeout the caller gets what was found, possibly fewer than count.
  while (documents.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    documents = Current();
  }
  return documents;
}
