// A lesson movie in a real window, on the real clock, with its decoders on their own threads. They
// take a minute of real time, so they run only when asked:
//   VOVO_REAL_WINDOW=1 xvfb-run -a build/test-bin/players_tests --gtest_filter='RealWindow*'
#include <fmt/core.h>

#include <cstdlib>
#include <deque>

#include "movie/LessonMovie.h"
#include "platform/Runtime.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "stage/Stage.h"
#include "stage/StageView.h"
#include "support/Expect.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

/// Holds back what follows a share of each video until it is told how long the server stalls.
class StallingTransport final : public Transport {
public:
    StallingTransport(Transport& network, const Clock& clock, double share)
        : network(network), clock(clock), share(share) {}

    Handle fetch(const Request& request, Receiver receiver) override {
        if (!request.address.ends_with(".flv")) return network.fetch(request, std::move(receiver));
        auto held = std::make_shared<Held>(std::move(receiver));
        stalled.push_back(held);
        return network.fetch(request, {[this, held](Bytes chunk, std::size_t total) {
                                           hold(*held, std::move(chunk), total);
                                       },
                                       [held](const Result<>& end) {
                                           if (!held->holding) return held->receiver.onEnd(end);
                                           held->end = end;
                                       }});
    }

    /// From now on. The player has run out of what it was given.
    void stallFor(Time time) {
        for (const auto& held : stalled) {
            if (held->holding && !held->due) held->due = clock.now() + time;
        }
    }

    /// Hands on what is due. On the main thread.
    void release() {
        for (const auto& held : stalled) {
            if (!held->holding || !held->due || clock.now() < *held->due) continue;
            held->holding = false;
            for (auto& [chunk, total] : held->chunks)
                held->receiver.onData(std::move(chunk), total);
            held->chunks.clear();
            if (held->end) held->receiver.onEnd(*held->end);
        }
    }

private:
    struct Held {
        explicit Held(Receiver receiver) : receiver(std::move(receiver)) {}
        Receiver receiver;
        std::size_t received = 0;
        bool holding = false;
        std::optional<Time> due;
        std::deque<std::pair<Bytes, std::size_t>> chunks;
        std::optional<Result<>> end;
    };

    void hold(Held& held, Bytes chunk, std::size_t total) {
        const auto mark = static_cast<std::size_t>(double(total) * share);
        if (!held.due && !held.holding && held.received + chunk.size() > mark) {
            const std::size_t before = mark - std::min(mark, held.received);
            held.receiver.onData(chunk.substr(0, before), total);
            chunk.erase(0, before);
            held.received += before;
            held.holding = true;
        }
        held.received += chunk.size();
        if (!held.holding) return held.receiver.onData(std::move(chunk), total);
        held.chunks.emplace_back(std::move(chunk), total);
    }

    Transport& network;
    const Clock& clock;
    const double share;
    std::vector<std::shared_ptr<Held>> stalled;
};

/// A story's stream variant, whose video has key frames five seconds apart, in a window.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!Runtime::hasScreen() || !std::getenv("VOVO_REAL_WINDOW")) {
            GTEST_SKIP() << "set VOVO_REAL_WINDOW, and run it where a window can open";
        }
        window.emplace("Vovo English", PixelSize{1280, 800});
        system.emplace(*window);
        stage.emplace(Platform{clock, workers, transport, *audio, *system, folders, 1},
                      *Library::read({}));
        const auto file = MovieFile::open(*readFile(media + "fruit/story_1_st.movie"),
                                          *readFile(VOVO_KEY ".pub"));
        ASSERT_TRUE(ok(file));
        movie = &LessonMovie::addTo(stage->root(), *file);
        movie->FsetData({}, Language::eng, true);
        starting = movie->clip.on("speakStart",
                                  [this] { movie->playVideo(media + "fruit/story_1.flv", [] {}); });
    }

    /// Shows the stage until `each`, called on every frame with the seconds since the start,
    /// returns false.
    void show(const std::function<bool(double)>& each) {
        const Handle watching = stage->root().onEnterFrame([&] {
            transport.release();
            if (!each(toSeconds(clock.now())) || clock.now() > 90s) Runtime::quit();
        });
        StageView view(*stage);
        window->run(view);
    }

    /// How far the picture is from the sound, in frames.
    double drift() const {
        return std::abs(movie->holder().currentFrame() - movie->flv_mc()->time() * 30);
    }

    const std::string media = VOVO_CONTENT_DIR "/contents_media/";
    const SteadyClock clock{};
    ThreadWorkers workers;
    const Folders folders{Runtime::applicationFolder(), testing::TempDir()};
    NetworkTransport network{folders, workers};
    StallingTransport transport{network, clock, 0.6};
    const std::unique_ptr<AudioDevices> audio = openAudioDevices();
    std::optional<Window> window;
    std::optional<DesktopSystem> system;
    std::optional<Stage> stage;
    LessonMovie* movie = nullptr;
    Handle starting;
};

