// The speak-along players on the sample course: every sentence is played and then played again.
#include <fmt/core.h>

#include <map>

#include "OwnMovies.h"
#include "Watch.h"
#include "core/CaptionLayout.h"
#include "core/WeekData.h"
#include "steps/speakalong/SpeakAlongReplay.h"

namespace vovo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Player {
    const char* scene;
    /// The week data's element with its lines, and which one.
    const char* family;
    std::optional<int> index;
};

const Player players[] = {
    {"04_Role_Play", "Musical_Story", 0},
    {"13_Song_Play", "Song_chant", std::nullopt},
    {"17_Word_Play", "Word_Chant", std::nullopt},
};

/// The English lines of the first week's movie, each as often as it should be heard.
std::vector<std::string> twice(Course& course, const Player& player) {
    // The expectation comes from the week data of the running course, not from a list kept here,
    // so it follows the content.
    std::vector<std::string> lines;
    const XmlElement& holder = course.shell.weekData.holder(std::nullopt, MonthHalf::weeks12);
    for (const LessonItem& item : readItems(holder, player.family, player.index, Language::kor)) {
        // Both copies go in side by side, so the order is A A B B: a sentence is replayed before
        // the next one begins.
        lines.insert(lines.end(), 2, item.text[Language::eng]);
    }
    return lines;
}

/// Where the speak box shows the sentence, and how much of it is blue.
struct SpeakBox {
    // The references point into one movie, so a box must be made anew for each movie that loads
    // and not be used after that movie has gone.
    explicit SpeakBox(Clip& movie)
        : box(movie.clip("speak_set_mc")), text(movie.text("speak_set_mc.mc.down_txt")) {}

    // The box is hidden in the first play and shown in the replay, so the tests take this as the
    // sign that a replay is going on.
    bool showing() const { return box.visible(); }

    int blueWords() const {
        std::size_t end = 0;
        for (const ColorRun& run : text.colorRuns()) end = std::max(end, run.end);
        const std::string covered = text.text().substr(0, end);
        return covered.empty() ? 0 : static_cast<int>(split(trimmed(covered), " ").size());
    }

    Clip& box;
    TextField& text;
};

TEST(SpeakAlong, EverySentenceIsHeardTwiceInEachLanguage) {
    for (const Player& player : players) {
        for (const Language lan : allLanguages) {
            SCOPED_TRACE(fmt::format("{} in {}", player.scene, toString(lan)));
            Course course({"vieMode=VIE"});
            // The watch is set up before the step opens, so that it misses neither the movie nor
            // its first line.
            LineWatch watch(course);
            course.openStep({.lan = lan}, player.scene);
            ASSERT_EQ(course.shell.step()->nowLan, lan);
            course.run("until Main 6 20000");

            std::vector<std::string> heard;
            for (const LineWatch::Line& line : watch.lines) heard.push_back(line.eng);
            const std::vector<std::string> expected = twice(course, player);
            ASSERT_FALSE(expected.empty());
            EXPECT_THAT(heard, ElementsAreArray(expected));
            // Odd places hold the replays, each right after the first play of the same sentence,
            // so i - 1 is the partner. The replay must start on the very frame on which the first
            // play did; the video may be off by one.
            for (std::size_t i = 1; i < watch.lines.size(); i += 2) {
                const auto& [eng, frame, videoFrame] = watch.lines[i];
                EXPECT_EQ(frame, watch.lines[i - 1].frame) << eng;
                // The replay begins with the sentence's first word.
                if (videoFrame) {
                    EXPECT_NEAR(*videoFrame, frame, 1) << eng;
                }
            }
            EXPECT_EQ(watch.movies, 1);
        }
    }
}

