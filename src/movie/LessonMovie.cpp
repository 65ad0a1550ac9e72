/*
 * Runs a lesson as a small state machine over several timelines and an optional video. Frame 2
 * announces the start, and then `begin` sets everything going, at once or when the video plays.
 * From there `tick` follows the holder in use, keeps it near the video's time and lets
 * `enterFrame` turn each new frame into caption and sentence events. A replay runs without the
 * root clip, whose frame marks the place to return to. `frame` is the last frame whose events were
 * sent, so whoever moves the timelines must keep it in step.
 */
#include "movie/LessonMovie.h"

#include <algorithm>

#include "movie/MovieContract.h"
#include "stage/Stage.h"

namespace vovo {
namespace {

constexpr int startFrame = 2;

// How many frames the timelines may stray from the sound. The room between the two keeps a sound
// device that reports its position in steps from making them stutter.
constexpr double mostAhead = 0.75;
constexpr double mostBehind = 1.25;

}  // namespace

LessonMovie& LessonMovie::addTo(Clip& parent, const MovieFile& file) {
    Clip& root = parent.add(file.makeRoot(parent.stage()));
    return root.attach<LessonMovie>(root, file);
}

LessonMovie::LessonMovie(Clip& clip, const MovieFile& file) : clip(clip), timing(file.timing) {
    if (!file.olderForm) captions.emplace(clip);
    if (file.kind == MovieKind::speakAlong) speakAlong.emplace(clip);
    // This or, in the older form, the call below sets `inUse`, which most other methods use
    // without a test. The captions must exist by now, since `isOlderForm` goes by them.
    if (captions) useHolder(Holder::movie_mc);
    FchangeLan(language);
    wiring += clip.onFrame(lessonScene, startFrame, [this] { announce(); });
    wiring += clip.onEnterFrame([this] { tick(); });
}

void LessonMovie::FsetData(CaptionLines lines, Language lan, bool captionOn) {
    if (captions) captions->lines = std::move(lines);
    captionsOn = captionOn;
    FchangeLan(lan);
}

void LessonMovie::FchangeLan(Language lan) {
    language = lan;
    if (captions) return captions->showOnly(captionsOn ? std::optional(lan) : std::nullopt);

    for (const std::string_view name : languageTracks) {
        clip.clip(name).gotoAndStop(1);
        clip.clip(name).hide();
    }
    use(clip.clip(languageTracks.at(static_cast<std::size_t>(lan))));
    // Only a movie in full play starts over on the new track. Before that, `begin` will find it
    // through `inUse`.
    if (phase == Phase::playing) begin();
}

void LessonMovie::useHolder(Holder holder) {
    if (isOlderForm() || phase == Phase::playing || phase == Phase::replaying) return;
    Clip* wanted = &clip.clip("movie_mc");
    if (Clip* other = clip.find<Clip>("movie_mc2")) {
        // After the swap `other` is the holder not wanted. If there is no `movie_mc2`, either
        // choice gives `movie_mc`.
        if (holder == Holder::movie_mc2) std::swap(wanted, other);
        other->gotoAndStop(1);
        other->hide();
    }
    use(*wanted);
}

void LessonMovie::use(Clip& holder) {
    // Set before `timelines` is called below, since that reads it.
    inUse = &holder;
    // A track of the older form has its video as a holder has, and the one it leaves falls silent.
    auto* player = holder.find<VideoPlayer>("flv_mc");
    if (!player) player = holder.find<VideoPlayer>("movie_mc.flv_mc");
    if (video && video.get() != player) video->stop();
    video = player ? Ref(*player) : Ref<VideoPlayer>();
    holder.show();
    for (Clip* timeline : timelines()) {
        // The root clip is passed over, as it may still be playing its opening.
        if (timeline != &clip) timeline->gotoAndStop(1);
    }
}

void LessonMovie::skipToLesson() {
    if (!clip.hasScene(lessonScene) || clip.currentScene() == lessonScene) return;
    clip.gotoAndPlay(1, lessonScene);
    clip.stage().sounds.stopAll();
}

bool LessonMovie::needsVideo() const {
    return video && video->source().empty();
}

void LessonMovie::announce() {
    if (std::exchange(announced, true)) return;
    clip.dispatch("speakStart");
    clip.dispatch("bgmStop");
    // A listener to "speakStart" may have called `playVideo` already. The source is then set, but
    // a pending `videoStart` shows that the movie must still wait.
    if (!needsVideo() && !videoStart) return begin();
    phase = Phase::awaitingVideo;
    clip.stop();
}

void LessonMovie::playVideo(const std::string& address, std::function<void()> started) {
    if (!needsVideo()) return started();
    videoStart = video->on("playing", [this, started = std::move(started)] {
        videoStart.cancel();
        begin();
        started();
    });
    video->setSource(address);
    video->play();
}

void LessonMovie::begin() {
    // The phase comes first: in `opening`, `setPlaying` would reach only the root clip, and in
    // `awaitingVideo` only the video.
    phase = Phase::playing;
    moveTimelines(frame = startFrame);
    setPlaying(true);
}

std::vector<Clip*> LessonMovie::timelines() const {
    std::vector<Clip*> all{inUse};
    // Left out in a replay, the root clip keeps the frame that `playOn` goes back to.
    if (phase != Phase::replaying) all.push_back(&clip);
    if (Clip* nested = inUse->find<Clip>("movie_mc")) all.push_back(nested);
    if (captions) {
        all.insert(all.end(), {&captions->caption_mc, &captions->caption_mc_kor,
                               &captions->caption_mc_chi, &captions->caption_mc_vie});
    }
    return all;
}

void LessonMovie::pause() {
    setPlaying(false);
}

void LessonMovie::resume() {
    if (phase != Phase::over) setPlaying(true);
}

bool LessonMovie::isPlaying() const {
    if (phase == Phase::awaitingVideo) return video && video->isPlaying();
    return phase == Phase::opening ? clip.isPlaying() : inUse->isPlaying();
}

void LessonMovie::setPlaying(bool play) {
    if (phase == Phase::opening) return play ? clip.play() : clip.stop();
    if (video) play ? video->play() : video->stop();
    // The timelines wait for `begin`, whatever the video is told.
    if (phase == Phase::awaitingVideo) return;
    for (Clip* timeline : timelines()) play ? timeline->play() : timeline->stop();
    holdForSound();
}

void LessonMovie::moveTimelines(int target) {
    for (Clip* timeline : timelines()) {
        if (timeline->currentFrame() == target) continue;
        // Each timeline keeps its own state, playing or stopped, on the new frame.
        timeline->isPlaying() ? timeline->gotoAndPlay(target) : timeline->gotoAndStop(target);
    }
}

void LessonMovie::jumpTo(int target) {
    // Frame 60 is second 2 of the video.
    if (video) video->seek(double(target) / standardFrameRate);
    moveTimelines(target);
    holdForSound();
    // Called directly, as `tick` would see no change if the holder already stood on `target`, and
    // the line would not begin again.
    enterFrame();
}

void LessonMovie::jumpToSentence(int number) {
    number = std::max(number, 1);
    if (phase != Phase::playing || number > std::ssize(timing.sentences)) return;
    setPlaying(true);
    jumpTo(timing.sentences[number - 1].first);
}

int LessonMovie::thisFrame() const {
    const int number = nowSenNum();
    return number == 0 ? 1 : timing.sentences[number - 1].first;
}

void LessonMovie::rewindSentence() {
    if (phase != Phase::playing || nowSenNum() == 0) return;
    // Stops before the phase changes. Afterwards `timelines` leaves out the root clip, which would
    // play on.
    setPlaying(false);
    phase = Phase::replaying;
    jumpTo(thisFrame());
}

void LessonMovie::replaySentence() {
    if (phase == Phase::replaying) setPlaying(true);
}

void LessonMovie::playOn() {
    if (phase != Phase::replaying) return;
    phase = Phase::playing;
    // The two differ if the replay was cut short. With the root clip on 70 and the holder on 55,
    // all go to 70; setting `frame` as well keeps `tick` from sending the events of 70 again.
    if (const int end = clip.currentFrame(); frame != end) {
        if (video) video->seek(double(end) / standardFrameRate);
        moveTimelines(frame = end);
    }
    setPlaying(true);
    if (captions) captions->endLine();
}

void LessonMovie::tick() {
    if (phase != Phase::playing && phase != Phase::replaying) return;
    if (inUse->currentFrame() != frame) enterFrame();
    // Frame by frame, so that no event is lost and a replay stops where it should.
    while (inUse->isPlaying() && framesAheadOfSound() < -mostBehind) {
        moveTimelines(frame + 1);
        enterFrame();
    }
    holdForSound();
}

double LessonMovie::framesAheadOfSound() const {
    // Without a running video there is nothing to follow, so 0 neither holds nor hurries the
    // timelines.
    if (!video || !video->isPlaying()) return 0;
    return inUse->currentFrame() - video->time() * standardFrameRate;
}

void LessonMovie::holdForSound() {
    const bool hold = framesAheadOfSound() > mostAhead;
    // Named apart, because in a replay `timelines` lacks the root clip and a hold on it would
    // stay.
    clip.setHeld(hold && phase == Phase::playing);
    for (Clip* timeline : timelines()) timeline->setHeld(hold);
}

void LessonMovie::enterFrame() {
    frame = inUse->currentFrame();
    if (frame == inUse->totalFrames()) return finish();
    const int number = nowSenNum();
    if (captions) captions->foresee(number + 1);
    if (!captions || number == 0) return;

    const auto& [first, last, words] = timing.sentences[number - 1];
    if (frame > last) return captions->endLine();
    if (frame == first) captions->beginLine(number);
    // Words that share a frame get one "cuePoint" each.
    for (auto cues = std::ranges::count(words, frame); cues > 0; --cues) {
        captions->caption_mc.dispatch("cuePoint");
    }
    if (frame != last) return;
    // Stops before the event, so that a listener finds the replay at rest and may call `playOn`.
    if (phase == Phase::replaying) setPlaying(false);
    clip.dispatch("repeatTimeStartEvent");
}

void LessonMovie::finish() {
    setPlaying(false);
    // Set before "complete", so that a listener calling `resume` starts nothing.
    phase = Phase::over;
    if (captions) captions->endLine();
    clip.dispatch("complete");
    if (speakAlong) clip.dispatch("song_play_event");
}

}  // namespace vovo
