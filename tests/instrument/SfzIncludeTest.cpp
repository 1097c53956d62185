// What an SFZ file's #include lines can make the import read: only ordinary
// files, within a depth and a number of bytes, each file once; and the
// details of finding and reading the files. Each case runs in a child
// process, so that one that would read for ever fails instead of stopping
// the suite.

#include "ImportFixtures.h"

#include "instrument/SfzText.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

struct IncludeCase {
    const char *name;
    std::function<void(const TempFolder &)> make;  // main.sfz and what it includes; a.wav is there already
    std::string error{};                           // the start of the import's error, or empty
    int key = -1;                                  // else KEY of the one slot written
    std::string reported{};                        // and a text its report holds
};

// A chain of `levels` files: main.sfz includes l1.sfz, which includes l2.sfz
// ..., each `times` times; the last holds one region.
void Chain(const TempFolder &source, int levels, int times)
{
    for (int level = 0; level < levels; ++level) {
        std::string text;
        for (int i = 0; i < times; ++i) text += "#include \"l" + std::to_string(level + 1) + ".sfz\"\n";
        importfixtures::WriteText(source.Path(level == 0 ? "main.sfz" : "l" + std::to_string(level) + ".sfz"), text);
    }
    importfixtures::WriteText(source.Path("l" + std::to_string(levels) + ".sfz"), "<region> sample=a.wav key=64\n");
}

void Main(const TempFolder &source, const std::string &text) { importfixtures::WriteText(source.Path("main.sfz"), text); }

const IncludeCase Cases[] = {
    {"a device", [](const TempFolder &s) { Main(s, "#include \"/dev/zero\"\n"); },
     "/dev/zero cannot be read: it is a device, not a file"},
    {"a FIFO",
     [](const TempFolder &s) {
         Main(s, "#include \"pipe.sfz\"\n");
         ::mkfifo(s.Path("pipe.sfz").c_str(), 0600);
     },
     "pipe.sfz cannot be read: it is a FIFO (a named pipe), not a file"},
    {"a folder",
     [](const TempFolder &s) {
         Main(s, "#include \"sub.sfz\"\n");
         std::filesystem::create_directory(s.Path("sub.sfz"));
     },
     "sub.sfz cannot be read: it is a folder"},
    {"a file longer than the text an instrument may have",
     [](const TempFolder &s) {
         Main(s, "<region> sample=a.wav key=60\n#include \"huge.sfz\"\n");
         std::ofstream(s.Path("huge.sfz")).close();
         std::filesystem::resize_file(s.Path("huge.sfz"), instrument::SfzTextBytes);
     },
     "huge.sfz cannot be read: it is longer than the "},
    {"a chain deeper than the bound", [](const TempFolder &s) { Chain(s, instrument::SfzIncludeDepth + 1, 1); },
     "l33.sfz is included more than 32 levels deep"},
    {"a chain as deep as the bound", [](const TempFolder &s) { Chain(s, instrument::SfzIncludeDepth, 1); }, "", 64},
    {"each file including the next twice, 18 levels", [](const TempFolder &s) { Chain(s, 18, 2); }, "", 64,
     "files included again, read the first time only: l18.sfz, l17.sfz"},
    {"one file reached by two paths is read once",
     [](const TempFolder &s) {
         Main(s, "#include \"inc/r.sfz\"\n#include \"./inc/../inc/r.sfz\"\n#include \"link.sfz\"\n");
         importfixtures::WriteText(s.Path("inc/r.sfz"), "<region> sample=a.wav key=62\n");
         std::filesystem::create_symlink(s.Path("inc/r.sfz"), s.Path("link.sfz"));
     },
     "", 62, "files included again, read the first time only: ./inc/../inc/r.sfz, link.sfz"},
    {"a byte order mark before #define",
     [](const TempFolder &s) { Main(s, "\xEF\xBB\xBF#define $KEY 65\n<region> sample=a.wav key=$KEY\n"); }, "", 65},
    {"an #include in another letter case",
     [](const TempFolder &s) {
         Main(s, "#include \"Inc\\Common.SFZ\"\n");
         importfixtures::WriteText(s.Path("inc/common.sfz"), "\xEF\xBB\xBF<region> sample=a.wav key=66\n");
     },
     "", 66},
};

void PrintTo(const IncludeCase &c, std::ostream *out) { *out << c.name; }

class SfzInclude : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(SfzInclude, ReadsWhatItShouldAndNoMore)
{
    const IncludeCase &c = GetParam();
    TempFolder source, out;
    importfixtures::WriteSource(source.Path("a.wav"));
    c.make(source);
    const std::string outcome = importfixtures::InChild([&] {
        const instrument::KitImport kit = importfixtures::Import(source.Path("main.sfz"), out.Path());
        if (!kit.error.empty()) return "error: " + kit.error;
        std::string text = "key " + std::to_string(kit.record.Pitch[1].Key) + " of " + std::to_string(kit.record.SampleCount);
        for (const std::string &line : kit.report) text += "\n" + line;
        return text;
    });
    if (!c.error.empty()) {
        EXPECT_EQ(outcome.rfind("error: " + c.error, 0), 0u) << outcome;
        EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
        return;
    }
    EXPECT_EQ(outcome.substr(0, outcome.find('\n')), "key " + std::to_string(c.key) + " of 1") << outcome;
    EXPECT_NE(outcome.find(c.reported), std::string::npos) << outcome;
}

INSTANTIATE_TEST_SUITE_P(Cases, SfzInclude, ::testing::ValuesIn(Cases), [](const auto &info) {
    std::string name = info.param.name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