// The cues are gathered in the first play and the colours in the replay. Since the replay runs
// over the same frames of movie_mc, both are counted from the same `first` and can be compared
// directly.
TEST(SpeakAlong, EachEnglishWordTurnsBlueOnTheFrameOnWhichItWasFirstSpoken) {
    Course course;
    course.openStep({}, "04_Role_Play");
    ASSERT_TRUE(course.rig.runUntil([&] { return lessonMovie(course); }, 100));
    Clip& movie = *lessonMovie(course);
    const Clip& holder = movie.clip("movie_mc");
    const SpeakBox box(movie);

    // The first play of each sentence: where its words begin, counted from its start.
    int first = 0;
    std::vector<int> cues;
    Handles wiring;
    // Without the test for the box, an event sent during the replay could move `first` or add to
    // the cues of the first play.
    wiring += movie.clip("caption_mc").on("setStartFnEvent_eng", [&] {
        if (!box.showing()) first = holder.currentFrame();
    });
    wiring += movie.clip("caption_mc").on("cuePoint", [&] {
        if (!box.showing()) cues.push_back(holder.currentFrame() - first);
    });

    for (int sentence = 1; sentence <= 3; ++sentence) {
        SCOPED_TRACE(fmt::format("sentence {}", sentence));
        cues.clear();
        ASSERT_TRUE(course.rig.runUntil([&] { return box.showing(); }, 2000));
        // A copy, because the next sentence may send cues into the list as soon as the box is
        // hidden.
        const std::vector<int> spoken = cues;
        const std::size_t words = split(box.text.text(), " ").size();
        ASSERT_FALSE(spoken.empty());
        EXPECT_EQ(box.blueWords(), 0);

        // The frame, into the replay, on which each word has turned blue.
        std::vector<int> turned;
        while (box.showing()) {
            course.rig.tick();
            while (std::ssize(turned) < box.blueWords()) {
                turned.push_back(holder.currentFrame() - first);
            }
        }
        // A word that begins with the sentence waits for the next: the count starts at 1.
        std::vector<int> expected;
        // Cues 0, 5, 9 become 5, 5, 9. `at` throws if a cue at 0 has no successor.
        for (std::size_t i = 0; i < spoken.size(); ++i) {
            expected.push_back(spoken[i] > 0 ? spoken[i] : spoken.at(i + 1));
        }
        // A sentence may have more cues than words, and the surplus ones can turn nothing. The
        // minimum keeps resize from filling up with zeros when there are fewer.
        expected.resize(std::min(expected.size(), words));
        EXPECT_THAT(turned, ElementsAreArray(expected));
    }
}

// In the order of the Language values, because the value is used as the index.
const std::array captionClips{"caption_mc", "caption_mc_kor", "caption_mc_chi", "caption_mc_vie"};

TEST(SpeakAlong, ALanguageChangeByKeyOrButtonStartsAFreshStepInIt) {
    using enum Language;
    struct Case {
        Language from;
        /// A driver command.
        const char* change;
        Language to;
        /// What the steps after this one start in.
        Language choiceLan;
    };
    // The button in view is that of the current language and a press goes on to the next, so
    // kor_btn leads to Chinese. In these rows choiceLan ends up one language behind the step:
    // English when the step is in Korean, Korean when it is in Chinese.
    const Case cases[] = {
        {eng, "key 49", kor, eng},
        {chi, "key 50", kor, eng},
        {eng, "key 51", chi, kor},
        {kor, "click mc.lan_btn_mc.kor_btn", chi, kor},
    };
    for (const Player& player : players) {
        for (const auto& [from, change, to, choiceLan] : cases) {
            SCOPED_TRACE(fmt::format("{}: {} from {}", player.scene, change, toString(from)));
            Course course;
            course.openStep({.lan = from}, player.scene);
            loaded(course);
            const auto loads = course.events("load", ".movie").size();
            course.run(change);
            loaded(course);
            ASSERT_EQ(course.events("load", ".movie").size(), loads + 1);
            EXPECT_EQ(course.shell.step()->nowLan, to);
            EXPECT_EQ(course.state.choiceLan, choiceLan);
            EXPECT_TRUE(lessonMovie(course)->clip(captionClips[static_cast<int>(to)]).visible());
            EXPECT_EQ(course.get("mc.lan_btn_mc." + std::string(toString(to)) + "_btn.visible"),
                      "true");
        }
    }
}

TEST(SpeakAlong, TheRolePlayKeyAloneGoesThroughVietnameseInABuildWithout) {
    for (const Player& player : players) {
        // Without vieMode, key 49 wraps round from Chinese to English; in the role play it stops
        // at Vietnamese first.
        Course course;
        course.openStep({.lan = Language::chi}, player.scene);
        course.run("key 49");
        loaded(course);
        const bool rolePlay = player.scene == std::string("04_Role_Play");
        EXPECT_EQ(course.shell.step()->nowLan, rolePlay ? Language::vie : Language::eng)
            << player.scene;
        // The button follows the language, so the role play goes on from vie_btn to English and
        // the others from eng_btn to Korean.
        course.run("click mc.lan_btn_mc." + std::string(rolePlay ? "vie_btn" : "eng_btn"));
        loaded(course);
        EXPECT_EQ(course.shell.step()->nowLan, rolePlay ? Language::eng : Language::kor);
    }
}

