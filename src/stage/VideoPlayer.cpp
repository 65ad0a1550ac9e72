/*
 * Plays one video at a time, with its sound as the clock. Bytes from a download or a library
 * gather in the session; orderMore sends them to a worker along with what is wanted next, decode
 * does the work there, and take brings the results back. update pauses or resumes the voice, shows
 * the picture that is due, orders more and dispatches "playing" and "complete". A session has one
 * order out at a time, and whatever turns up meanwhile waits for the next.
 */
#include "stage/VideoPlayer.h"

#include <cmath>

#include "stage/Canvas.h"
#include "stage/Stage.h"

namespace vovo {
namespace {

// Seconds of sound, and below it the number of pictures, to have decoded ahead of the clock.
constexpr double soundAhead = 2;
constexpr std::size_t picturesAhead = 3;

/// After running dry it waits for this much, so that a slow network gives a pause, not a stutter.
constexpr double soundToResume = 0.5;

}  // namespace

/// One source, from its opening to its closing. The decoder belongs to the worker while an order
/// is out, and to nobody otherwise.
struct VideoPlayer::Session {
    explicit Session(Mixer& mixer) : mixer(mixer), voice(mixer.open()) {}
    ~Session() { mixer.close(voice); }

    Mixer& mixer;
    Mixer::VoiceId voice;
    // Shared with the order that is out, so the decoder outlives a session that is closed during
    // it.
    std::shared_ptr<FlvDecoder> decoder = std::make_shared<FlvDecoder>();
    Handle download;
    Handle pulse;
    Handle order;

    // Bytes that no order has taken yet.
    Bytes arrived;
    bool arrivedAll = false;
    bool finished = false;
    double playableUntil = 0;

    /// The second at which the voice began, and up to which it has been given sound.
    double start = 0;
    double soundUntil = 0;
    // Set by a seek until an order carries it to the decoder. Meanwhile sound and pictures from an
    // earlier order are dropped.
    bool sought = false;
    // True from the start, so the voice stays paused until enough sound is there.
    bool starved = true;
    // Whether "playing" has been dispatched since the last `play`; the next flag holds for the
    // whole session.
    bool announced = false;
    bool everPlayed = false;
    // The last order found no further picture. More are not asked for until there is news, or each
    // pulse would order in vain.
    bool picturesStarved = false;
    /// Frames, which are given their colours as they are shown.
    std::deque<VideoPicture> pictures;
    VideoColours colours;

