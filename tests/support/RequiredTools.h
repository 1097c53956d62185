#pragma once

// A test that needs a program this machine lacks (a sound server, jackd, ...)
// skips when a developer runs it by hand. Where every tool must be there, in
// CI (CI=true) and under scripts/test (QUORVEL_REQUIRE_ALL=1), it fails
// instead, naming the tool, so that a green run means that every case ran.
// Plain C++: the GoogleTest groups use it without Qt.

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>

namespace required_tools {

inline bool EveryToolRequired()
{
    const char *ci = std::getenv("CI");
    const char *all = std::getenv("QUORVEL_REQUIRE_ALL");
    return (ci && std::string_view(ci) == "true") || (all && std::string_view(all) == "1");
}

inline bool OnPath(const std::string &tool)
{
    const char *path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string folder(rest.substr(0, colon));
        if (::access(((folder.empty() ? "." : folder) + "/" + tool).c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}

// The first of `tools` that is not on PATH; empty when all are.
inline std::string FirstMissing(std::initializer_list<const char *> tools)
{
    for (const char *tool : tools)
        if (!OnPath(tool)) return tool;
    return {};
}

// What a skipped case prints; CTest's SKIP_REGULAR_EXPRESSION looks for "skipped: ".
inline std::string SkipText(const std::string &tool)
{
    return "skipped: " + tool + " is not installed (scripts/install-deps --tests installs it)";
}

inline std::string FailureText(const std::string &tool)
{
    return tool + " is not installed, and CI=true or QUORVEL_REQUIRE_ALL=1 needs every test tool "
                  "(scripts/install-deps --tests installs it)";
}

}  // namespace required_tools

// At the start of a GoogleTest case: REQUIRE_TOOLS_OR_SKIP("jackd");
#define REQUIRE_TOOLS_OR_SKIP(...)                                                   \
    do {                                                                             \
        const std::string missingTool_ = required_tools::FirstMissing({__VA_ARGS__}); \
        if (missingTool_.empty()) break;                                             \
        if (required_tools::EveryToolRequired())                                     \
            FAIL() << required_tools::FailureText(missingTool_);                     \
        GTEST_SKIP() << required_tools::SkipText(missingTool_);                      \
    } while (false)

// At the start of a QtTest slot (in initTestCase, for the whole class):
// QREQUIRE_TOOLS_OR_SKIP("pulseaudio", "parec");
#define QREQUIRE_TOOLS_OR_SKIP(...)                                                  \
    do {                                                                             \
        const std::string missingTool_ = required_tools::FirstMissing({__VA_ARGS__}); \
        if (missingTool_.empty()) break;                                             \
        if (required_tools::EveryToolRequired())                                     \
            QFAIL(required_tools::FailureText(missingTool_).c_str());                \
        QSKIP(required_tools::SkipText(missingTool_).c_str());                       \
    } while (false)