TEST(SpeakAlong, ALanguageKeyWhileTheMovieLoadsStartsAFreshStepAndDropsTheLoad) {
    using namespace std::chrono_literals;
    for (const Player& player : players) {
        SCOPED_TRACE(player.scene);
        Course course;
        // The delay outlasts the 40 ticks below, so the key falls while the movie is still on its
        // way.
        course.rig.transport.inject(".movie", {.delay = 3s});
        course.openStep({}, player.scene);
        course.run("tick 30\n key 49\n tick 10");
        EXPECT_EQ(lessonMovie(course), nullptr);
        EXPECT_EQ(course.shell.step()->nowLan, Language::kor);
        loaded(course);
        EXPECT_TRUE(lessonMovie(course)->clip("caption_mc_kor").visible());
        // Time for the dropped load to arrive, if it were still alive: it would put a second child
        // into the loader.
        course.run("tick 120");
        EXPECT_EQ(course.shell.clip.clip("mc.movie_loader_mc").numChildren(), 1);
    }
}

TEST(SpeakAlong, APauseHoldsTheVideoItsSoundAndTheReadyCueUntilTheResume) {
    Course course;
    course.openStep({}, "04_Role_Play");
    loaded(course);
    course.run("tick 60");
    Clip& movie = *lessonMovie(course);
    const auto& video = movie.child<VideoPlayer>("movie_mc.flv_mc");
    Clip& cue = course.shell.clip.clip("mc.e_mc");
    // A sentence so short that its replay is over before the cue.
    cue.gotoAndPlay(2);
    course.run("key 13\n tick 30");
    const int cueFrame = cue.currentFrame();
    const int frame = movie.clip("movie_mc").currentFrame();
    const double time = video.time();
    course.run("tick 30");
    EXPECT_FALSE(video.isPlaying());
    EXPECT_EQ(course.rig.audio.loudness(), 0);
    EXPECT_EQ(video.time(), time);
    EXPECT_EQ(movie.clip("movie_mc").currentFrame(), frame);
    EXPECT_EQ(cue.currentFrame(), cueFrame);
    // At frame 1 the cue would be at rest and hold still without a pause, so this shows that it
    // was caught on its way.
    EXPECT_GT(cueFrame, 1);
    EXPECT_TRUE(course.get("con_btn_set_mc.play_btn.visible") == "true");

    course.run("key 13\n tick 5");
    EXPECT_TRUE(video.isPlaying());
    EXPECT_GT(course.rig.audio.loudness(), 0);
    EXPECT_GT(movie.clip("movie_mc").currentFrame(), frame);
    EXPECT_GT(cue.currentFrame(), cueFrame);
}

TEST(SpeakAlong, APressDuringAReplayChangesNothingAndTheNextPressPauses) {
    // In the role play Enter flips the step's own flag, in the others it reads it.
    for (const Player& player : players) {
        Course course;
        course.openStep({}, player.scene);
        loaded(course);
        Clip& movie = *lessonMovie(course);
        const Clip& holder = movie.clip("movie_mc");
        const SpeakBox box(movie);
        const Clip& stars = movie.clip("star_effect_mc");
        // One Enter, one click and two Enters: an odd and an even number of presses must both
        // leave no trace, since a leftover flip of the flag would show in the next press.
        for (const char* press :
             {"key 13", "click con_btn_set_mc.stop_btn", "key 13\n tick 3\n key 13"}) {
            SCOPED_TRACE(fmt::format("{}: {}", player.scene, press));
            ASSERT_TRUE(course.rig.runUntil([&] { return box.showing(); }, 2000));
            course.run(fmt::format("tick 10\n {}\n tick 5", press));
            EXPECT_TRUE(box.showing());
            EXPECT_EQ(course.get("con_btn_set_mc.stop_btn.visible"), "true");

            // Until the stars of the replay have gone, with their sound.
            ASSERT_TRUE(course.rig.runUntil([&] { return !box.showing(); }, 2000));
            ASSERT_TRUE(course.rig.runUntil([&] { return !stars.visible(); }, 100));
            // This Enter falls outside a replay and must pause at once, not merely undo an earlier
            // press.
            course.run("key 13\n tick 2");
            const int frame = holder.currentFrame();
            course.run("tick 30");
            EXPECT_EQ(holder.currentFrame(), frame);
            EXPECT_EQ(course.rig.audio.loudness(), 0);
            EXPECT_EQ(course.get("con_btn_set_mc.play_btn.visible"), "true");
            course.run("key 13\n tick 5");
            EXPECT_GT(holder.currentFrame(), frame);
        }
    }
}

