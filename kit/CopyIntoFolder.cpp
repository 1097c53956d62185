/*
 * Copies a file into a folder unless its name is already in use there. CopyIntoFolder looks for
 * the exact name first, then for another spelling of it, and copies when neither is found. An
 * exact match is compared by content, which separates a file already present from a different one
 * in the way.
 */
#include "kit/CopyIntoFolder.h"

#include "kit/FileCopy.h"
#include "msp/ShortNames.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace kit {

namespace fs = std::filesystem;

bool SameBytes(const std::string &a, const std::string &b)
{
    std::error_code error;
    // Comparing sizes first spares reading files that cannot match; a size that cannot be read
    // counts as different.
    if (fs::file_size(a, error) != fs::file_size(b, error) || error) return false;
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    if (!first || !second) return false;
    std::array<char, 1 << 16> one{}, two{};
    while (first && second) {
        first.read(one.data(), one.size());
        second.read(two.data(), two.size());
        if (first.gcount() != second.gcount() || !std::equal(one.begin(), one.begin() + first.gcount(), two.begin()))
            return false;
    }
    // Both streams must have stopped at their end; one stopped by a read error proves nothing
    // about the remaining bytes.
    return first.eof() && second.eof();
}

namespace {

// A file in `folder` named `name` but for letter case, or an empty path.
fs::path OtherSpelling(const std::string &folder, const std::string &name)
{
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string other = it->path().filename().string();
        if (other != name && msp::EqualIgnoringCase(other, name)) return it->path();
    }
    return {};
}

}  // namespace

CopyInto CopyIntoFolder(const std::string &file, const std::string &folder)
{
    const fs::path target = fs::path(folder) / fs::path(file).filename();
    std::error_code error;
    if (fs::exists(target, error)) {
        // The equivalence test catches a file copied into the folder it already lies in, without
        // reading it.
        if (fs::equivalent(file, target, error) || SameBytes(file, target.string()))
            return {CopyInto::Outcome::AlreadyThere, target.string(), {}};
        return {CopyInto::Outcome::NameTaken, target.string(), {}};
    }
    if (const fs::path other = OtherSpelling(folder, target.filename().string()); !other.empty())
        return {CopyInto::Outcome::NameTaken, other.string(), {}};
    // An empty string from CopyVerified means success.
    const std::string failure = CopyVerified(file, target.string());
    if (!failure.empty()) return {CopyInto::Outcome::Failed, {}, failure};
    return {CopyInto::Outcome::Copied, target.string(), {}};
}

}  // namespace kit
