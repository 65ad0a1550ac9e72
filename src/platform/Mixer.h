// Mixes everything that sounds into one stereo stream, and knows how far each voice has been heard.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "platform/Samples.h"

namespace vovo {

/// The device's thread calls `mix`; the main thread calls the rest. Positions are sample frames.
class Mixer {
public:
    using VoiceId = std::uint64_t;

    struct Progress {
        /// How much of the voice has left the speaker.
        std::int64_t heard = 0;
        /// From 0 to 1, in its latest stretch.
        double peak = 0;
        /// All that was queued has been heard.
        bool drained = true;
    };

    /// A voice plays what is queued on it, and waits silently when that runs out.
    VoiceId open();
    void close(VoiceId voice);
    void queue(VoiceId voice, std::shared_ptr<const Samples> samples, std::int64_t from = 0);
    void setPaused(VoiceId voice, bool paused);
    void setVolume(VoiceId voice, double volume);
    Progress progress(VoiceId voice) const;

    void setMasterVolume(double volume);
    double masterVolume() const;
    bool hasVoices() const;

    /// Fills a buffer of interleaved stereo.
    void mix(std::span<float> output);
    std::int64_t mixedFrames() const;
    /// The device tells how much of all that was mixed has left the speaker.
    void setHeardFrames(std::int64_t frames);

private:
    struct Piece {
        std::shared_ptr<const Samples> samples;
        std::int64_t next;
    };
    struct Voice {
        std::deque<Piece> pieces;
        std::int64_t mixed = 0;
        /// Where in the output its latest sample went.
        std::int64_t mixedUntil = 0;
        /// How much of it went out in one piece up to there, with no pause or wait between.
        std::int64_t unbroken = 0;
        float volume = 1;
        double peak = 0;
        bool paused = false;
    };

    void mixVoice(Voice& voice, std::span<float> output) const;

    mutable std::mutex mutex;
    std::map<VoiceId, Voice> voices;
    VoiceId lastId = 0;
    double master = 1;
    std::int64_t mixed = 0;
    std::int64_t heard = 0;
};

}  // namespace vovo
