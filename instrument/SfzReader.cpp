/*
 * Turns a parsed SFZ text into one preset. ReadSfz passes LoadText to ParseSfz, then runs a
 * RegionReader over each region, which looks up the region's opcodes as strings and converts them
 * into a Zone. An opcode value that cannot be used does not stop the import: the zone carries the
 * first problem met, and only an error of the text itself yields no instrument. The readers share
 * one map of sample sources, so regions that name the same file hold the same source object.
 */
#include "instrument/SfzReader.h"

#include "instrument/FileKind.h"
#include "instrument/SfzText.h"
#include "instrument/SoundFileSource.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace instrument {

namespace fs = std::filesystem;

namespace {

// The whole text must be the number: as an int "12" is read, while "12.5", "+3", " 12" and the
// empty text give nothing. An unsigned T refuses "-1" as well.
template <class T>
std::optional<T> Number(const std::string &text)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool SameIgnoringCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// `relative` below `folder`; where a part is missing, an entry whose name
// differs only in letter case stands for it, as on the systems SFZ sets come from.
fs::path Resolved(const fs::path &folder, const fs::path &relative)
{
    // The path as written is tried first, so folders are listed only when it does not exist.
    // Errors go into `ec` rather than being thrown.
    std::error_code ec;
    if (fs::exists(folder / relative, ec)) return folder / relative;
    // An absolute path is walked from its own root, and `folder` plays no part in it.
    fs::path at = relative.is_absolute() ? relative.root_path() : folder;
    for (const fs::path &part : relative.relative_path()) {
        fs::path next = at / part;
        // Without a match `next` keeps the name as written, so the result may be a path that does
        // not exist and the caller must test it. For "Samples/kick.wav" a folder "samples" holding
        // "Kick.WAV" gives "samples/Kick.WAV".
        if (!fs::exists(next, ec))
            for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec))
                if (SameIgnoringCase(it->path().filename().string(), part.string())) next = it->path();
        at = next;
    }
    return at;
}

// An SFZ text found as a sample is, read only when it is an ordinary file
// (a FIFO would block, a device never end) of at most `limit` bytes.
SfzSource LoadText(const std::string &path, std::size_t limit)
{
    std::error_code ec;
    // Made absolute first, so the empty folder is not used and each part of the path from the root
    // down may differ in letter case.
    const std::string found = Resolved({}, fs::absolute(path, ec)).string();
    const msp::ReadOnlyFile file(found);
    if (!file.IsOpen()) return {std::nullopt, WhyNotOpen(file, found), {}};
    // The length is compared before any text is read, so a file that is too long costs no memory.
    if (static_cast<std::uint64_t>(file.Length()) > limit)
        return {std::nullopt,
                kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is longer than the %1 bytes left for the instrument's text"),
                          {std::to_string(limit)}),
                {}};
    struct stat st {};
    std::string text;
    // Asked of the open descriptor, not the path, so that the identity is that of the file being
    // read even if the path is changed meanwhile.
    if (::fstat(file.Descriptor(), &st) != 0 || !file.ReadAt(0, static_cast<std::size_t>(file.Length()), text))
        return {std::nullopt, std::strerror(errno), {}};
    // Device and inode are the same for each link or spelling that leads to one file, which lets
    // the parser recognise a file it has already met.
    return {std::move(text), {}, std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino)};
}

// Fills one zone, so a reader serves one Read. It holds only references to the region, folder and
// sources, which must outlive it.
class RegionReader {
public:
    using Sources = std::map<std::string, std::shared_ptr<const SampleSource>>;

    RegionReader(const SfzRegion &region, const fs::path &folder, Sources &sources)
        : region_(region), folder_(folder), sources_(sources)
    {
    }