TEST_F(RealWindow, CaptionsStayWithTheSoundThroughPausesJumpsAndAStalledServer) {
    // What the learner does, by the second.
    const std::vector<std::pair<double, std::function<void()>>> acts{
        {3, [&] { movie->pause(); }},           {5, [&] { movie->resume(); }},
        {7, [&] { movie->jumpToSentence(3); }}, {9, [&] { movie->jumpToSentence(2); }},
        {11, [&] { movie->pause(); }},          {12, [&] { movie->resume(); }},
    };
    std::size_t nextAct = 0;
    double worst = 0;
    double waited = 0;
    double last = 0;
    int measured = 0;
    int strayCaptions = 0;
    bool over = false;
    const Handle ending = movie->clip.on("complete", [&] { over = true; });
    show([&](double now) {
        const double step = now - std::exchange(last, now);
        if (nextAct < acts.size() && now >= acts[nextAct].first) acts[nextAct++].second();
        const VideoPlayer* video = movie->flv_mc();
        if (video->isWaiting()) {
            // After the learner's pauses and jumps, the server stalls for three seconds just when
            // the video needs it.
            if (nextAct == acts.size()) transport.stallFor(3s);
            waited += step;
        } else if (video->isPlaying() && video->time() > 0) {
            worst = std::max(worst, drift());
            for (const Language language : allLanguages) {
                const int frame = movie->captions->clipOf(language).currentFrame();
                if (frame != movie->holder().currentFrame()) ++strayCaptions;
            }
            ++measured;
        }
        return !over;
    });
    EXPECT_TRUE(over);
    EXPECT_GT(measured, 300);
    EXPECT_GE(waited, 3) << "the server stalled";
    EXPECT_LE(worst, 2);
    EXPECT_EQ(strayCaptions, 0);
    fmt::print(
        "{} frames measured, {:.2f} s waited for the server, at most {:.2f} frames between "
        "picture and sound\n",
        measured, waited, worst);
}

TEST_F(RealWindow, AReplayBeginsWithTheSentencesFirstWord) {
    struct Replay {
        int thisFrame;
        /// Where the picture and the sound stood on the replay's first frame with sound.
        std::optional<int> frame;
        std::optional<double> soundFrame;
    };
    std::vector<Replay> replays;
    bool replaying = false;
    const Handle ends = movie->clip.on("repeatTimeStartEvent", [&] {
        if (std::exchange(replaying, !replaying)) return movie->playOn();
        replays.push_back({movie->thisFrame()});
        movie->rewindSentence();
        movie->replaySentence();
    });
    show([&](double) {
        const VideoPlayer& video = *movie->flv_mc();
        if (replaying && !replays.back().frame && video.isPlaying() && !video.isWaiting()) {
            replays.back().frame = movie->holder().currentFrame();
            replays.back().soundFrame = video.time() * 30;
        }
        return replays.size() < 4 || replaying;
    });
    ASSERT_EQ(replays.size(), 4);
    for (const auto& [thisFrame, frame, soundFrame] : replays) {
        ASSERT_TRUE(frame.has_value());
        EXPECT_LE(std::abs(*frame - thisFrame), 2) << "sentence from " << thisFrame;
        EXPECT_LE(std::abs(*soundFrame - thisFrame), 2) << "sentence from " << thisFrame;
        fmt::print("a sentence from frame {} replayed from frame {}, its sound from frame {:.2f}\n",
                   thisFrame, *frame, *soundFrame);
    }
}

}  // namespace
}  // namespace vovo
