/*
 * Plays lesson movies on the virtual clock and checks that picture, captions, video and events
 * keep to the same frames. Small movies written as XML give exact frame numbers, while the sample
 * course's movies bring real video and sentence timings. The fixture puts a movie on the screen,
 * records its events with the frame they came on, and steps the rig tick by tick while comparing
 * the clips. Faults injected into the transport delay, stall, cut or fail the video, and have to
 * be set before the movie asks for it.
 */
#include "movie/LessonMovie.h"

#include <fmt/core.h>

#include <cmath>

#include "Cinema.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Vietnamese has one line for two sentences on purpose: the second must then show an empty text.
const CaptionLines lines{.eng = {"Hello there.", "Bye."},
                         .kor = {"안녕.", "잘 가."},
                         .chi = {"你(nǐ)好(hǎo)。", "再(zài)见(jiàn)"},
                         .vie = {"Xin chào."}};

class LessonMovieTest : public Cinema {
protected:
    /// Two sentences, and no video.
    static MovieFile shortLesson() {
        // The first sentence runs from frame 10 to 20 with words on 11 and 15, the second from 30
        // to 40 with one word on 31. The expected event lists follow from these numbers.
        return checked(
            MovieFile::read(draft("lesson", lessonAround("<clip name='movie_mc' length='60'/>"),
                                  "<sentence first='10' last='20' words='11 15'/>"
                                  "<sentence first='30' last='40' words='31'/>")));
    }

    LessonMovie& show(const MovieFile& file, Language language = Language::eng) {
        LessonMovie& movie = LessonMovie::addTo(screen, file);
        movie.FsetData(lines, language, true);
        return movie;
    }

    /// A story's stream variant, whose video has key frames five seconds apart.
    LessonMovie& stream() {
        // The video is asked for only when speakStart comes, so a test can still inject a fault or
        // add listeners after the movie is on the screen. The callback given to playVideo counts
        // in starts how often playback really began.
        LessonMovie& movie = show(story);
        wiring += movie.clip.on("speakStart", [&] {
            movie.playVideo(media + "fruit/story_1.flv", [this] { ++starts; });
        });
        return movie;
    }

    /// Notes each event with the holder's frame.
    void listenTo(LessonMovie& movie) {
        // The inner lambda copies the pointer to the event's name, which stays valid because the
        // names are string literals. The frame is read when the event arrives, not when the
        // listener is added.
        const auto note = [&](Node& source, const char* event) {
            wiring += source.on(event, [this, &movie, event] {
                events.push_back(fmt::format("{} {}", movie.holder().currentFrame(), event));
            });
        };
        for (const char* event : {"speakStart", "repeatTimeStartEvent", "complete"}) {
            note(movie.clip, event);
        }
        note(movie.captions->caption_mc, "setStartFnEvent_eng");
        note(movie.captions->caption_mc, "cuePoint");
        note(movie.captions->caption_mc_chi, "chiEvent");
        note(movie.captions->caption_mc_chi, "removeEvent");
    }

    // Gives up after 2000 ticks, so a movie that hangs fails the test instead of blocking it.
    void runTo(const LessonMovie& movie, int frame) {
        ASSERT_TRUE(rig.runUntil([&] { return movie.holder().currentFrame() >= frame; }, 2000));
    }

    // The distance in frames between picture and video, at 30 frames a second: frame 62 with the
    // video at 2 seconds gives 2. The movie must have a video.
    static double drift(const LessonMovie& movie) {
        return std::abs(movie.holder().currentFrame() - movie.flv_mc()->time() * 30);
    }

    void playInStep(const LessonMovie& movie, int ticks) {
        for (int i = 0; i < ticks && movie.isPlaying(); ++i) {
            rig.tick();
            // While the video is not playing, as during a stall, there is no running sound to
            // compare with, so the tick passes unchecked.
            if (!movie.flv_mc()->isPlaying()) continue;
            ASSERT_LE(drift(movie), 2) << "on frame " << movie.holder().currentFrame();
            ASSERT_EQ(movie.clip.currentFrame(), movie.holder().currentFrame());
            for (const Language language : allLanguages) {
                ASSERT_EQ(movie.captions->clipOf(language).currentFrame(),
                          movie.clip.currentFrame());
            }
        }
    }

