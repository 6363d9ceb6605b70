#include "scores/store_location.h"

#include <fcntl.h>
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
    if (location.shared) CreateSharedStoreFile(location.filePath);
    return location.filePath;
}

void CreateSharedStoreFile(const std::string& filePath, const std::function<void()>& created)
{
    // Only a file made here and now is changed, through its own descriptor:
    // a file or link that is there already, whoever put it there, is left alone.
    const int fd = open(filePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0664);
    if (fd < 0) return;
    if (created) created();
    // The player's umask would take the group's write away; SQLite gives its
    // journal the mode of the store file, so this covers both.
    fchmod(fd, 0664);
    close(fd);
}
