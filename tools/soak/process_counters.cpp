/*
 * Measures what the process holds, afresh on each call and with nothing kept in between. The GDI
 * and handle counts ask the system for a total first and count entries themselves when that total
 * is 0; the other figures come from walking, allocating or enumerating.
 */
#include "process_counters.h"

#include <windows.h>
#include <winternl.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);
// GDI handles carry their table index in the low word.
constexpr unsigned kGdiTableSize = 0x10000;

int CountGdiTableEntries() {
  int live = 0;
  // Each bare index is offered as a handle with nothing in its upper bits. Index 0 is left out
  // because it would be the null handle.
  for (unsigned index = 1; index < kGdiTableSize; ++index)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(index))) != 0) ++live;
  return live;
}

int CountSystemHandleEntries() {
  std::vector<unsigned char> buffer(1 << 16);
  NTSTATUS status;
  ULONG needed = 0;
  // The list covers the whole system and can grow between two calls, so the buffer doubles from 64
  // KB until a call fits.
  while ((status = NtQuerySystemInformation(SystemHandleInformation, buffer.data(),
                                            static_cast<ULONG>(buffer.size()), &needed)) ==
         kInfoLengthMismatch)
    buffer.resize(buffer.size() * 2);
  // A failed query gives -1, which no real count can be.
  if (status != 0) return -1;
  const auto* list = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
  const ULONG self = GetCurrentProcessId();
  int mine = 0;
  for (ULONG i = 0; i < list->Count; ++i)
    if (list->Handle[i].OwnerPid == self) ++mine;
  return mine;
}

// A family is reported once for each style and character set, and the set keeps its name once.
// Returning 0 would stop the enumeration.
int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM families) {
  reinterpret_cast<std::set<std::wstring>*>(families)->insert(font->lfFaceName);
  return 1;
}

}  // namespace

int LiveGdiObjects() {
  const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  return reported != 0 ? static_cast<int>(reported) : CountGdiTableEntries();
}

int KernelHandles() {
  DWORD reported = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &reported) && reported != 0)
    return static_cast<int>(reported);
  return CountSystemHandleEntries();
}

std::size_t CommittedPrivateBytes() {
  std::size_t committed = 0;
  MEMORY_BASIC_INFORMATION region;
  const char* address = nullptr;
  // The query fails beyond the last address the process can use, which ends the walk.
  while (VirtualQuery(address, &region, sizeof(region)) == sizeof(region)) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) committed += region.RegionSize;
    const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    // Without an advance, or after a wrap past the top, the loop would never end.
    if (next <= address) break;
    address = next;
  }
  return committed;
}

int FreeTlsSlots() {
  std::vector<DWORD> taken;
  // Until the slots are given back, TlsAlloc fails for every other thread as well.
  for (DWORD index; (index = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(index);
  for (DWORD index : taken) TlsFree(index);
  return static_cast<int>(taken.size());
}

int FontFamilies() {
  std::set<std::wstring> families;
  HDC screen = GetDC(nullptr);
  LOGFONTW any = {};
  // With the face name left empty, this character set makes the enumeration cover all families.
  any.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(screen, &any, AddFamily, reinterpret_cast<LPARAM>(&families), 0);
  ReleaseDC(nullptr, screen);
  return static_cast<int>(families.size());
}
