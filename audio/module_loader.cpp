/*
 * Locates a module beside the running program, loads it and looks up its entry; a failed load is
 * reported in the returned ModuleEntry.
 */
#include "audio/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

namespace audio {

std::string ProgramFolder()
{
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path short without an error, so a full buffer counts as failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

std::string ModulePath(const std::string& chosen, const char* name) { return chosen.empty() ? ProgramFolder() + name : chosen; }

ModuleEntry LoadModuleEntry(const std::string& path, const char* entryName)
{
    ModuleEntry result;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!module) {
        const char* reason = dlerror();
        result.error = reason ? reason : path;
        return result;
    }
    result.loaded = true;
    // A missing entry leaves address null with loaded true and error empty.
    result.address = dlsym(module, entryName);
    return result;
}

}  // namespace audio
