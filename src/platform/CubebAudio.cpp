/*
 * Plays the mixer through the default speaker and records the default microphone, with cubeb
 * calling back on threads of its own. `update` opens, pauses, resumes or closes the speaker by how
 * long the mixer has had no voices, and then passes the stream's position to the mixer as what was
 * heard. Without a stream it mixes at the clock's pace, so that time goes on in silence. The
 * callbacks reach the rest only through `Link`, under its mutex.
 */
#include <cubeb/cubeb.h>

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/AudioDevices.h"
#include "platform/Diagnostics.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

// A twenty-fifth of a second, or 40 ms. `followSpeaker` also uses it as its guess at the delay
// when the position is unknown.
constexpr std::uint32_t latencyFrames = sampleRate / 25;

/// A speaker that has had nothing to play for this long is paused, so a still menu costs nothing,
/// and after the longer one it is closed, so that the next sound finds a newly plugged-in device.
constexpr Time idleBeforePausing = 500ms;
constexpr Time idleBeforeClosing = 5s;

/// A speaker that takes no samples for this long is given up, or every lesson would stand still.
constexpr Time patience = 3s;

// One deleter serves both kinds. Streams have to be destroyed before the context they were opened
// from.
struct Destroy {
    void operator()(cubeb* context) const { cubeb_destroy(context); }
    void operator()(cubeb_stream* stream) const {
        cubeb_stream_stop(stream);
        cubeb_stream_destroy(stream);
    }
};
using Stream = std::unique_ptr<cubeb_stream, Destroy>;

/// All that the devices' threads reach. Devices that are given up are closed on a thread of their
/// own, which keeps this alive for them after the rest has gone.
struct Link {
    explicit Link(Mixer& mixer) : mixer(&mixer) {}

    std::mutex mutex;
    /// Null once the devices are no longer heard.
    Mixer* mixer;
    std::vector<float> captured;
};

class CubebAudio final : public AudioDevices {
public:
    CubebAudio() : link(std::make_shared<Link>(mixer)) {}

    ~CubebAudio() override {
        // The lock waits for a callback that is just mixing. Afterwards the callbacks play silence
        // and drop their input, which matters for streams on the closing thread: they can outlive
        // this object and its mixer.
        const std::scoped_lock lock(link->mutex);
        link->mixer = nullptr;
    }

    void update(Time now) override {
        if (mixer.hasVoices()) lastBusy = now;
        // If the last voice ends at 10 s, the speaker is paused from 10.5 s and closed at 15 s.
        // Until the first voice `lastBusy` is empty, and no speaker is opened.
        const bool wanted = lastBusy && now - *lastBusy < idleBeforeClosing;
        if (!wanted) {
            speaker.reset();
            speakerFailed = false;
        } else if (!speaker && !speakerFailed) {
            openSpeaker(now);
        }

        // Counted even while a speaker plays. Otherwise the first silent update after losing it
        // would mix all the time since the last silent one.
        const auto frames = sampleFrameAt(now) - std::exchange(elapsed, sampleFrameAt(now));
        if (speaker) {
            // A speaker exists only while `wanted` holds, so `lastBusy` has a value here.
            pause(now - *lastBusy >= idleBeforePausing, now);
            followSpeaker(now);
        } else {
            playUnheard(mixer, frames, unheard);
        }
    }

    std::vector<std::string> microphoneNames() override {
        std::vector<std::string> names;
        cubeb_device_collection found{};
        if (!connect() ||
            cubeb_enumerate_devices(context.get(), CUBEB_DEVICE_TYPE_INPUT, &found) != CUBEB_OK) {
            return names;
        }
        for (const cubeb_device_info& device : std::span(found.device, found.count)) {
            if (device.state == CUBEB_DEVICE_STATE_ENABLED && device.friendly_name) {
                names.emplace_back(device.friendly_name);
            }
        }
        cubeb_device_collection_destroy(context.get(), &found);
        return names;
    }

    bool startCapture() override {
        // Closes an earlier microphone and drops its samples, so a new recording starts empty.
        stopCapture();
        auto mono = parameters(1, CUBEB_LAYOUT_MONO);
        microphone =
            open("microphone", &mono, nullptr,
                 [](cubeb_stream*, void* user, const void* input, void*, long frames) {
                     auto& link = *static_cast<Link*>(user);
                     const auto* samples = static_cast<const float*>(input);
                     const std::scoped_lock lock(link.mutex);
                     if (link.mixer) {
                         link.captured.insert(link.captured.end(), samples, samples + frames);
                     }
                     // A smaller number would tell cubeb that the stream is at its end.
                     return frames;
                 });
        return microphone != nullptr;
    }

    void stopCapture() override {
        // The stream goes first, so that no callback can add samples after the buffer is emptied.
        microphone.reset();
        takeCaptured();
    }

    std::vector<float> takeCaptured() override {
        const std::scoped_lock lock(link->mutex);
        return std::exchange(link->captured, {});
    }

private:
    static cubeb_stream_params parameters(std::uint32_t channels, cubeb_channel_layout layout) {
        return {CUBEB_SAMPLE_FLOAT32NE, sampleRate, channels, layout, CUBEB_STREAM_PREF_NONE};
    }