    const MovieFile story = sample("fruit/story_1_st");
    std::vector<std::string> events;
    int starts = 0;
};

TEST_F(LessonMovieTest, SendsItsEventsInOrderOnTheirFramesThroughAReplay) {
    LessonMovie& movie = show(shortLesson());
    listenTo(movie);
    runTo(movie, 20);
    // Frame 20 less the sentence's first frame, 10.
    EXPECT_EQ(movie.framesIntoSentence(), 10);

    movie.rewindSentence();
    rig.tick(5);
    EXPECT_EQ(movie.holder().currentFrame(), 10);
    movie.replaySentence();
    // The replay needs 10 ticks from frame 10 to 20. The other 15 show that it then holds on the
    // last frame until playOn.
    rig.tick(25);
    EXPECT_EQ(movie.clip.currentFrame(), 20);
    EXPECT_EQ(movie.nowSenNum(), 1);
    EXPECT_EQ(movie.framesIntoSentence(), 10);

    movie.playOn();
    rig.tick(200);
    // The first line is removed on frame 20, where playOn leaves the held replay. The second
    // sentence is played straight through, so its line goes one frame after its end, on 41.
    // Rewinding also removes the line before the sentence sets it again.
    EXPECT_THAT(
        events,
        ElementsAre("1 speakStart",  //
                    "10 setStartFnEvent_eng", "10 chiEvent", "11 cuePoint", "15 cuePoint",
                    "20 repeatTimeStartEvent",  //
                    "10 removeEvent", "10 setStartFnEvent_eng", "10 chiEvent", "11 cuePoint",
                    "15 cuePoint", "20 repeatTimeStartEvent", "20 removeEvent",  //
                    "30 setStartFnEvent_eng", "30 chiEvent", "31 cuePoint",
                    "40 repeatTimeStartEvent", "41 removeEvent", "60 complete"));
    // A movie that has completed does not start again on resume.
    movie.resume();
    EXPECT_FALSE(movie.isPlaying());
}

TEST_F(LessonMovieTest, HoldsTheLineInEveryLanguageAndShowsOne) {
    LessonMovie& movie = show(shortLesson(), Language::kor);
    LessonCaptions& captions = *movie.captions;
    // The counters live in a deque, so this reference stays valid when further ones are added
    // behind it.
    const int& korean = count(captions.caption_mc_kor, "setStartFnEvent_kor");
    const int& vietnamese = count(captions.caption_mc_vie, "setStartFnEvent_vie");
    runTo(movie, 10);
    EXPECT_EQ(captions.textOf(Language::kor).text(), "안녕.");
    // The Chinese line is split at each closing bracket, which is itself dropped; the full stop
    // remains as a last piece of its own.
    EXPECT_THAT(captions.ary, ElementsAre("你(nǐ", "好(hǎo", "。"));
    // With the clip around it shown, the loader can only be out of sight because it is hidden
    // itself.
    captions.caption_mc_chi.show();
    EXPECT_FALSE(captions.chi_loader_mc.showing());

    movie.jumpToSentence(2);
    for (const Language chosen : allLanguages) {
        movie.FchangeLan(chosen);
        for (const Language language : allLanguages) {
            EXPECT_EQ(captions.textOf(language).showing(), language == chosen);
        }
    }
    EXPECT_EQ(captions.textOf(Language::eng).text(), "Bye.");
    EXPECT_EQ(captions.textOf(Language::vie).text(), "") << "its list is a line short";
    // One event came on frame 10 and one from the jump to sentence 2; changing the language sends
    // none.
    EXPECT_EQ(korean, 2);
    EXPECT_EQ(vietnamese, 2);
    runTo(movie, 41);
    EXPECT_EQ(captions.textOf(Language::eng).text(), "");

    // With captions switched off, choosing another language must not bring them back.
    movie.FsetData(lines, Language::eng, false);
    movie.FchangeLan(Language::kor);
    for (const Language language : allLanguages) EXPECT_FALSE(captions.clipOf(language).visible());
}

