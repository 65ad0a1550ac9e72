// A lesson's animation or video with its captions, kept in step with its sound.
#pragma once

#include "movie/LessonCaptions.h"
#include "movie/MovieFile.h"
#include "movie/SpeakAlongParts.h"
#include "stage/VideoPlayer.h"

namespace vovo {

/// Its timeline, its holder and its caption clips count frames alike, and frame f is second f / 30
/// of the video. While the video waits, they are held. Move them only through this class.
///
/// `clip` dispatches:
/// - "speakStart" (and "bgmStop") once, on frame 2. A movie that `needsVideo` then stands there
///   until `playVideo`; any other plays on by itself.
/// - "repeatTimeStartEvent" on the last frame of each sentence, and of each replay.
/// - "complete" at its end, and after it, in a speak-along movie, "song_play_event".
class LessonMovie {
public:
    enum class Holder { movie_mc, movie_mc2 };

    /// Adds a movie of kind `lesson` or `speakAlong` on top of `parent`, playing from its frame 1.
    /// It lives as long as its clip, and `clip.remove()` ends its video and its sound.
    static LessonMovie& addTo(Clip& parent, const MovieFile& file);
    LessonMovie(Clip& clip, const MovieFile& file);

    Clip& clip;
    /// Absent only in the older form.
    std::optional<LessonCaptions> captions;
    /// Present in every movie of kind `speakAlong`, and so are the captions.
    std::optional<SpeakAlongParts> speakAlong;

    /// It has one track for each language, `eng_mc` to `vie_mc`, with the captions drawn in.
    bool isOlderForm() const { return !captions; }
    /// The holder in use; in the older form the track of `nowLan`.
    Clip& holder() const { return *inUse; }
    /// The video player of the holder in use, if it has one.
    VideoPlayer* flv_mc() const { return video.get(); }

    void FsetData(CaptionLines lines, Language lan, bool captionOn);
    /// The older form starts that language's track from the beginning.
    void FchangeLan(Language lan);
    Language nowLan() const { return language; }

    /// Hides the other holder. At "speakStart" or before; `movie_mc` serves until then, and for a
    /// movie that has no other.
    void useHolder(Holder holder);
    /// The stream variant: the holder's video lies outside the movie.
    bool needsVideo() const;
    /// For a speak-along player: it goes straight to the lesson, past any scene before it, and
    /// every sound that has begun is stopped.
    void skipToLesson();

    /// At "speakStart" or after. When the video begins to play, so does the movie, and `started` is
    /// called; that is at once if it needs no video, and never if the video cannot be loaded. If a
    /// video fails later, the movie plays on without it.
    void playVideo(const std::string& address, std::function<void()> started);

    // These act on the timelines, the video and its sound together.

    void pause();
    void resume();
    /// Also true while it is held for its video, and during a replay.
    bool isPlaying() const;
    /// Plays from where sentence `number` begins. Before the first means the first; past the last,
    /// and before the movie has started, it does nothing.
    void jumpToSentence(int number);

    /// The last sentence that has begun, from 1, in every language; 0 before the first.
    int nowSenNum() const { return timing.sentenceAt(frame); }
    /// The frame on which that sentence began.
    int thisFrame() const;
    /// Frames from there to where the holder stands: at a "cuePoint" the word's offset, at a
    /// "repeatTimeStartEvent" the sentence's length, and in a replay its count. It stands still
    /// while the video waits, and may grow by more than 1 in a tick.
    int framesIntoSentence() const { return frame - thisFrame(); }

    // A replay is these three in turn. The movie's own timeline stays on the sentence's last frame.

    /// Stops, with the holder, the captions and the video back at `thisFrame`, where the line ends
    /// and begins again with all its events.
    void rewindSentence();
    /// Plays up to the sentence's last frame, and stops there.
    void replaySentence();
    /// Ends the line, and plays everything on from that last frame.
    void playOn();

private:
    enum class Phase { opening, awaitingVideo, playing, replaying, over };

    void announce();
    void begin();
    void use(Clip& holder);
    std::vector<Clip*> timelines() const;
    void setPlaying(bool play);
    void moveTimelines(int target);
    void jumpTo(int target);
    void tick();
    double framesAheadOfSound() const;
    void holdForSound();
    void enterFrame();
    void finish();

    TimingTable timing;
    Phase phase = Phase::opening;
    Language language = Language::eng;
    bool captionsOn = true;
    bool announced = false;
    Clip* inUse = nullptr;
    Ref<VideoPlayer> video;
    /// The holder's frame, once its events have been sent.
    int frame = 1;
    Handle videoStart;
    Handles wiring;
};

}  // namespace vovo
