// The entry point of every DLL of the project (GlyphForge.dll,
// glyph_depot.dll, output_print.dll). They carry the static mingw runtime,
// whose thread layer cannot be unloaded: every load takes a TLS index and a
// record of the loading thread (a thread handle and an event) that nothing
// gives back, and the C++ runtime's emergency exception pool is never freed.
// A host that loads and frees a DLL for every job would lose two handles and
// about 19 KB a job and abort once the TLS indexes run out (about a thousand
// jobs). So the DLL stays loaded from its first load on; later loads and
// frees only count references. For a host this means: the DLL's static
// destructors run when the process ends, not at FreeLibrary, and a new
// version of the DLL takes effect only after the host restarts.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        HMODULE pinned = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                           reinterpret_cast<LPCWSTR>(module), &pinned);
    }
    return TRUE;
}
