#pragma once

// Instruments and their samples written for the import tests, and what the
// import wrote read back.

#include "instrument/KitImport.h"
#include "instrument/ReadInstrument.h"
#include "msp/TempFolder.h"

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace importfixtures {

inline void WriteText(const std::string &path, const std::string &text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A source sample: `frames` frames of a slow ramp, so every frame differs.
struct Source {
    int frames = 1000;
    int channels = 1;
    int rate = 44100;
    int subtype = SF_FORMAT_PCM_16;
};

inline float RampValue(int frame, int channel) { return static_cast<float>(((frame * 37 + channel * 500) % 2000) - 1000) / 4000.0f; }

inline void WriteSource(const std::string &path, const Source &source = {})
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SF_INFO info{};
    info.samplerate = source.rate;
    info.channels = source.channels;
    info.format = SF_FORMAT_WAV | source.subtype;
    SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<float> values;
    for (int f = 0; f < source.frames; ++f)
        for (int c = 0; c < source.channels; ++c) values.push_back(RampValue(f, c));
    sf_writef_float(file, values.data(), source.frames);
    sf_close(file);
}

// What a written WAV file holds, from its own bytes.
struct WavOut {
    int format = 0, channels = 0, rate = 0;
    long frames = 0;
    std::vector<short> samples;
    // The smpl chunk's unity note, pitch fraction in cents and first loop (start, last frame).
    std::optional<int> unityNote, fractionCents;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> loop;
};

inline std::uint32_t Le32(const std::string &bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

inline WavOut ReadWav(const std::string &path)
{
    WavOut out;
    SF_INFO info{};
    SNDFILE *file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return out;
    out.format = info.format, out.channels = info.channels, out.rate = info.samplerate, out.frames = info.frames;
    out.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_short(file, out.samples.data(), info.frames);
    sf_close(file);
    const std::string bytes = ReadBytes(path);
    const std::size_t smpl = bytes.find("smpl");
    if (smpl != std::string::npos) {
        const std::size_t body = smpl + 8;
        out.unityNote = static_cast<int>(Le32(bytes, body + 12));
        out.fractionCents = static_cast<int>(std::lround(Le32(bytes, body + 16) / 4294967296.0 * 100.0));
        if (Le32(bytes, body + 28) > 0) out.loop = std::pair{Le32(bytes, body + 36 + 8), Le32(bytes, body + 36 + 12)};
    }
    return out;
}

// A slot as the window shows it: START, END and KEY as notes, FINE and VOLUME
// as numbers, PITCH 0 for STANDARD and 1 for FIXED.
struct Slot {
    int start, end, key, fine, volume, pitch = 0;
    bool operator==(const Slot &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Slot &s)
{
    return out << "{" << s.start << ", " << s.end << ", " << s.key << ", " << s.fine << ", " << s.volume << ", " << s.pitch << "}";
}

inline std::vector<Slot> SlotsOf(const msp::MspRecord &record)
{
    std::vector<Slot> slots;
    for (int s = 1; s <= record.SampleCount; ++s)
        slots.push_back({record.StartKey[s] + 1, record.EndKey[s], record.Pitch[s].Key,
                         static_cast<int>(std::lround(record.Pitch[s].Fine * 99 / 252.0)), record.Volume[s],
                         record.Pitch[s].PitchMode});
    return slots;
}

inline std::string SlotFile(const msp::MspRecord &record, int slot, const TempFolder &folder)
{
    std::string name(record.SampleName[slot].begin(), record.SampleName[slot].end());
    name.erase(name.find_last_not_of(' ') + 1);
    return folder.Path(name + ".WAV");
}

inline instrument::KitImport Import(const std::string &path, const std::string &folder, std::size_t preset = 0,
                                    int velocity = instrument::DefaultLayerVelocity)
{
    const instrument::ReadResult read = instrument::ReadInstrument(path);
    if (!read.instrument) {
        instrument::KitImport failed;
        failed.error = read.error.English();
        return failed;
    }
    return instrument::ImportKit(*read.instrument, preset, folder, {}, velocity);
}

// The text `body` returns, run in a child process that may take `seconds`
// and (outside AddressSanitizer, which maps far more) 4 GiB of memory: a body
// that would block or read for ever ends the child instead of the test. A
// text starting with "child: " when the child did not finish or threw.
inline std::string InChild(const std::function<std::string()> &body, unsigned seconds = 60)
{
    int ends[2];
    if (::pipe(ends) != 0) return "child: no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "child: no fork";
    if (child == 0) {
        ::close(ends[0]);
        ::alarm(seconds);
#ifndef __SANITIZE_ADDRESS__
        const rlimit memory{rlim_t{4} << 30, rlim_t{4} << 30};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        // Whatever happens, the child ends here: it never goes on with the tests.
        std::string result;
        try {
            result = body();
        } catch (const std::exception &error) {
            result = std::string("child: threw ") + error.what();
        } catch (...) {
            result = "child: threw";
        }
        const bool sent = ::write(ends[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(ends[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child: ended with status " + std::to_string(status);
    return result;
}

inline bool Reports(const instrument::KitImport &kit, const std::string &text)
{
    for (const std::string &line : kit.report)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace importfixtures