    Zone Read()
    {
        zone_.where = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "region at %1 line %2"), {region_.file, std::to_string(region_.line)});
        // The order of these calls decides which problem is shown, since only the first is kept: a
        // missing sample comes before a bad key.
        Sample();
        Keys();
        Int("lovel", zone_.loVel, 0, 127);
        Int("hivel", zone_.hiVel, 0, 127);
        int tune = 0, transpose = 0;
        Int("tune", tune, -9600, 9600);
        Int("transpose", transpose, -127, 127);
        // Semitones and cents are joined in one figure: transpose=-2 with tune=30 gives -170.
        zone_.tuneCents = tune + 100 * transpose;
        int keytrack = 100;
        Int("pitch_keytrack", keytrack, -1200, 1200);
        // Only 0 has an effect; another value in range leaves the zone's pitch following the key.
        zone_.fixedPitch = keytrack == 0;
        // The opcode is a gain and the zone holds an attenuation, so the sign turns: volume=-6
        // becomes 6 dB.
        if (const auto volume = Value("volume")) {
            const auto db = Number<double>(*volume);
            if (!db) Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 \"%2\" is no number"), {"volume", *volume}));
            else zone_.attenuationDb = -*db;
        }
        Pan();
        Frames();
        Loop();
        Trigger();
        Int("seq_length", zone_.seqLength, 1, 100);
        Int("seq_position", zone_.seqPosition, 1, 100);
        return zone_;
    }

private:
    // -100 hard left to 100 hard right, as a zone's pan counts it.
    void Pan()
    {
        const auto text = Value("pan");
        if (!text) return;
        const auto pan = Number<double>(*text);
        if (!pan || *pan < -100 || *pan > 100) return Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 \"%2\" is no number from -100 to 100"), {"pan", *text}));
        // Rounded to the nearest whole step, halves away from zero: 12.5 becomes 13 and -12.5
        // becomes -13.
        zone_.pan = static_cast<int>(std::lround(*pan));
    }

    // One lookup is enough, because the parser has already merged the inherited opcodes into the
    // region's map.
    std::optional<std::string> Value(const std::string &opcode) const
    {
        const auto it = region_.opcodes.find(opcode);
        if (it == region_.opcodes.end()) return std::nullopt;
        return it->second;
    }

    void Problem(const kit::Message &text)
    {
        if (zone_.problem.Empty()) zone_.problem = text;
    }

    // `into` is written only when the opcode is present and in range (both ends included).
    // Otherwise it keeps what the caller put there, which therefore serves as the default.
    void Int(const std::string &opcode, int &into, int min, int max)
    {
        const auto text = Value(opcode);
        if (!text) return;
        const auto value = Number<int>(*text);
        if (!value || *value < min || *value > max)
            return Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 \"%2\" is no whole number from %3 to %4"),
                                     {opcode, *text, std::to_string(min), std::to_string(max)}));
        into = *value;
    }

    void Key(const std::string &opcode, int &into)
    {
        const auto text = Value(opcode);
        if (!text) return;
        const auto key = SfzKey(*text);
        if (!key) return Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 \"%2\" is no key"), {opcode, *text}));
        into = *key;
    }

    void Keys()
    {
        // SfzKey gives nothing below 0, so -1 still standing means that no usable "key" was found.
        int key = -1;
        Key("key", key);
        // Must come before the three calls below, which override it one by one: key=60 with
        // pitch_keycenter=48 sounds on key 60 alone, with root 48.
        if (key >= 0) zone_.loKey = zone_.hiKey = zone_.rootKey = key;
        Key("lokey", zone_.loKey);
        Key("hikey", zone_.hiKey);
        Key("pitch_keycenter", zone_.rootKey);
    }

    void Sample()
    {
        const auto name = Value("sample");
        if (!name || name->empty()) return Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it names no sample")));
        zone_.sampleName = *name;
        if ((*name)[0] == '*') return Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its sample \"%1\" is a built-in waveform, not a file"), {*name}));
        // Joined as plain text with no separator added, so default_path may end in the beginning
        // of a file name: "Drums/kick_" and "01.wav" give "Drums/kick_01.wav".
        std::string relative = Value("default_path").value_or("") + *name;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const fs::path path = Resolved(folder_, relative);
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) return Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its sample file \"%1\" is missing"), {relative}));
        // Keyed by the resolved path, so spellings that differ in letter case can meet in one
        // entry. A new entry starts null and is filled just below.
        auto &source = sources_[path.string()];
        if (!source) source = std::make_shared<SoundFileSource>(path.string());
        zone_.sample = source;
    }

    // Gives nothing both for an absent opcode and for an unreadable one; only the latter records a
    // problem.
    std::optional<std::uint64_t> Frame(const std::string &opcode)
    {
        const auto text = Value(opcode);
        if (!text) return std::nullopt;
        const auto value = Number<std::uint64_t>(*text);
        if (!value) Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 \"%2\" is no frame number"), {opcode, *text}));
        return value;
    }

    void Frames()
    {
        // Tested before Frame reads the opcode, as that takes unsigned numbers only and would
        // report -1 as no frame number.
        if (Value("end") == "-1") return Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is switched off (end=-1)")));
        zone_.offset = Frame("offset").value_or(0);
        // SFZ names the last frame played, the zone the one after it: end=999 is stored as 1000.
        // With offset=999 that leaves one frame, with offset=1000 none, which the next line
        // reports.
        if (const auto end = Frame("end")) zone_.end = *end + 1;
        if (zone_.end && *zone_.end <= zone_.offset) Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its end is not after its offset")));
    }

    void Loop()
    {
        const auto mode = Value("loop_mode");
        // Both are read ahead of the mode, so a malformed number is reported even when the mode
        // switches looping off.
        const auto start = Frame("loop_start");
        const auto end = Frame("loop_end");
        if (mode == "no_loop" || mode == "one_shot") return;
        if (mode && mode != "loop_continuous" && mode != "loop_sustain")
            return Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 \"%2\" is unknown"), {"loop_mode", *mode}));
        // The end becomes exclusive here too: loop_start=100 and loop_end=199 give 100 to 200, a
        // loop of 100 frames. If either is absent or unreadable, or the end lies before the start,
        // the loop is left to the sample file.
        if (start && end && *end >= *start) zone_.loop = audio::LoopFrames{*start, *end + 1};
        else zone_.loopFromFile = true;
    }

    void Trigger()
    {
        // A region without the opcode is treated as if it said "attack".
        const std::string trigger = Value("trigger").value_or("attack");
        if (trigger == "attack") zone_.trigger = Trigger::Attack;
        else if (trigger == "release" || trigger == "release_key") zone_.trigger = Trigger::Release;
        else if (trigger == "first") zone_.trigger = Trigger::First;
        else if (trigger == "legato") zone_.trigger = Trigger::Legato;
        else Problem(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 \"%2\" is unknown"), {"trigger", trigger}));
    }

    const SfzRegion &region_;
    const fs::path &folder_;
    Sources &sources_;
    Zone zone_;
};

