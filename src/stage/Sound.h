// Sounds, and the channels on which they play.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Mixer.h"
#include "platform/Signal.h"

namespace vovo {

class Sounds;
class Stage;

/// One playing of a sound. Dropping it stops the sound; a default-made one is idle.
class [[nodiscard]] Channel {
public:
    Channel() = default;

    /// Also true while it is paused.
    bool isPlaying() const;
    /// In milliseconds into the sound; it keeps its last value after the end or a stop.
    double position() const;
    /// How loud it is just now, from 0 to 1.
    double peak() const;

    void stop();
    void pause();
    void resume();
    void setVolume(double volume);
    /// Called when the sound has played to its end, but not when it is stopped.
    void onEnd(std::function<void()> listener);

private:
    friend class Sounds;
    struct Playing;

    std::shared_ptr<Playing> playing;
    Handle ownership;
};

struct PlayOptions {
    double startMs = 0;
    /// How many times it plays in all.
    int loops = 1;
    double volume = 1;
};

/// Copies share the samples. A default-made one is empty, and playing it does nothing.
class Sound {
public:
    Sound() = default;
    Sound(Sounds& sounds, std::shared_ptr<const Samples> samples, std::string address = {})
        : sounds(&sounds), samples(std::move(samples)), address(std::move(address)) {}

    bool empty() const { return samples == nullptr; }
    double lengthMs() const;
    Channel play(const PlayOptions& options = {}) const;

private:
    Sounds* sounds = nullptr;
    std::shared_ptr<const Samples> samples;
    std::string address;
};

/// All that the stage plays, videos apart.
class Sounds {
public:
    Sounds(Stage& stage, Mixer& mixer) : stage(stage), mixer(mixer) {}
    ~Sounds();

    /// Plays what `next` gives each time more is needed, and ends after it has given nothing.
    Channel playGenerated(std::function<Samples()> next);
    void stopAll();
    /// From 0 to 1. It holds for videos too.
    void setMasterVolume(double volume) { mixer.setMasterVolume(volume); }
    double masterVolume() const { return mixer.masterVolume(); }

    /// Everything was stopped, so whoever was about to start a sound may want to let it be.
    Signal<> stoppedAll;

private:
    friend class Sound;
    friend class Stage;

    Channel open();
    Channel play(const std::shared_ptr<const Samples>& samples, const PlayOptions& options,
                 const std::string& address);
    void update();

    Stage& stage;
    Mixer& mixer;
    std::vector<std::shared_ptr<Channel::Playing>> playing;
};

}  // namespace vovo