    bool connect() {
        // While given-up devices are still closing, no new connection is tried; sound stays silent
        // and capture fails instead of blocking.
        if (abandoning.valid() && abandoning.wait_for(0s) != std::future_status::ready)
            return false;
        cubeb* opened = nullptr;
        if (!context && cubeb_init(&opened, "Vovo English", nullptr) == CUBEB_OK) {
            context.reset(opened);
        }
        return context != nullptr;
    }

    Stream open(const char* name, cubeb_stream_params* input, cubeb_stream_params* output,
                cubeb_data_callback onData) {
        cubeb_stream* opened = nullptr;
        const auto onState = [](cubeb_stream*, void*, cubeb_state) {};
        if (!connect() ||
            cubeb_stream_init(context.get(), &opened, name, nullptr, input, nullptr, output,
                              latencyFrames, onData, onState, link.get()) != CUBEB_OK) {
            return nullptr;
        }
        Stream stream(opened);
        // If the start fails, `stream` closes what was opened as it goes out of scope.
        return cubeb_stream_start(opened) == CUBEB_OK ? std::move(stream) : nullptr;
    }

    void openSpeaker(Time now) {
        paused = false;
        // Read before the stream opens, because its callback may begin mixing at once. The stream
        // counts its position from its own start: with 48000 frames mixed before and a position of
        // 4800, frame 52800 has been heard.
        mixedAtOpening = mixer.mixedFrames();
        lastProgress = now;
        auto stereo = parameters(2, CUBEB_LAYOUT_STEREO);
        speaker = open("speaker", nullptr, &stereo,
                       [](cubeb_stream*, void* user, const void*, void* output, long frames) {
                           auto& link = *static_cast<Link*>(user);
                           const std::span buffer(static_cast<float*>(output),
                                                  2 * static_cast<std::size_t>(frames));
                           const std::scoped_lock lock(link.mutex);
                           if (link.mixer) {
                               link.mixer->mix(buffer);
                           } else {
                               // The device plays whatever the buffer holds, so it has to be
                               // filled even with nothing to mix.
                               std::ranges::fill(buffer, 0.F);
                           }
                           return frames;
                       });
        if (!speaker) giveUpSpeaker();
    }

    // While paused it keeps what it has been given, and later plays that first.
    void pause(bool pausing, Time now) {
        // Called on each update, but the stream is touched only when the state changes.
        if (std::exchange(paused, pausing) == pausing) return;
        if (pausing) {
            cubeb_stream_stop(speaker.get());
        } else if (cubeb_stream_start(speaker.get()) != CUBEB_OK) {
            abandonDevices();
            return giveUpSpeaker();
        }
        // Patience is counted anew from here, as no samples are taken during a pause.
        lastProgress = now;
    }

    void followSpeaker(Time now) {
        const std::int64_t mixed = mixer.mixedFrames();
        // The exchange stands first so that `lastMixed` is kept up to date during a pause too. A
        // paused speaker counts as making progress, or it would be given up for standing still.
        if (std::exchange(lastMixed, mixed) != mixed || paused) lastProgress = now;
        if (now - lastProgress > patience) {
            abandonDevices();
            return giveUpSpeaker();
        }
        std::uint64_t position = 0;
        const bool known = cubeb_stream_get_position(speaker.get(), &position) == CUBEB_OK;
        mixer.setHeardFrames(known ? mixedAtOpening + static_cast<std::int64_t>(position)
                                   : mixed - latencyFrames);
    }

    // Closing a stream waits for the sound server, which may never answer again.
    void abandonDevices() {
        // The microphone shares the context and so has to go along with a stalled speaker; capture
        // stays off until the next `startCapture`. The copy of `link` keeps the callbacks' target
        // alive until both streams are closed.
        std::packaged_task<void()> close([link = link, context = std::move(context),
                                          speaker = std::move(speaker),
                                          microphone = std::move(microphone)]() mutable {
            microphone.reset();
            speaker.reset();
            context.reset();
        });
        // Unlike one from `std::async`, this future does not wait in its destructor, so a sound
        // server that hangs cannot hold up the program here.
        abandoning = close.get_future();
        std::thread(std::move(close)).detach();
    }

    // It is tried again after the next silence, in case one has been plugged in.
    void giveUpSpeaker() {
        speaker.reset();
        speakerFailed = true;
        // An open microphone still needs the context. Without one it is dropped, and the next
        // `connect` makes a new one.
        if (!microphone) context.reset();
        if (!std::exchange(reported, true)) diagnose("no sound device: playing silently");
    }

    /// First, so that it outlives the streams that call into it.
    std::shared_ptr<Link> link;
    std::vector<float> unheard;
    std::int64_t elapsed = 0;
    std::int64_t mixedAtOpening = 0;
    std::int64_t lastMixed = 0;
    std::optional<Time> lastBusy;
    Time lastProgress{};
    bool speakerFailed = false;
    bool paused = false;
    bool reported = false;
    std::future<void> abandoning;
    // Declared before the streams, so that it is destroyed after them.
    std::unique_ptr<cubeb, Destroy> context;
    Stream speaker;
    Stream microphone;
};

}  // namespace

std::unique_ptr<AudioDevices> openAudioDevices() {
    return std::make_unique<CubebAudio>();
}

}  // namespace vovo