std::string Listed(const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

ReadResult ReadSfz(const std::string &path)
{
    const SfzText text = ParseSfz(path, LoadText);
    if (!text.error.Empty()) return {std::nullopt, text.error};
    Instrument instrument;
    instrument.name = fs::path(path).stem().string();
    Preset preset{instrument.name, 0, 0, {}};
    const fs::path folder = fs::path(path).parent_path();
    RegionReader::Sources sources;
    // A region with a problem still becomes a zone, so the preset has as many zones as the text
    // has regions, in the same order.
    for (const SfzRegion &region : text.regions) preset.zones.push_back(RegionReader(region, folder, sources).Read());
    instrument.presets.push_back(std::move(preset));
    // What was skipped is told as notes beside the instrument and does not make the import fail.
    if (!text.unknownOpcodes.empty())
        instrument.notes.push_back(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "opcodes not imported: %1"), {Listed(text.unknownOpcodes)}));
    if (!text.ignoredHeaders.empty())
        instrument.notes.push_back(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "headers not imported: %1"), {Listed(text.ignoredHeaders)}));
    if (!text.repeatedIncludes.empty())
        instrument.notes.push_back(kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "files included again, read the first time only: %1"),
                                             {Listed(text.repeatedIncludes)}));
    return {std::move(instrument), {}};
}

}  // namespace instrument