    bool soundIsComplete() const { return finished && soundUntil >= playableUntil; }
};

// Carries copies of what the worker needs, so that it reads nothing of the session but the
// decoder.
struct VideoPlayer::Order {
    Bytes bytes;
    bool last = false;
    std::optional<double> seek;
    double soundUntil = 0;
    double picturesFrom = 0;
    std::size_t pictureCount = 0;
    PixelSize size;
    bool smooth = false;
};

struct VideoPlayer::Decoded {
    Result<> outcome;
    bool finished = false;
    double playableUntil = 0;
    double soundUntil = 0;
    Samples sound{};
    std::vector<VideoPicture> pictures{};
    bool picturesStarved = false;
};

// Until prepare has measured the real pixels, the box gives the screen's size, held between 1 and
// 4096.
VideoPlayer::VideoPlayer(Stage& stage, double width, double height)
    : Node(stage),
      box{0, 0, width, height},
      screenSize{std::clamp(int(width), 1, 4096), std::clamp(int(height), 1, 4096)} {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::open(const std::string& source) {
    close();
    address = source;
    session = std::make_unique<Session>(stage().platform.audio.mixer);
    session->mixer.setPaused(session->voice, true);
    session->pulse = stage().pulse.connect([this] { update(); });
    // The voice is new, so it has to be told the volume that was set before.
    setVolume(volume);
}

void VideoPlayer::setSource(const std::string& source) {
    if (!alive()) return;
    // Has to come before the fetch, whose callbacks write into the new session.
    open(source);
    const auto onData = [this](Bytes chunk, std::size_t) {
        Bytes& arrived = session->arrived;
        arrived.empty() ? arrived = std::move(chunk) : arrived += chunk;
        orderMore();
    };
    const auto onEnd = [this](const Result<>& outcome) {
        if (!outcome) return stage().handle([&] { fail(outcome.failure()); });
        session->arrivedAll = true;
        orderMore();
    };
    session->download = stage().platform.transport.fetch(source, {onData, onEnd});
}

void VideoPlayer::setSource(const std::shared_ptr<const Library>& library,
                            const std::string& file) {
    open(file);
    // The library has to hold this file. It is there in full at once, so the first order is also
    // the last to bring bytes.
    session->arrived = *library->file(file);
    session->arrivedAll = true;
    // A movie may hold videos that it never shows, so nothing is decoded before `play`.
    session->pulse.cancel();
}

void VideoPlayer::close() {
    session.reset();
    wanted = false;
    shown = {};
    redraw();
}

void VideoPlayer::die() {
    Node::die();
    close();
}

void VideoPlayer::fail(const Failure& failure) {
    stage().load.report(address, failure);
    // The last picture stays on show, unlike after close.
    session.reset();
    wanted = false;
    dispatch("failed");
}

void VideoPlayer::play() {
    // A second call while it plays does nothing, so "playing" is not dispatched again.
    if (!session || std::exchange(wanted, true)) return;
    session->announced = false;
    session->mixer.setPaused(session->voice, session->starved);
    // A video from a library has had no pulse until now.
    if (!session->pulse) session->pulse = stage().pulse.connect([this] { update(); });
    orderMore();
}

void VideoPlayer::stop() {
    wanted = false;
    // The session stays, so `play` goes on from the same place.
    if (session) session->mixer.setPaused(session->voice, true);
}

void VideoPlayer::seek(double seconds) {
    if (!session) return;
    Session& s = *session;
    // The old voice still holds sound from the old place and a count of what was heard. A new one
    // starts from nothing, so `start` plus its progress is the new time.
    s.mixer.close(std::exchange(s.voice, s.mixer.open()));
    s.mixer.setPaused(s.voice, true);
    setVolume(volume);
    s.start = s.soundUntil = std::max(0.0, seconds);
    s.sought = s.starved = true;
    s.picturesStarved = false;
    s.pictures.clear();
    // No time from 0 on lies in this span, so pictures are wanted from the new place on. The old
    // one stays visible until then.
    shown.from = shown.until = -1;
    // Does nothing while an order is out. `sought` then stays set, and the update after that order
    // sends the seek.
    orderMore();
}

void VideoPlayer::setVolume(double newVolume) {
    volume = newVolume;
    if (session) session->mixer.setVolume(session->voice, volume);
}

double VideoPlayer::time() const {
    if (!session) return 0;
    // Counts sound that was heard, so the clock stands still while none is, and the pictures wait
    // with it.
    return session->start + double(session->mixer.progress(session->voice).heard) / sampleRate;
}

bool VideoPlayer::isWaiting() const {
    return isPlaying() && session->starved;
}

void VideoPlayer::update() {
    Session& s = *session;
    const bool drained = s.mixer.progress(s.voice).drained;
    // Running dry is the end if no sound is left to come and no seek is pending; otherwise it is a
    // lack of data.
    const bool ended = drained && s.soundIsComplete() && !s.sought;
    if (drained && !ended) s.starved = true;
    // At second 4 with sound up to 4.3 it goes on waiting; with sound up to 4.5 it resumes. At the
    // end of the sound any remainder will do.
    if (s.starved && !s.sought && (s.soundIsComplete() || s.soundUntil - time() >= soundToResume)) {
        s.starved = false;
    }
    s.mixer.setPaused(s.voice, !wanted || s.starved);
    showDuePicture();
    orderMore();

    if (!wanted || s.starved) return;
    if (!std::exchange(s.announced, true)) {
        if (!std::exchange(s.everPlayed, true)) stage().mediaStarted(address);
        // The session is not touched after a dispatch, as a listener may close it. If the video
        // has ended too, "complete" waits for the next pulse.
        dispatch("playing");
    } else if (ended) {
        // Cleared before the dispatch, so that a listener can call `play` again.
        wanted = false;
        dispatch("complete");
    }
}

void VideoPlayer::showDuePicture() {
    const double now = time();
    // Here the picture is decoded in prepare, so asking for a redraw is enough.
    if (stage().platform.workers.takeTurns()) {
        if (now < shown.from || now >= shown.until) redraw();
        return;
    }
    auto& pictures = session->pictures;
    bool due = false;
    for (; !pictures.empty() && pictures.front().from <= now; pictures.pop_front()) {
        shown = std::move(pictures.front());
        due = true;
    }
    if (!due) return;
    // Only the last of those that fell due is shown.
    shown.picture = session->colours.of(std::exchange(shown.frame, {}));
    redraw();
}

void VideoPlayer::orderMore() {
    Session& s = *session;
    if (s.order) return;
    const double now = time();
    Order order{
        .bytes = std::exchange(s.arrived, {}),
        .last = s.arrivedAll && !s.finished,
        .seek = std::exchange(s.sought, false) ? std::optional(s.start) : std::nullopt,
        .soundUntil = std::max(s.soundUntil, now + soundAhead),
        .picturesFrom = std::max(now, (s.pictures.empty() ? shown : s.pictures.back()).until),
        .size = screenSize,
        .smooth = smoothing};
    const bool news = !order.bytes.empty() || order.last || order.seek;
    // Without threads a picture is decoded when it is painted, which on a virtual clock is seldom.
    if (!stage().platform.workers.takeTurns() && std::isfinite(order.picturesFrom) &&
        (news || !s.picturesStarved)) {
        // Fills the queue up to three: with one waiting, two are ordered. The min keeps the
        // unsigned difference from wrapping round.
        order.pictureCount = picturesAhead - std::min(picturesAhead, s.pictures.size());
    }
    // At second 10, sound is ordered up to 12, and again once less than 11 is reached. Beyond
    // playableUntil there is nothing to order yet.
    const bool soundRunsLow = s.soundUntil < std::min(now + soundAhead / 2, s.playableUntil);
    // Bytes and a seek were already taken out of the session above, but either would have counted
    // as news, so none are lost here.
    if (!news && !soundRunsLow && order.pictureCount == 0) return;

    s.order = stage().platform.workers.run(
        [decoder = s.decoder, order = std::move(order)] { return decode(*decoder, order); },
        [this](Decoded decoded) { stage().handle([&] { take(std::move(decoded)); }); });
}

// Runs on the worker and touches nothing but its arguments. New bytes go in first and the seek
// comes before the sound, which is then taken from the new place.
VideoPlayer::Decoded VideoPlayer::decode(FlvDecoder& decoder, const Order& order) {
    Decoded decoded{order.bytes.empty() ? Result<>() : decoder.append(order.bytes)};
    if (decoded.outcome && order.last) decoded.outcome = decoder.finish();
    if (!decoded.outcome) return decoded;
    if (order.seek) decoder.seekSound(*order.seek);
    decoded.finished = decoder.finished();
    decoded.playableUntil = decoder.playableUntil();
    // Held to what can be decoded, so the session does not count sound that it never got.
    decoded.soundUntil = std::min(order.soundUntil, decoded.playableUntil);
    decoded.sound = decoder.soundUntil(decoded.soundUntil);
    for (double at = order.picturesFrom;
         decoded.pictures.size() < order.pictureCount && std::isfinite(at);) {
        auto picture = decoder.frameAt(at, order.size, order.smooth);
        decoded.picturesStarved = !picture;
        if (!picture) break;
        // The end of one picture is where the next is looked for; one without a finite end is the
        // last.
        at = picture->until;
        decoded.pictures.push_back(std::move(*picture));
    }
    return decoded;
}

void VideoPlayer::take(Decoded decoded) {
    Session& s = *session;
    // Has to come before update, whose call of orderMore would otherwise find an order still out.
    s.order.cancel();
    if (!decoded.outcome) return fail(decoded.outcome.failure());
    // Reported once, and just for a download; a library's file has none.
    if (decoded.finished && !std::exchange(s.finished, true) && s.download) {
        stage().load.report(address, {});
    }
    // Kept even when a seek is pending, since it tells of the source and not of the place.
    s.playableUntil = decoded.playableUntil;
    // What was decoded before a seek belongs to the old place.
    if (!s.sought) {
        s.soundUntil = std::max(s.soundUntil, decoded.soundUntil);
        s.mixer.queue(s.voice, std::make_shared<Samples>(std::move(decoded.sound)));
        s.picturesStarved = decoded.picturesStarved;
        std::ranges::move(decoded.pictures, std::back_inserter(s.pictures));
    }
    update();
}

void VideoPlayer::prepare(Preparation& preparation) const {
    // Later orders use this size, so their pictures fit the pixels that the box covers now.
    screenSize = preparation.pixelsOf(box);
    if (session && stage().platform.workers.takeTurns()) {
        if (auto picture = session->decoder->pictureAt(time(), screenSize, smoothing)) {
            shown = std::move(*picture);
        }
    }
}

void VideoPlayer::paint(Canvas& canvas) const {
    if (!shown.picture.empty()) canvas.draw(shown.picture, box, smoothing);
}

}  // namespace vovo
