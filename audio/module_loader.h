#pragma once

#include <string>

namespace audio {

// Our modules (the sound output, the music synthesiser) are loaded one way.
//
// A module lies next to the program (a test may name another path) and
// offers one `extern "C"` entry, `Interface* entry(int version)`: the program
// passes the interface version it was built with, and the module returns
// null when that is not its own, so a stale module is refused. A changed
// interface bumps the version constant in its header; the entry keeps its
// name and its signature.
//
// A module, once loaded, stays loaded for good (RTLD_NODELETE, never
// dlclose'd): it hands out objects whose code lives in it, starts threads and
// registers exit handlers, and none of those may outlive its code. A module
// that turned out unusable stays mapped too; that costs a few pages and keeps
// one rule.

// The folder of the running program's own file, with a trailing slash;
// empty when it cannot be read.
std::string ProgramFolder();

// `chosen` when not empty, else the file `name` in the program's folder.
std::string ModulePath(const std::string& chosen, const char* name);

// What LoadModuleEntry found.
struct ModuleEntry {
    void* address = nullptr;  // null when the module could not be loaded or lacks the entry
    bool loaded = false;
    std::string error;  // dlerror's text when it could not be loaded
};
// Loads the module at `path` (for good) and looks up its entry `entryName`.
ModuleEntry LoadModuleEntry(const std::string& path, const char* entryName);

// Calls the entry with `version`, by the convention above; null when the
// module refused it (or there is no entry).
template <class Interface>
Interface* MakeFromModule(const ModuleEntry& entry, int version)
{
    using Entry = Interface* (*)(int);
    return entry.address ? reinterpret_cast<Entry>(entry.address)(version) : nullptr;
}

}  // namespace audio
