#include "store_location.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool IsAbsolute(const std::optional<std::string>& path)
{
    return path && !path->empty() && path->front() == '/';
}

bool IsWritableFolder(const std::string& folder)
{
    struct stat info { };
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

StoreLocation ChooseStoreLocation(const StoreLocationInputs& inputs)
{
    // An empty variable counts as unset: SQLite would take "" for a
    // throw-away temporary database and the table would silently vanish.
    if (inputs.registryVariable && !inputs.registryVariable->empty())
        return {*inputs.registryVariable, false, {}};
    if (!inputs.sharedFolder.empty() && IsWritableFolder(inputs.sharedFolder))
        return {inputs.sharedFolder + "/" + kStoreFileName, true, {}};

    std::string dataHome;
    // A relative XDG_DATA_HOME is invalid and is ignored, as the XDG rules say.
    if (IsAbsolute(inputs.xdgDataHome))
        dataHome = *inputs.xdgDataHome;
    else if (IsAbsolute(inputs.home))
        dataHome = *inputs.home + "/.local/share";
    else
        return {};
    const std::string folder = dataHome + "/brambleroute";
    return {folder + "/" + kStoreFileName, false, folder};
}

StoreLocationInputs CurrentStoreLocationInputs()
{
    StoreLocationInputs inputs;
    inputs.registryVariable = Variable("BRAMBLEROUTE_REGISTRY");
    inputs.xdgDataHome = Variable("XDG_DATA_HOME");
    inputs.home = Variable("HOME");
    return inputs;
}

std::string PrepareStoreLocation(const StoreLocation& location)
{
    if (!location.folderToCreate.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(location.folderToCreate, ignored);
    }
    return location.filePath;
}

void ShareStoreFileWithGroup(const std::string& filePath)
{
    struct stat info { };
    if (stat(filePath.c_str(), &info) != 0 || info.st_uid != geteuid()) return;
    // SQLite gives its journal the mode of the store file, so this covers both.
    const mode_t wanted = (info.st_mode & 07777) | S_IRGRP | S_IWGRP;
    if (wanted != (info.st_mode & 07777)) chmod(filePath.c_str(), wanted);
}