TEST_F(LessonMovieTest, AStreamVariantWaitsOnFrame2ForItsVideo) {
    rig.transport.inject(".flv", {.delay = 2s});
    LessonMovie& movie = stream();
    // At 30 frames a second 50 ticks are about 1.7 seconds, short of the delay of 2. The 20 ticks
    // that follow take it past that.
    rig.tick(50);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(movie.clip.currentFrame(), 2);
    EXPECT_EQ(movie.holder().currentFrame(), 1);

    rig.tick(20);
    // Pausing and resuming must not run the start callback a second time.
    movie.pause();
    movie.resume();
    playInStep(movie, 30);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(movie.clip.currentFrame(), 30);
}

TEST_F(LessonMovieTest, StaysWithItsSoundThroughPausesJumpsAndAStall) {
    rig.transport.inject(".flv", {.stallAt = 0.6, .stall = 25s});
    LessonMovie& movie = stream();
    const int& ends = count(movie.clip, "complete");
    const int& songEnds = count(movie.clip, "song_play_event");
    const auto& sentences = story.timing.sentences;
    runTo(movie, 20);

    movie.pause();
    const double pausedAt = movie.flv_mc()->time();
    rig.tick(40);
    EXPECT_EQ(movie.flv_mc()->time(), pausedAt);
    EXPECT_EQ(movie.clip.currentFrame(), 20);
    movie.resume();
    playInStep(movie, 30);

    // Sentence 0 counts as the first. For 99, past the last sentence, the number stays at 1, and
    // no starting frame is expected.
    for (const auto& [asked, reached] : {std::pair{3, 3}, {2, 2}, {0, 1}, {99, 1}}) {
        movie.jumpToSentence(asked);
        EXPECT_EQ(movie.nowSenNum(), reached);
        if (asked != 99) {
            EXPECT_EQ(movie.clip.currentFrame(), sentences[reached - 1].first);
        }
        playInStep(movie, 10);
    }

    ASSERT_TRUE(rig.runUntil([&] { return movie.flv_mc()->isWaiting(); }, 600));
    // These 90 ticks, about 3 seconds, fall well within the stall of 25. The 2000 that follow
    // outlast it and let the movie reach its end, where both closing events must come exactly
    // once.
    playInStep(movie, 90);
    ASSERT_TRUE(movie.flv_mc()->isWaiting());
    playInStep(movie, 2000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(songEnds, 1);
    EXPECT_FALSE(movie.flv_mc()->isPlaying());
}

TEST_F(LessonMovieTest, CatchesUpWithItsSoundWithoutLosingAnEvent) {
    LessonMovie& movie = stream();
    const int& cues = count(movie.captions->caption_mc, "cuePoint");
    const int& sentenceEnds = count(movie.clip, "repeatTimeStartEvent");
    runTo(movie, 5);
    // At 4 ticks a second each tick spans 7.5 frames of the movie. It has to jump ahead to stay
    // with the sound, and still send the events of the frames it passes over.
    rig.stage.setFrameRate(4);
    playInStep(movie, 200);

    std::size_t words = 0;
    for (const auto& sentence : story.timing.sentences) words += sentence.words.size();
    EXPECT_EQ(cues, words);
    EXPECT_EQ(sentenceEnds, story.timing.sentences.size());
    EXPECT_FALSE(movie.isPlaying());
}

TEST_F(LessonMovieTest, ReplaysEverySentenceWithItsVideo) {
    for (const char* name : {"fruit/story_1", "fruit/word_chant_1"}) {
        SCOPED_TRACE(name);
        const MovieFile file = sample(name);
        LessonMovie& movie = show(file);
        const int& ends = count(movie.clip, "complete");
        std::vector<int> heard;
        wiring += movie.clip.on("repeatTimeStartEvent", [&] {
            heard.push_back(movie.nowSenNum());
            // Each sentence is heard twice: an odd count rewinds and replays it, an even one plays
            // on. The numbers heard are therefore 1, 1, 2, 2 and so on, which is what i / 2 + 1
            // gives.
            if (heard.size() % 2 == 0) return movie.playOn();
            movie.rewindSentence();
            // Rewinding has to move the video as well, to the time of the new frame within a
            // millisecond.
            EXPECT_NEAR(movie.flv_mc()->time(), movie.thisFrame() / 30.0, 0.001);
            movie.replaySentence();
        });
        for (int ticks = 0; ends == 0 && ticks < 3000; ++ticks) {
            rig.tick();
            ASSERT_LE(drift(movie), 2);
        }
        ASSERT_EQ(heard.size(), 2 * file.timing.sentences.size());
        for (int i = 0; i < std::ssize(heard); ++i) EXPECT_EQ(heard[i], i / 2 + 1);
        EXPECT_EQ(ends, 1);
        movie.clip.remove();
    }
}

TEST_F(LessonMovieTest, AFullVariantPlaysOnlyTheVideoOfTheChosenHolder) {
    LessonMovie& movie = show(sample("fruit/quarter_song"));
    // The holder is chosen as the lesson starts; the other one must then be hidden with its video
    // silent.
    wiring += movie.clip.on("speakStart", [&] { movie.useHolder(LessonMovie::Holder::movie_mc2); });
    runTo(movie, 30);
    EXPECT_TRUE(movie.clip.child<VideoPlayer>("movie_mc2.flv_mc").isPlaying());
    EXPECT_TRUE(movie.clip.clip("movie_mc2").showing());
    EXPECT_FALSE(movie.clip.child<VideoPlayer>("movie_mc.flv_mc").isPlaying());
    EXPECT_FALSE(movie.clip.clip("movie_mc").showing());
}

TEST_F(LessonMovieTest, NeverStartsWithoutItsVideoButOutlastsOneThatBreaksOff) {
    rig.transport.inject(".flv", {.fail = true});
    LessonMovie& waiting = stream();
    EXPECT_THAT(diagnosticsOf([&] { rig.tick(10); }), ElementsAre(HasSubstr("story_1.flv")));
    // Neither resuming nor jumping may carry the movie past frame 2 while its video has not
    // started.
    waiting.resume();
    waiting.jumpToSentence(2);
    rig.tick(10);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(waiting.clip.currentFrame(), 2);

    rig.transport.inject(".flv", {.cutTo = 0.5, .stall = 2s});
    LessonMovie& cut = stream();
    const int& ends = count(cut.clip, "complete");
    // Only half of the video arrives, yet the movie has to reach its end. The messages this causes
    // are collected and dropped.
    diagnosticsOf([&] { EXPECT_TRUE(rig.runUntil([&] { return ends == 1; }, 1000)); });
    EXPECT_EQ(starts, 1);
}

TEST_F(LessonMovieTest, MayBeRemovedByAListenerOfAnyEvent) {
    for (const char* event : {"speakStart", "repeatTimeStartEvent", "complete"}) {
        LessonMovie& movie = show(sample("fruit/story_1"));
        const int& songEnds = count(movie.clip, "song_play_event");
        wiring += movie.clip.on(event, [&movie] { movie.clip.remove(); });
        EXPECT_TRUE(rig.runUntil([&] { return screen.numChildren() == 0; }, 1000)) << event;
        rig.tick(2);
        // No closing event may follow once a listener has removed the movie, not even when it did
        // so on complete.
        EXPECT_EQ(songEnds, 0);
    }
}

TEST_F(LessonMovieTest, CountsAStarWhileItsBurstPlays) {
    LessonMovie& movie = show(story);
    MovieStars& stars = movie.speakAlong->stars;
    EXPECT_FALSE(movie.speakAlong->speak_set_mc.visible());
    const int& bursts = count(stars.star_e_mc, "complete");
    for (int i = 0; i < 2; ++i) {
        stars.star_e_mc.gotoAndPlay(10);
        // The burst must finish within these 100 ticks, since a star is counted for each one
        // played.
        rig.tick(100);
    }
    EXPECT_EQ(bursts, 2);
    EXPECT_EQ(stars.start_txt_move_mc.text("mc.star_txt").text(), "2");
}

TEST_F(LessonMovieTest, StartsInScene1AfterWhateverComesBeforeIt) {
    const MovieFile withLeadIn = checked(MovieFile::read(
        draft("lesson", std::string("<symbol name='main'><scene name='Scene 2' frames='8'/>"
                                    "<scene name='Scene 1' frames='60'/>"
                                    "<clip name='movie_mc' length='60'/>") +
                            captionClips + "</symbol>")));
    LessonMovie& movie = show(withLeadIn);
    listenTo(movie);
    rig.tick(8);
    EXPECT_THAT(events, ElementsAre());
    // Together with the 8 ticks of the lead-in, 59 more take Scene 1 from frame 1 to 60.
    rig.tick(59);
    EXPECT_THAT(events, ElementsAre("1 speakStart", "60 complete"));

    // A speak-along player goes past the lead-in, and silences what it had begun.
    events.clear();
    const Channel leadIn = rig.stage.sounds.playGenerated(
        [] { return Samples{.data = std::vector<std::int16_t>(4410)}; });
    LessonMovie& skipping = show(withLeadIn);
    listenTo(skipping);
    skipping.skipToLesson();
    EXPECT_FALSE(leadIn.isPlaying());
    rig.tick();
    EXPECT_THAT(events, ElementsAre("1 speakStart"));
    // A second skip within the lesson must change nothing: speakStart is not repeated, and 1 + 58
    // ticks still end on frame 60.
    skipping.skipToLesson();
    rig.tick(58);
    EXPECT_THAT(events, ElementsAre("1 speakStart", "60 complete"));
}

TEST_F(LessonMovieTest, TheOlderFormPlaysTheTrackOfItsLanguage) {
    // The four tracks differ in length, so the tick on which complete comes tells which of them
    // was playing.
    LessonMovie& movie = show(checked(MovieFile::read(draft("lesson", R"(
        <symbol name='main' frames='5'>
            <clip name='eng_mc' length='40'/> <clip name='kor_mc' length='50'/>
            <clip name='chi_mc' length='60'/> <clip name='vie_mc' length='70'/>
        </symbol>)"))),
                              Language::kor);
    const int& speakStarts = count(movie.clip, "speakStart");
    const int& ends = count(movie.clip, "complete");
    Clip& kor_mc = movie.clip.clip("kor_mc");
    Clip& chi_mc = movie.clip.clip("chi_mc");
    ASSERT_TRUE(movie.isOlderForm());
    rig.tick(19);
    EXPECT_EQ(kor_mc.currentFrame(), 20);
    EXPECT_FALSE(chi_mc.visible() || chi_mc.isPlaying());

    movie.FchangeLan(Language::chi);
    EXPECT_FALSE(kor_mc.visible() || kor_mc.isPlaying());
    // The new track begins afresh instead of taking over frame 20 from the Korean one.
    EXPECT_EQ(chi_mc.currentFrame(), 2);
    // As the control bar does.
    chi_mc.stop();
    rig.tick(100);
    EXPECT_FALSE(movie.isPlaying());
    chi_mc.play();
    // From frame 2, 57 ticks lead to frame 59, and one more to the last, 60. The ticks spent
    // stopped do not count.
    rig.tick(57);
    EXPECT_EQ(ends, 0);
    rig.tick();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(speakStarts, 1);
}

}  // namespace
}  // namespace vovo
