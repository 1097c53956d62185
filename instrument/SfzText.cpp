/*
 * Parses SFZ text into regions that each hold a complete map of opcodes. File loads a text,
 * removes its comments and feeds it to Line, which obeys directives and splits the rest into
 * headers and opcodes; an #include goes back into File, so the included lines act where the
 * directive stands. A header chooses the level that the following opcodes are stored in, and
 * levels and defines carry over from line to line and file to file. A region is completed at the
 * next header or at the end of the input, when it takes what it lacks from the levels around it.
 * An error stops the reading and discards the regions.
 */
#include "instrument/SfzText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <set>
#include <string_view>

namespace instrument {

namespace {

// An opcode not listed here is reported as unknown and never reaches a region, so code that is to
// read a new one needs it added here. Names are compared after Canonical, so the older spellings
// are not needed.
constexpr std::array KnownOpcodes{"sample", "lokey", "hikey", "key", "pitch_keycenter", "lovel", "hivel",
                                  "tune", "transpose", "volume", "pan", "offset", "end", "loop_mode", "loop_start",
                                  "loop_end", "pitch_keytrack", "trigger", "seq_length", "seq_position", "default_path"};

// SFZ 1 spellings of opcodes that SFZ 2 renamed.
std::string Canonical(const std::string &opcode)
{
    if (opcode == "loopmode") return "loop_mode";
    if (opcode == "loopstart") return "loop_start";
    if (opcode == "loopend") return "loop_end";
    return opcode;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// The carriage return counts as blank, so lines ending in CR LF lose it when they are trimmed.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Comments out, newlines kept so that line numbers stay right.
std::string WithoutComments(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            // The loop above stops on the newline and the for statement then steps past it, so it
            // is put back here.
            if (i < text.size()) out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t close = text.find("*/", i + 2);
            const std::size_t stop = close == std::string::npos ? text.size() : close + 2;
            out.append(static_cast<std::size_t>(std::count(text.begin() + static_cast<long>(i), text.begin() + static_cast<long>(stop), '\n')), '\n');
            // One short of the stop, because the for statement adds the last step.
            i = stop - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

// True when `line` at `at` holds blanks, then a name, then "=": the start of the next opcode.
bool NextOpcodeAt(const std::string &line, std::size_t at)
{
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t nameStart = at;
    while (at < line.size() && IsNameChar(line[at])) ++at;
    // The "=" must follow the name directly, so "lokey =60" does not count as an opcode.
    return at > nameStart && at < line.size() && line[at] == '=';
}

// True at the last of a run of blanks that the next opcode follows. Only the
// last blank looks ahead, so that a long run of blanks is passed in one go.
bool OpcodeAfterBlanks(const std::string &line, std::size_t at)
{
    return IsBlank(line[at]) && (at + 1 == line.size() || !IsBlank(line[at + 1])) && NextOpcodeAt(line, at);
}

std::string Trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The text between the first two quotes, or the whole text trimmed when it has none.
std::string Unquoted(const std::string &text)
{
    const std::size_t open = text.find('"');
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos) return Trimmed(text);
    return text.substr(open + 1, close - open - 1);
}

// Good for one Run: the result is moved out at its end, and the counters, defines and levels are
// not reset. The loader is held by reference and must outlive the parser.
class Parser {
public:
    Parser(const std::string &path, const SfzLoader &load)
        : load_(load), folder_(std::filesystem::path(path).parent_path())
    {
    }

    SfzText Run(const std::string &path)
    {
        File(path, std::filesystem::path(path).filename().string());
        // No header follows the last region, so it is completed here.
        if (result_.error.Empty()) EndRegion();
        else result_.regions.clear();
        return std::move(result_);
    }

private:
    enum class Level { Control, Global, Master, Group, Region, Other };

    void File(const std::string &path, const std::string &shownName)
    {
        // `including_` holds the files still open above this one and is empty for the first, so 32
        // nested includes pass and the 33rd is refused.
        if (including_.size() > static_cast<std::size_t>(SfzIncludeDepth)) {
            result_.error = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 is included more than %2 levels deep"),
                                      {shownName, std::to_string(SfzIncludeDepth)});
            return;
        }
        // The loader gets what is left of the common budget. It must keep to that limit, or this
        // subtraction would wrap round at the next file.
        SfzSource source = load_(path, SfzTextBytes - bytesRead_);
        if (!source.text) {
            result_.error = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 cannot be read: %2"), {shownName, source.error});
            return;
        }
        // Counted before the checks below, so a file named again uses up budget although its text
        // is dropped.
        bytesRead_ += source.text->size();
        const std::string key =
            source.identity.empty() ? std::filesystem::path(path).lexically_normal().string() : source.identity;
        // Must come before the check for repeats: a file still being read is in `read_` too, and a
        // circular include would otherwise pass as a mere repeat.
        if (std::find(including_.begin(), including_.end(), key) != including_.end()) {
            result_.error = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 includes itself"), {shownName});
            return;
        }
        // Read once: a set of files that each include the next twice would otherwise double at every level.
        if (!read_.insert(key).second) return Once(result_.repeatedIncludes, shownName);
        // Added only after the early returns, so that each entry is matched by the pop at the end.
        including_.push_back(key);
        std::string &text = *source.text;
        // Left in place, the mark would stick to the first word and hide a header or directive
        // there.
        if (text.rfind(ByteOrderMark, 0) == 0) text.erase(0, ByteOrderMark.size());
        std::size_t start = 0;
        const std::string clean = WithoutComments(text);
        // The `<=` lets a last line without a newline through; `start` then passes the size and
        // ends the loop. An error in an included file ends the loops of the files that include it
        // as well.
        for (int line = 1; start <= clean.size() && result_.error.Empty(); ++line) {
            std::size_t stop = clean.find('\n', start);
            if (stop == std::string::npos) stop = clean.size();
            Line(clean.substr(start, stop - start), shownName, line);
            start = stop + 1;
        }
        including_.pop_back();
    }

    void Line(const std::string &raw, const std::string &file, int lineNumber)
    {
        const std::string trimmed = Trimmed(raw);
        // Passed on before substitution, so that defining a name a second time does not replace
        // the name itself by its old value.
        if (trimmed.rfind("#define", 0) == 0) return Define(trimmed.substr(7));
        if (trimmed.rfind("#include", 0) == 0) {
            const std::string name = Unquoted(Substituted(trimmed.substr(8)));
            std::string relative = name;
            std::replace(relative.begin(), relative.end(), '\\', '/');
            return File((folder_ / relative).string(), name);
        }
        // Substituted before splitting, so a define may supply a header, or several opcodes at
        // once.
        const std::string line = Substituted(raw);
        std::size_t i = 0;
        while (i < line.size()) {
            if (IsBlank(line[i])) {
                ++i;
            } else if (line[i] == '<') {
                const std::size_t close = line.find('>', i);
                if (close == std::string::npos) return;
                Header(line.substr(i + 1, close - i - 1), file, lineNumber);
                i = close + 1;
            } else if (NextOpcodeAt(line, i)) {
                // A value runs to the next "<" or the next opcode, so it may hold blanks:
                // "sample=Grand Piano.wav lokey=60" gives "Grand Piano.wav" and then "60".
                const std::size_t equals = line.find('=', i);
                std::size_t end = equals + 1;
                while (end < line.size() && line[end] != '<' && !OpcodeAfterBlanks(line, end)) ++end;
                Opcode(Canonical(line.substr(i, equals - i)), Trimmed(line.substr(equals + 1, end - equals - 1)));
                i = end;
            } else {
                while (i < line.size() && !IsBlank(line[i]) && line[i] != '<') ++i;
            }
        }
    }

    void Define(const std::string &rest)
    {
        const std::string text = Trimmed(rest);
        const std::size_t space = text.find_first_of(" \t");
        // A define without a leading "$" or without a value is ignored.
        if (text.empty() || text[0] != '$' || space == std::string::npos) return;
        // A later define of the same name replaces the value for the lines that follow.
        defines_[text.substr(0, space)] = Trimmed(text.substr(space));
    }

    // $NAME replaced by its #define, the longest name first where names share a beginning.
    std::string Substituted(const std::string &line) const
    {
        if (defines_.empty() || line.find('$') == std::string::npos) return line;
        std::string out;
        for (std::size_t i = 0; i < line.size();) {
            const std::pair<const std::string, std::string> *best = nullptr;
            if (line[i] == '$')
                for (const auto &define : defines_)
                    if (line.compare(i, define.first.size(), define.first) == 0 &&
                        (!best || define.first.size() > best->first.size()))
                        best = &define;
            // The name needs no mark at its end: with $KEY as 6, "$KEY1" becomes "61". The
            // inserted value is not searched again, so a define that names itself cannot loop.
            if (best) {
                out += best->second;
                i += best->first.size();
            } else {
                out += line[i++];
            }
        }
        return out;
    }

    void Header(const std::string &name, const std::string &file, int line)
    {
        // Must run before a level is cleared, as the region that ends here still inherits from the
        // levels as they stand.
        EndRegion();
        if (name == "control") {
            level_ = Level::Control;
            control_.clear();
        } else if (name == "global") {
            level_ = Level::Global;
            // A wider level empties the narrower ones, so a group's opcodes do not leak past the
            // next <master> or <global>. <control> empties only itself.
            global_.clear(), master_.clear(), group_.clear();
        } else if (name == "master") {
            level_ = Level::Master;
            master_.clear(), group_.clear();
        } else if (name == "group") {
            level_ = Level::Group;
            group_.clear();
        } else if (name == "region") {
            level_ = Level::Region;
            region_ = SfzRegion{{}, file, line};
        } else {
            level_ = Level::Other;
            Once(result_.ignoredHeaders, "<" + name + ">");
        }
    }

    void Opcode(const std::string &name, const std::string &value)
    {
        // Covers opcodes under an ignored header and those ahead of the first header. Leaving
        // before the check below keeps them out of the list of unknown ones.
        if (level_ == Level::Other) return;
        if (std::find(KnownOpcodes.begin(), KnownOpcodes.end(), name) == KnownOpcodes.end())
            return Once(result_.unknownOpcodes, name);
        switch (level_) {
        case Level::Control: control_[name] = value; break;
        case Level::Global: global_[name] = value; break;
        case Level::Master: master_[name] = value; break;
        case Level::Group: group_[name] = value; break;
        // `region_` holds a value here, because Header sets it together with this level and
        // completes it before the level changes.
        case Level::Region: region_->opcodes[name] = value; break;
        case Level::Other: break;
        }
    }

    void EndRegion()
    {
        if (!region_) return;
        SfzRegion region = std::move(*region_);
        region_.reset();
        // insert keeps a key that is already there, so the nearest level must come first: lokey=60
        // in the region stays over lokey=40 in its group.
        for (const auto *level : {&group_, &master_, &global_, &control_})
            region.opcodes.insert(level->begin(), level->end());
        result_.regions.push_back(std::move(region));
    }

    static void Once(std::vector<std::string> &list, const std::string &item)
    {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }

    const SfzLoader &load_;
    const std::filesystem::path folder_;
    // The chain of files open at the moment, against which circular includes are checked; `read_`
    // keeps each file ever begun.
    std::vector<std::string> including_;
    std::set<std::string> read_;
    std::size_t bytesRead_ = 0;
    std::map<std::string, std::string> defines_;
    std::map<std::string, std::string> control_, global_, master_, group_;
    std::optional<SfzRegion> region_;
    Level level_ = Level::Other;
    SfzText result_;
};

}  // namespace

SfzText ParseSfz(const std::string &path, const SfzLoader &load) { return Parser(path, load).Run(path); }

std::optional<int> SfzKey(const std::string &text)
{
    const std::string key = Trimmed(text);
    if (key.empty()) return std::nullopt;
    int value = 0;
    const char *first = key.data(), *last = key.data() + key.size();
    // A minus sign leads here too, so "-1" is read as a number and refused by its range rather
    // than taken for a note name.
    if (std::isdigit(static_cast<unsigned char>(key[0])) || key[0] == '-') {
        const auto [end, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || end != last || value < 0 || value > 127) return std::nullopt;
        return value;
    }
    static constexpr std::array<int, 7> Semitone{9, 11, 0, 2, 4, 5, 7};  // a to g
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    if (letter < 'a' || letter > 'g') return std::nullopt;
    int note = Semitone[static_cast<std::size_t>(letter - 'a')];
    std::size_t at = 1;
    // Only the second character can be a flat sign: "b4" is the note b, 71, and "bb4" is b flat,
    // 70.
    if (at < key.size() && key[at] == '#') note += 1, ++at;
    else if (at < key.size() && key[at] == 'b') note -= 1, ++at;
    int octave = 0;
    const auto [end, ec] = std::from_chars(first + at, last, octave);
    // The octave is required and must end the text, so "c" and "c4x" give nothing.
    if (ec != std::errc() || end != last || octave < -1 || octave > 9) return std::nullopt;
    // Octave -1 begins at 0: c4 is 0 + 5 * 12 = 60 and a-1 is 9.
    note += (octave + 1) * 12;
    // The sharp or flat and the top octave can leave the range: cb-1 comes to -1 and g#9 to 128,
    // both refused, while g9 is 127.
    if (note < 0 || note > 127) return std::nullopt;
    return note;
}

}  // namespace instrument
