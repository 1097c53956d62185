#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unistd.h>

// A folder of its own under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-names-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // The folder's path with a trailing "/", or the path of `name` in it.
    std::string Path(const std::string &name = {}) const { return path_.string() + "/" + name; }

    // Creates one-byte files (a name may start with a subfolder that exists).
    void Touch(std::initializer_list<std::string> names) const
    {
        for (const auto &name : names) std::ofstream(Path(name)).put('x');
    }

private:
    std::filesystem::path path_;
};
