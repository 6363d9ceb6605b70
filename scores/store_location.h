// Where the settings store file lives.
#pragma once

#include <functional>
#include <optional>
#include <string>

inline constexpr const char* kSharedStoreFolder = "/var/games/brambleroute";
inline constexpr const char* kStoreFileName = "registry.sqlite";

struct StoreLocationInputs {
    std::optional<std::string> registryVariable;  // BRAMBLEROUTE_REGISTRY
    std::optional<std::string> xdgDataHome;  // XDG_DATA_HOME
    std::optional<std::string> home;  // HOME
    std::string sharedFolder = kSharedStoreFolder;
};

struct StoreLocation {
    std::string filePath;  // empty when no place can be named
    bool shared = false;  // in the machine-wide folder
    std::string folderToCreate;  // the per-user folder, made on first use
};

// Chooses the file: the variable when set and not empty; else the shared
// folder when it exists and the player may write there; else the per-user
// data folder ($XDG_DATA_HOME, or ~/.local/share, then "brambleroute").
StoreLocation ChooseStoreLocation(const StoreLocationInputs& inputs);

// The inputs as this process sees them.
StoreLocationInputs CurrentStoreLocationInputs();

// Creates the per-user folder if needed, or a new shared store file, and
// returns the file to open; empty when there is none. Errors are left to the
// open, which then fails quietly.
std::string PrepareStoreLocation(const StoreLocation& location);

// Creates the shared store file, empty and writable by the group (mode 664,
// whatever the umask), when nothing of that name exists yet. Anything already
// there, a link included, is left as it is. `created`, for tests, runs
// between the creation and the mode change.
void CreateSharedStoreFile(const std::string& filePath, const std::function<void()>& created = {});
