#pragma once

// The WAV files one import of many presets has written, found again by what
// decides their bytes, so that presets sharing a sample share its file.

#include "instrument/Instrument.h"
#include "instrument/LayerMix.h"

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

namespace instrument {

struct KeyAndFine;

class SharedWavs {
public:
    struct Wav {
        std::string fileName;
        bool loopLeftOut = false;  // the zone's loop lay outside its part, and each user reports it
        std::size_t kits = 1;      // the kits that name it
        bool stereo = false;
        std::optional<MixFacts> mix;  // for a mix of layers, what each kit naming it reports
    };

    // The file written for a zone playing the same part of the same sample,
    // with the same loop and pitch facts, and the same layers mixed in the
    // same way; null when there is none.
    Wav *Find(const Zone &zone, const KeyAndFine &pitch);
    void Add(const Zone &zone, const KeyAndFine &pitch, const Wav &wav);

    std::size_t Written() const { return wavs_.size(); }
    // Files named by more than one kit.
    std::size_t Shared() const;

private:
    // The part of the sample and its loop; for a layer, its pitch, level and pan too.
    using Part = std::tuple<SampleSource::Identity, std::uint64_t, std::uint64_t, bool, std::uint64_t, std::uint64_t, bool,
                            int, int, double, int>;
    // The zone's part and pitch facts, then (for a mix) each layer's part.
    using Key = std::tuple<Part, int, int, std::vector<Part>>;
    static Part PartOf(const Zone &zone);
    static Key KeyOf(const Zone &zone, const KeyAndFine &pitch);

    std::map<Key, Wav> wavs_;
};

}  // namespace instrument
