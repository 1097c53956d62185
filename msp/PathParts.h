#pragma once

#include <string>

namespace msp {

// A path cut after its last "/": the folder with its trailing "/" (empty for
// a bare name) and the name that follows.
struct PathParts {
    std::string folder;
    std::string name;
};

inline PathParts SplitPath(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {{}, path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The folder to list for a PathParts folder: a bare name lies in the working folder.
inline std::string FolderToList(const std::string &folder) { return folder.empty() ? "." : folder; }

}  // namespace msp