TEST(SpeakAlong, EnterBeforeTheMovieHasComeLeavesTheFirstEnterAfterItAPause) {
    using namespace std::chrono_literals;
    for (const Player& player : players) {
        SCOPED_TRACE(player.scene);
        Course course;
        course.rig.transport.inject(".movie", {.delay = 2s});
        course.openStep({}, player.scene);
        course.run("tick 5\n key 13\n tick 5");
        ASSERT_EQ(lessonMovie(course), nullptr);
        loaded(course);
        course.run("tick 30");
        Clip& movie = *lessonMovie(course);
        const Clip& holder = movie.clip("movie_mc");
        // The early Enter must not have left the movie paused, and the replay must not have begun,
        // as an Enter in a replay changes nothing.
        ASSERT_TRUE(holder.isPlaying());
        ASSERT_FALSE(SpeakBox(movie).showing());

        // If the early Enter had left a flag flipped, this one would merely flip it back and the
        // movie would run on.
        course.run("key 13\n tick 2");
        const int frame = holder.currentFrame();
        course.run("tick 30");
        EXPECT_EQ(holder.currentFrame(), frame);
        EXPECT_EQ(course.get("con_btn_set_mc.play_btn.visible"), "true");
        course.run("key 13\n tick 5");
        EXPECT_GT(holder.currentFrame(), frame);
    }
}

TEST(SpeakAlong, InChineseTheCaptionAndItsBoxStayBehindTheRowWhichLiesInTheSpeakBox) {
    for (const Player& player : players) {
        // Korean is the counterpart: there the caption and the black box are hidden and the step's
        // own kor_txt holds the line.
        for (const Language lan : {Language::chi, Language::kor}) {
            SCOPED_TRACE(fmt::format("{} in {}", player.scene, toString(lan)));
            Course course;
            course.openStep({.lan = lan}, player.scene);
            loaded(course);
            Clip& movie = *lessonMovie(course);
            const SpeakBox box(movie);
            ASSERT_TRUE(course.rig.runUntil([&] { return box.showing(); }, 2000));
            // Once the box has come in.
            course.run("tick 12");
            const Clip& step = course.shell.clip.clip("mc");
            const Rect speakBox = movie.child("speak_set_mc.mc.speak_box_mc").stageBounds();
            const Node& speaker_mc = step.child("speaker_mc");
            // The speaker's own origin, not the middle of its bounds, is level with the middle of
            // the box; the bounds must then end left of the box and no lower than 800.
            EXPECT_NEAR(speaker_mc.toStage().map(Point{}).y, speakBox.center().y, 1);
            const Rect speaker = speaker_mc.stageBounds();
            EXPECT_LE(speaker.bottom(), 800);
            EXPECT_LT(speaker.right(), speakBox.x);
            const Node& black_box = movie.child("black_box");
            if (lan == Language::kor) {
                EXPECT_FALSE(movie.clip("caption_mc_kor").visible());
                EXPECT_FALSE(black_box.visible());
                EXPECT_FALSE(step.text("kor_txt").text().empty());
                continue;
            }
            EXPECT_TRUE(movie.clip("caption_mc_chi").visible());
            EXPECT_TRUE(black_box.visible());
            EXPECT_EQ(black_box.y(), chi_black_box);
            const Clip& row = step.clip("chi_loader_mc");
            ASSERT_GT(row.numChildren(), 0);
            for (const Node* block : row.children()) {
                const Rect bounds = block->stageBounds();
                EXPECT_GE(bounds.y, speakBox.y);
                EXPECT_LE(bounds.bottom(), speakBox.bottom());
            }
        }
    }
}

