/*
 * Gives a test a folder of its own that lives as long as the object: the constructor creates it
 * and the destructor deletes it with its contents.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fixture {

// A fresh folder under the system temp folder, removed again at the end.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brambleroute-test-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so pattern names the real folder only after this
        // call.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temp folder");
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace fixture
