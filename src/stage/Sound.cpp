/*
 * Plays samples on mixer voices and follows each playing until it ends. A Channel and Sounds share
 * one Playing, whose mixer pointer tells whether it is still live; stopping clears it, and update
 * later drops the entry. Ready samples are queued whole at the start, while generated ones are
 * topped up on each update.
 */
#include "stage/Sound.h"

#include <algorithm>
#include <cmath>

#include "stage/Stage.h"

namespace vovo {
namespace {

// Half a second, counted in frames.
constexpr std::int64_t generatedAhead = sampleRate / 2;

double millisecondsOf(std::int64_t frames) {
    return static_cast<double>(frames) * 1000 / sampleRate;
}

}  // namespace

struct Channel::Playing {
    /// Null once it is over.
    Mixer* mixer;
    Mixer::VoiceId voice;
    std::int64_t start = 0;
    std::int64_t loopLength = 0;
    std::int64_t queued = 0;
    std::int64_t heard = 0;
    std::function<Samples()> next{};
    std::function<void()> onEnd{};

    void stop() {
        if (!mixer) return;
        // Read before the voice is closed, since position() needs it afterwards.
        heard = mixer->progress(voice).heard;
        std::exchange(mixer, nullptr)->close(voice);
    }

    void feed() {
        while (mixer && next && queued - mixer->progress(voice).heard < generatedAhead) {
            const auto samples = std::make_shared<const Samples>(next());
            queued += samples->frames();
            if (samples->data.empty()) next = nullptr;
            // `next` may itself have stopped this playing, so the mixer is checked again.
            if (mixer) mixer->queue(voice, samples);
        }
    }
};

bool Channel::isPlaying() const {
    return playing && playing->mixer;
}

double Channel::position() const {
    if (!playing) return 0;
    const std::int64_t at =
        playing->start +
        (isPlaying() ? playing->mixer->progress(playing->voice).heard : playing->heard);
    const bool wraps = playing->loopLength > 0 && at > 0;
    // Counting from 1 lets the exact end of a loop read as its full length: with 1000 frames, 1000
    // stays 1000 and 1001 becomes 1.
    return millisecondsOf(wraps ? (at - 1) % playing->loopLength + 1 : at);
}

double Channel::peak() const {
    return isPlaying() ? playing->mixer->progress(playing->voice).peak : 0;
}

void Channel::stop() {
    // This runs the closure from open(), as dropping the channel does.
    ownership.cancel();
}

void Channel::pause() {
    if (isPlaying()) playing->mixer->setPaused(playing->voice, true);
}

void Channel::resume() {
    if (isPlaying()) playing->mixer->setPaused(playing->voice, false);
}

void Channel::setVolume(double volume) {
    if (isPlaying()) playing->mixer->setVolume(playing->voice, volume);
}

void Channel::onEnd(std::function<void()> listener) {
    if (playing) playing->onEnd = std::move(listener);
}

double Sound::lengthMs() const {
    return empty() ? 0 : millisecondsOf(samples->frames());
}

Channel Sound::play(const PlayOptions& options) const {
    return empty() ? Channel() : sounds->play(samples, options, address);
}

Sounds::~Sounds() {
    // Channels may outlive this object; once stopped, they no longer reach for the mixer.
    for (const auto& one : playing) one->stop();
}

Channel Sounds::open() {
    Channel channel;
    channel.playing = std::make_shared<Channel::Playing>(Channel::Playing{&mixer, mixer.open()});
    channel.ownership = Handle([one = channel.playing] { one->stop(); });
    playing.push_back(channel.playing);
    return channel;
}

Channel Sounds::play(const std::shared_ptr<const Samples>& samples, const PlayOptions& options,
                     const std::string& address) {
    Channel channel = open();
    Channel::Playing& one = *channel.playing;
    one.loopLength = samples->frames();
    one.start = std::clamp<std::int64_t>(std::llround(options.startMs * sampleRate / 1000), 0,
                                         one.loopLength);
    channel.setVolume(options.volume);
    // Zero or fewer loops still play once. Only the first begins at `start`.
    for (int loop = 0; loop < std::max(1, options.loops); ++loop) {
        mixer.queue(one.voice, samples, loop == 0 ? one.start : 0);
    }
    if (!address.empty()) stage.mediaStarted(address);
    return channel;
}

Channel Sounds::playGenerated(std::function<Samples()> next) {
    Channel channel = open();
    channel.playing->next = std::move(next);
    channel.playing->feed();
    return channel;
}

void Sounds::stopAll() {
    for (const auto& one : playing) one->stop();
    stoppedAll();
}

void Sounds::update() {
    // A listener may start another sound and so grow `playing`, hence the loop over a copy.
    for (const auto& one : std::vector(playing)) {
        stage.handle([&one] {
            one->feed();
            // While `next` is set, a drained voice is merely waiting for more. A playing stopped
            // earlier leaves here too, so its listener is not called.
            if (!one->mixer || one->next || !one->mixer->progress(one->voice).drained) return;
            // Stopped first, so that the listener finds the channel idle with its final position.
            one->stop();
            if (const auto listener = std::exchange(one->onEnd, nullptr)) listener();
        });
    }
    std::erase_if(playing, [](const auto& one) { return !one->mixer; });
}

}  // namespace vovo