TEST(SpeakAlong, EachPlayerPlacesTheSpeakBoxStarsAndSpeakerItsOwnWayInEveryPass) {
    struct Case {
        const char* scene;
        const char* symbol;
        const char* movie;
        /// In an academy's review of three months.
        int passes;
        // `starsMove` is a shift sideways from the origin; the two drops are added to where the
        // artwork has the speaker and the row.
        double starsMove;
        double speakerDrop;
        double rowDrop;
    };
    // Month 4 reviews three months: four stories in each make 12 passes, one song in each makes 3,
    // and two halves of word chants make 6.
    const Case cases[] = {
        {"04_Role_Play", "_07roleplay_2_647", "_st.movie", 12, 0, 0, 0},
        {"13_Song_Play", "_13_Song_Play_mc_763", "story_song_st.movie", 3, -60, 0, 0},
        {"17_Word_Play", "_16_Word_Play_mc_790", "word_chant.movie", 6, -60, 35, 50},
    };
    for (const auto& [scene, symbol, file, passes, starsMove, speakerDrop, rowDrop] : cases) {
        SCOPED_TRACE(scene);
        Course course({"orgMode=ACA"});
        // Its parts all stand at the origin.
        course.rig.transport.inject(file, {.reply = speakAlongLesson()});
        course.openStep({.month = 4}, scene);
        const std::unique_ptr<Clip> artwork = course.rig.stage.make(symbol);
        const Clip& step = course.shell.clip.clip("mc");
        int seen = 0;
        for (const Clip* last = nullptr; seen < passes; ++seen) {
            ASSERT_TRUE(course.rig.runUntil(
                [&] { return lessonMovie(course) && lessonMovie(course) != last; }, 2000))
                << "pass " << seen + 1;
            last = lessonMovie(course);
            const SpeakBox box(*lessonMovie(course));
            ASSERT_TRUE(course.rig.runUntil([&] { return box.showing(); }, 2000));
            const Clip& movie = *last;
            EXPECT_DOUBLE_EQ(movie.child("speak_set_mc").y(), 638.9);
            EXPECT_DOUBLE_EQ(movie.child("star_mc").y(), 699.7);
            EXPECT_EQ(movie.child("star_e_mc").position(), (Point{starsMove, 19.85}));
            EXPECT_EQ(movie.child("start_txt_move_mc").position(), (Point{starsMove, 26.55}));
            // The step's clip stays through all the passes while the movies change, so a drop
            // added again in a later pass would show here. For the word play the row ends up 50 -
            // 20 = 30 below its place in the artwork.
            EXPECT_DOUBLE_EQ(step.child("speaker_mc").y(),
                             artwork->child("speaker_mc").y() + speakerDrop);
            // A replay lifts the row by 20.
            EXPECT_DOUBLE_EQ(step.child("chi_loader_mc").y(),
                             artwork->child("chi_loader_mc").y() + rowDrop - 20);
            EXPECT_DOUBLE_EQ(movie.child("caption_mc_chi").y(), 0) << "it keeps its place";
        }
        EXPECT_EQ(seen, passes);
        course.run("until Main 6 20000");
    }
}

TEST(SpeakAlong, ALanguageChangeInALaterReviewPassStartsTheReviewAgain) {
    Course course({"orgMode=ACA"});
    LineWatch watch(course);
    course.openStep({.month = 4}, "13_Song_Play");
    ASSERT_TRUE(course.rig.runUntil([&] { return watch.movies == 2; }, 20000));
    // The key comes in the second pass, month 4. A review that went on from there would not load
    // month 3 again; the list below has it a second time, with the whole review after it.
    course.run("key 49");
    loaded(course);
    course.run("until Main 6 30000");
    EXPECT_THAT(course.tails("load", "_st.movie", "/Month_"),
                ElementsAre("3/song/story_song_st.movie ok", "4/song/story_song_st.movie ok",
                            "3/song/story_song_st.movie ok", "4/song/story_song_st.movie ok",
                            "5/song/story_song_st.movie ok"));
    EXPECT_EQ(course.state.choiceLanBackUp, Language::kor);
}

