/*
 * Plays the files, profile texts and private fonts of a Windows machine from one in-memory Machine
 * object. Files and profiles are looked up through Key, which resolves a path with FullPath and
 * then upper-cases its ASCII letters, so different spellings of a path reach the same entry.
 * Copying and appending both store through PutMemoryFile. Profile texts have a map of their own,
 * so writing one creates no file that FileExists would see.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "platform/diagnostics.h"
#include "platform/native/memory_machine.h"
#include "platform/system_calls.h"

namespace {

constexpr char16_t kCurrentDirectory[] = u"C:\\";
// Applied on reading only: a longer value is stored whole and cut when it is read.
constexpr std::size_t kProfileTextLimit = 259;

struct StoredFile {
  std::u16string path;  // as it was written
  std::string bytes;
};

struct Machine {
  std::map<std::u16string, StoredFile> files;  // by Key()
  // The file's Key, the section and the key name, the last two upper-cased as well, so ASCII case
  // does not matter in a lookup.
  std::map<std::tuple<std::u16string, std::u16string, std::u16string>, std::u16string> profiles;
  std::vector<std::u16string> privateFonts;  // full paths as registered
};

Machine& TheMachine() {
  static Machine machine;
  return machine;
}

std::u16string UpperAscii(std::u16string text) {
  for (char16_t& c : text)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return text;
}

// Windows drops a component's trailing dots and spaces.
void AppendComponent(std::vector<std::u16string>& components, std::u16string component) {
  // Empty components come from doubled, leading or trailing backslashes.
  if (component.empty() || component == u".") return;
  if (component == u"..") {
    // Nothing is left to drop at the root, so C:\..\a becomes C:\a.
    if (!components.empty()) components.pop_back();
    return;
  }
  // A name of dots and spaces alone, such as "...", is emptied here and then left out.
  while (!component.empty() && (component.back() == u'.' || component.back() == u' '))
    component.pop_back();
  if (!component.empty()) components.push_back(component);
}

// As GetFullPathNameW: the drive root, then the components with "." and
// ".." resolved, keeping a trailing backslash. Device and UNC paths stay.
std::u16string FullPath(const std::u16string& path) {
  if (path.empty()) return {};
  std::u16string rest = path;
  // Slashes are turned before the test for a leading double backslash, so //server/x counts as a
  // UNC path too.
  std::replace(rest.begin(), rest.end(), u'/', u'\\');
  if (rest.compare(0, 2, u"\\\\") == 0) return rest;
  std::u16string root = kCurrentDirectory;
  // A drive letter replaces the default root, and what follows it is taken from that drive's root:
  // D:a/../b.txt gives D:\b.txt.
  if (rest.size() >= 2 && rest[1] == u':') {
    root = rest.substr(0, 2) + u"\\";
    rest.erase(0, 2);
  }
  std::vector<std::u16string> components;
  std::size_t start = 0;
  for (std::size_t end; (end = rest.find(u'\\', start)) != std::u16string::npos; start = end + 1)
    AppendComponent(components, rest.substr(start, end - start));
  AppendComponent(components, rest.substr(start));
  std::u16string full = root;
  for (const std::u16string& component : components) full += component + u"\\";
  // The loop ends each component with a backslash, so the last one goes unless the path had it.
  // Testing components first leaves a bare root as it is and keeps back() from being called on an
  // empty rest, as for "D:".
  if (!components.empty() && rest.back() != u'\\') full.pop_back();
  return full;
}

std::u16string Key(const std::u16string& path) { return UpperAscii(FullPath(path)); }

bool FileExists(const std::u16string& path) { return TheMachine().files.count(Key(path)) != 0; }

// Reported as the Win32 layer reports the call, without the system's error code.
bool Failed(const char* call, std::int64_t value, const std::u16string& concerned) {
  ReportFailedCall({call, value, concerned});
  return false;
}

bool RemoveFile(const std::u16string& path) { return TheMachine().files.erase(Key(path)) != 0; }

bool CopyFileReplacing(const std::u16string& from, const std::u16string& to) {
  const auto found = TheMachine().files.find(Key(from));
  if (found == TheMachine().files.end()) return Failed("CopyFileW", 0, from + u", " + to);
  // The bytes are copied into the argument before the map changes, so a file can be copied onto
  // itself.
  PutMemoryFile(to, found->second.bytes);
  return true;
}

bool ReadWholeFile(const std::u16string& path, std::string& bytes) {
  const auto found = TheMachine().files.find(Key(path));
  // On failure bytes keeps what the caller had in it.
  if (found == TheMachine().files.end()) return Failed("CreateFileW", -1, path);
  bytes = found->second.bytes;
  return true;
}

bool AppendToFile(const std::u16string& path, const std::string& bytes) {
  const auto found = TheMachine().files.find(Key(path));
  // A missing file counts as empty, so appending creates it.
  PutMemoryFile(path,
                (found == TheMachine().files.end() ? std::string() : found->second.bytes) + bytes);
  return true;
}

bool WriteProfileText(const std::u16string& file, const std::u16string& section,
                      const std::u16string& key, const std::u16string& value) {
  TheMachine().profiles[{Key(file), UpperAscii(section), UpperAscii(key)}] = value;
  return true;
}

std::u16string ReadProfileText(const std::u16string& file, const std::u16string& section,
                               const std::u16string& key) {
  const auto found = TheMachine().profiles.find({Key(file), UpperAscii(section), UpperAscii(key)});
  // A missing entry reads the same as one stored empty.
  if (found == TheMachine().profiles.end()) return {};
  return found->second.substr(0, kProfileTextLimit);
}

// As AddFontResourceExW, only an existing file registers.
bool AddPrivateFont(const std::u16string& path) {
  if (!FileExists(path)) return Failed("AddFontResourceExW", 0, path);
  TheMachine().privateFonts.push_back(FullPath(path));
  return true;
}

bool RemovePrivateFont(const std::u16string& path) {
  std::vector<std::u16string>& fonts = TheMachine().privateFonts;
  // Registrations keep the letter case of their full path, so upper-casing one gives the same form
  // as Key. Finding none returns false without a report, unlike AddPrivateFont.
  const auto found = std::find_if(fonts.begin(), fonts.end(), [&](const std::u16string& font) {
    return UpperAscii(font) == Key(path);
  });
  if (found == fonts.end()) return false;
  // Erases a single registration: a font added twice stays registered until it is removed twice.
  fonts.erase(found);
  return true;
}

}  // namespace

void PutMemoryFile(const std::u16string& path, std::string bytes) {
  // Replacing a file also replaces its stored spelling, which MemoryFilesIn shows.
  TheMachine().files[Key(path)] = {path, std::move(bytes)};
}

std::vector<std::u16string> MemoryFilesIn(const std::u16string& directory) {
  const std::u16string prefix = Key(directory);
  std::vector<std::u16string> names;
  for (const auto& [key, file] : TheMachine().files) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    // Another backslash after the prefix means that the file lies in a subdirectory.
    if (key.find(u'\\', prefix.size()) != std::u16string::npos) continue;
    // Key and FullPath differ only in letter case, so the prefix length fits both, and the name
    // keeps the case it was written with.
    names.push_back(FullPath(file.path).substr(prefix.size()));
  }
  return names;
}

std::vector<std::u16string> RegisteredPrivateFonts() { return TheMachine().privateFonts; }

// The table behind System() is separate, so a function replaced there stays replaced.
void ClearMemoryMachine() { TheMachine() = Machine(); }

SystemCalls& System() {
  static SystemCalls calls = {FileExists,     RemoveFile,       CopyFileReplacing, ReadWholeFile,
                              AppendToFile,   FullPath,         WriteProfileText,  ReadProfileText,
                              AddPrivateFont, RemovePrivateFont};
  return calls;
}