TEST(SpeakAlong, ItBeginsWithTheLessonWhateverTheMovieHasBeforeItAndRepeatsEverySentence) {
    Course course;
    // A scene of 40 frames comes before the lesson's, so a movie that merely started on its first
    // frame would be in "Scene 2".
    course.rig.transport.inject(
        "_st.movie",
        {.reply = speakAlongLesson(
             "<scene name='Scene 2' frames='40'/><scene name='Scene 1' frames='60'/>")});
    LineWatch watch(course);
    course.openStep({}, "04_Role_Play");
    loaded(course);
    Clip& movie = *lessonMovie(course);
    EXPECT_EQ(movie.currentScene(), "Scene 1");
    const SpeakBox box(movie);
    int mostBlue = 0;
    ASSERT_TRUE(course.rig.runUntil(
        [&] {
            // The first two lines are the two plays of the first sentence, which has cues; from
            // the third line on it is the second sentence, which has none.
            if (watch.lines.size() >= 3 && box.showing()) {
                mostBlue = std::max(mostBlue, box.blueWords());
            }
            return watch.lines.size() == 4 && !box.showing();
        },
        2000));
    EXPECT_EQ(watch.lines[2].frame, watch.lines[3].frame);
    EXPECT_EQ(mostBlue, 0) << "a sentence without word cues stays in the box's own colour";
    course.run("until Main 6 2000");
    EXPECT_EQ(watch.lines.size(), 4);
}

// Its video has key frames five seconds apart, and no sentence begins on one.
TEST(SpeakAlong, TheReplaySoundsJustAsTheFirstPlayDid) {
    Course course;
    course.openStep({}, "04_Role_Play");
    loaded(course);
    Clip& movie = *lessonMovie(course);
    const Clip& holder = movie.clip("movie_mc");
    const SpeakBox box(movie);
    // 0 means that no sentence has begun: frames are not recorded until the event sets it, and it
    // is put back at the end of each round.
    int first = 0;
    Handle wiring = movie.clip("caption_mc").on("setStartFnEvent_eng", [&] {
        if (!box.showing()) first = holder.currentFrame();
    });
    // The ready cue's chime lies over the replay's first half second.
    constexpr int chime = 17;

    for (int sentence = 1; sentence <= 3; ++sentence) {
        SCOPED_TRACE(fmt::format("sentence {}", sentence));
        // How loud the speaker is on each frame, as it is played and as it is replayed.
        std::map<int, double> played, replayed;
        // The condition also does the recording: the box decides which map a frame goes into, and
        // the wait ends once a replay has been seen and the box is hidden again.
        ASSERT_TRUE(course.rig.runUntil(
            [&] {
                if (first && holder.isPlaying()) {
                    (box.showing() ? replayed : played)[holder.currentFrame()] =
                        course.rig.audio.loudness();
                }
                return !replayed.empty() && !box.showing();
            },
            3000));
        // On its last frame the replay stops within the tick.
        replayed.erase(std::prev(replayed.end()));
        // The speaker is heard in blocks that need not begin where the frames do, so a frame may
        // differ here and there.
        int compared = 0;
        int alike = 0;
        for (const auto& [frame, loudness] : replayed) {
            if (frame < first + chime || !played.contains(frame)) continue;
            ++compared;
            if (std::abs(loudness - played[frame]) < 0.01) ++alike;
        }
        EXPECT_GT(compared, 20);
        // In whole numbers, rounded down: of 25 frames 22 must be alike.
        EXPECT_GE(alike, compared * 9 / 10) << "of " << compared;
        first = 0;
    }
}

TEST(SpeakAlong, TheWordsTurnBlueByTheirCuesFromTheSecondFrameOn) {
    struct Case {
        std::vector<int> cues;
        int frameNum;
        std::size_t blue;
    };
    // Cues up to and including the frame count, equal ones together: at frame 9 the cues 3, 9, 9
    // give three words. A cue of 0 waits for a later one: {0, 5} gives none at frame 1 and both at
    // 5, and {0, 0} gives none even at 30.
    const Case cases[] = {
        {{3, 9, 9, 20}, 2, 0}, {{3, 9, 9, 20}, 3, 1}, {{3, 9, 9, 20}, 9, 3}, {{3, 9, 9, 20}, 40, 4},
        {{0, 5}, 1, 0},        {{0, 5}, 5, 2},        {{0, 0}, 30, 0},       {{}, 10, 0},
    };
    for (const auto& [cues, frameNum, blue] : cases) {
        EXPECT_EQ(wordsSpoken(cues, frameNum), blue) << fmt::format("frame {}", frameNum);
    }
}

}  // namespace
}  // namespace vovo
