// The video lesson players on the sample course, as a learner works them.
#include "OwnMovies.h"
#include "Watch.h"
#include "core/WeekData.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Its holder, its four caption clips and its video stand on one frame.
void expectTogether(const Clip& movie, int frame) {
    // The holder must stand on exactly this frame, since the captions below are compared with the
    // same number.
    EXPECT_EQ(movie.clip("movie_mc").currentFrame(), frame);
    for (const char* caption :
         {"caption_mc", "caption_mc_kor", "caption_mc_chi", "caption_mc_vie"}) {
        EXPECT_EQ(movie.clip(caption).currentFrame(), frame) << caption;
    }
    // The video keeps time in seconds and the clips in frames, at 30 frames a second. One frame of
    // difference is allowed: for frame 90 the time may lie between about 2.97 and 3.03 seconds.
    EXPECT_NEAR(movie.child<VideoPlayer>("movie_mc.flv_mc").time() * 30, frame, 1);
}

// Each fault is played twice in one course: first only the preferred movie is hit and the other
// must take over, then both are hit and the step must stay empty but still be possible to leave.
TEST(VideoPlayer, AMovieThatCannotBeUsedGivesWayToTheNextAndAfterTheLastTheStepWaits) {
    const std::pair<const char*, Fault> faults[] = {
        {"missing", {.fail = true}},
        {"cut", {.cutTo = 0.6}},
        {"badly signed", {.garble = true}},
    };
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name);
        // A new course for each fault, so that neither an injected fault nor a loaded movie
        // carries over to the next round.
        Course course;
        course.rig.transport.inject("_st.movie", fault);
        std::vector<std::string> complaints = diagnosticsOf([&] {
            course.openStep({}, "02_Musical_Story");
            course.run("until Main 6 20000");
        });
        // ElementsAre fixes both the number and the order: one failed try of the first file, then
        // one good load of the second. A repeated try of either would break the match.
        EXPECT_THAT(course.tails("load", "Musical_Story"),
                    ElementsAre(AllOf(HasSubstr("_st.movie"), HasSubstr("failed")),
                                "Musical_Story_3_1.movie ok"));
        // The fallback hides the trouble from the learner but not from the diagnostics, which must
        // name the failed file once.
        EXPECT_THAT(complaints, ElementsAre(HasSubstr("Musical_Story_3_1_st.movie: ")));

        // Both file names seen above contain this text, so now the fallback fails as well.
        course.rig.transport.inject("Musical_Story", fault);
        course.run(
            "until Main 7\n click choice_step_set_mc.step_A_2\n tick 2\n click mc.skip_mc.btn");
        // The long run leaves time for both failures and for any further tries. Two complaints,
        // one for each file, show that the step then stops trying.
        complaints = diagnosticsOf([&] { course.run("tick 600"); });
        EXPECT_EQ(complaints.size(), 2);
        EXPECT_EQ(lessonMovie(course), nullptr);
        EXPECT_TRUE(course.shell.clip.clip("loading_mc").showing());
        // The learner sees no error, and can leave by the bar or the remote.
        course.run("click con_btn_set_mc.next_btn");
        EXPECT_EQ(course.shell.clip.currentScene(), "03_Story_Words");
    }
}

TEST(VideoPlayer, AFileWithoutAFallbackLeavesTheStepWaitingWithAWayOut) {
    struct Case {
        const char* scene;
        const char* file;
        Fault fault;
    };
    // The fourth row uses the same file that the test above sees replaced in 02_Musical_Story. In
    // 04_Role_Play its failure is final, so the fallback belongs to the step and not to the file.
    const Case cases[] = {
        {"01_Theme_Song", "Month_3_4_5_Song.xml", {.garble = true}},
        {"20_Good_bye_Song", "good_bye_song/data.xml", {.fail = true}},
        {"15_Word_Chant", "word_chant.movie", {.cutTo = 0.5}},
        {"04_Role_Play", "Musical_Story_3_1_st.movie", {.garble = true}},
        {"17_Word_Play", "word_chant.movie", {.fail = true}},
    };
    for (const auto& [scene, file, fault] : cases) {
        SCOPED_TRACE(scene);
        Course course;
        course.rig.transport.inject(file, fault);
        // Named in the capture, as clang 14 cannot capture a structured binding otherwise.
        const auto complaints = diagnosticsOf([&, scene = scene] {
            course.openStep({}, scene);
            course.run("tick 300");
        });
        // Exactly one complaint in 300 ticks: the file is neither replaced by another that fails
        // nor asked for again and again.
        EXPECT_THAT(complaints, ElementsAre(HasSubstr(file)));
        EXPECT_EQ(lessonMovie(course), nullptr);
        course.run("key 8\n tick 2");
        EXPECT_EQ(course.shell.clip.currentScene(), "Main");
    }
}

TEST(VideoPlayer, ASentenceJumpMovesTheVideoAndEveryCaptionTogether) {
    Course course;
    LineWatch watch(course);
    course.openStep({}, "02_Musical_Story");
    loaded(course);
    Clip& movie = *lessonMovie(course);
    // The expected lines come from the course data itself, so the jumps are checked against the
    // week's real sentences and not against copied text.
    const std::vector<LessonItem> story =
        readItems(course.shell.weekData.holder(std::nullopt, MonthHalf::weeks12), "Musical_Story",
                  0, Language::kor);
    ASSERT_GE(story.size(), 4);
    ASSERT_TRUE(course.rig.runUntil([&] { return watch.lines.size() == 2; }, 2000));

    // The next sentence, and the one before it, as often as the learner likes.
    for (const auto& [button, line] : {std::pair{"next_sen_btn", 3},
                                       {"next_sen_btn", 4},
                                       {"prev_sen_btn", 3},
                                       {"prev_sen_btn", 2},
                                       {"prev_sen_btn", 1},
                                       {"prev_sen_btn", 1}}) {
        SCOPED_TRACE(fmt::format("{} to line {}", button, line));
        course.run(fmt::format("tick 10\n click mc.{}", button));
        ASSERT_EQ(watch.lines.back().eng, story[line - 1].text[Language::eng]);
        // Checked against the frame noted when the line began, which shows that all parts landed
        // on the jump's own target.
        expectTogether(movie, watch.lines.back().frame);
        // After playing on, the holder's present frame is the measure: the parts must also keep
        // together once they run again.
        course.run("tick 15");
        expectTogether(movie, movie.clip("movie_mc").currentFrame());
    }
    // A language chosen after a jump shows the line of the jump.
    course.run("click mc.lan_btn_mc.eng_btn\n tick 2");
    EXPECT_EQ(movie.text("caption_mc_kor.kor_txt").text(), story[0].text[Language::kor]);
    EXPECT_TRUE(movie.clip("caption_mc_kor").visible());

    // Past the last sentence there is nowhere to go.
    while (watch.lines.size() < story.size() + 7) {
        // The capture copies the count, so it stays fixed while the list grows. Waiting for one
        // line at a time gives each line its own time limit.
        ASSERT_TRUE(course.rig.runUntil(
            [&, seen = watch.lines.size()] { return watch.lines.size() > seen; }));
    }
    const int frame = movie.clip("movie_mc").currentFrame();
    course.run("click mc.next_sen_btn\n tick 1");
    // One tick moves the movie by one frame as usual. A jump, or a restart of the last sentence,
    // would show as any other number.
    EXPECT_EQ(movie.clip("movie_mc").currentFrame(), frame + 1);
}

TEST(VideoPlayer, CaptionsStayWithTheSoundThroughPausesJumpsAndAStalledServer) {
    Course course;
    course.rig.transport.inject(".flv", {.stallAt = 0.1, .stall = 7s});
    course.openStep({}, "02_Musical_Story");
    loaded(course);
    const Clip& movie = *lessonMovie(course);
    const auto& video = movie.child<VideoPlayer>("movie_mc.flv_mc");
    double worst = 0;
    int waited = 0;
    // Runs up to the given number of ticks, adding to the waiting count and the worst drift, which
    // both gather over all calls.
    const auto play = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // The tick may remove the movie, so the address is compared before movie or video is
            // touched again; both references are dead once it has gone.
            course.rig.tick();
            // At its end the movie is gone.
            if (lessonMovie(course) != &movie) return;
            // Counted before the check for playing, so that a tick spent waiting is not lost if
            // the video does not count as playing then.
            if (video.isWaiting()) ++waited;
            if (!video.isPlaying()) continue;
            const int frame = movie.clip("movie_mc").currentFrame();
            // Drift in frames: with the video at 2 seconds, which is frame 60, a holder on frame
            // 62 gives 2, the most that the end of the test accepts.
            worst = std::max(worst, std::abs(frame - video.time() * 30));
            for (const char* caption : {"caption_mc", "caption_mc_kor", "caption_mc_chi"}) {
                ASSERT_EQ(movie.clip(caption).currentFrame(), frame) << caption;
            }
        }
    };
    play(100);
    // The first press pauses and the second resumes, so the 40 ticks between them run with the
    // video held.
    course.run("key 13");
    play(40);
    course.run("key 13");
    play(40);
    for (const char* button : {"next_sen_btn", "next_sen_btn", "prev_sen_btn"}) {
        course.run(std::string("click mc.") + button);
        play(30);
    }
    // More ticks than the movie needs; play returns by itself when the movie ends.
    play(3000);
    EXPECT_GE(waited, 90) << "the video waits three seconds for the server";
    EXPECT_LE(worst, 2);
    course.run("until Main 6 300");
}

TEST(VideoPlayer, APauseHoldsTheVideoAndItsSoundOnEveryDevice) {
    for (const char* product : {"BtoB_device", "BtoC_device"}) {
        SCOPED_TRACE(product);
        Course course({std::string("productType=") + product});
        course.openStep({}, "01_Theme_Song");
        loaded(course);
        course.run("tick 90");
        Clip& movie = *lessonMovie(course);
        const auto& video = movie.child<VideoPlayer>("movie_mc.flv_mc");
        ASSERT_TRUE(video.isPlaying());
        // The two ticks let the pause take hold before the frame and time are noted. After that
        // the time must be exactly equal, not merely close.
        course.run("key 13\n tick 2");
        const int frame = movie.clip("movie_mc").currentFrame();
        const double time = video.time();
        course.run("tick 60");
        EXPECT_FALSE(video.isPlaying());
        EXPECT_EQ(video.time(), time);
        EXPECT_EQ(course.rig.audio.loudness(), 0);
        EXPECT_EQ(movie.clip("movie_mc").currentFrame(), frame);
        EXPECT_EQ(movie.clip("caption_mc").currentFrame(), frame);
        EXPECT_EQ(course.get("con_btn_set_mc.play_btn.visible"), "true");

        course.run("click con_btn_set_mc.play_btn\n tick 10");
        EXPECT_TRUE(video.isPlaying());
        EXPECT_GT(movie.clip("movie_mc").currentFrame(), frame);
    }
}

TEST(VideoPlayer, EnterAndTheBarPauseAnOlderMovieAndResumeItAsTheirButtonSays) {
    const std::pair<const char*, const char*> players[] = {
        {"01_Theme_Song", "Musical_Song_st.movie"},
        {"15_Word_Chant", "word_chant.movie"},
        {"02_Musical_Story", "_st.movie"},
    };
    for (const auto& [scene, file] : players) {
        Course course;
        // The step asks for its usual file but is answered with a movie of the older form, so the
        // same player code is tried on it.
        course.rig.transport.inject(file, {.reply = olderFormLesson()});
        course.openStep({.lan = Language::kor}, scene);
        loaded(course);
        course.run("tick 30");
        const Clip& track = lessonMovie(course)->clip("kor_mc");
        ASSERT_TRUE(track.visible());
        // All four pairings of a way to pause and a way to resume run on one movie. Each round
        // must leave it playing, because the next begins by asserting that.
        for (const char* pause : {"key 13", "click con_btn_set_mc.stop_btn"}) {
            for (const char* resume : {"key 13", "click con_btn_set_mc.play_btn"}) {
                SCOPED_TRACE(fmt::format("{}: {}, then {}", scene, pause, resume));
                ASSERT_TRUE(track.isPlaying());
                course.run(fmt::format("{}\n tick 2", pause));
                const int frame = track.currentFrame();
                course.run("tick 30");
                EXPECT_EQ(track.currentFrame(), frame);
                EXPECT_EQ(course.get("con_btn_set_mc.play_btn.visible"), "true");
                EXPECT_EQ(course.get("con_btn_set_mc.stop_btn.visible"), "false");

                course.run(fmt::format("{}\n tick 10", resume));
                EXPECT_GT(track.currentFrame(), frame);
                EXPECT_EQ(course.get("con_btn_set_mc.stop_btn.visible"), "true");
                EXPECT_EQ(course.get("con_btn_set_mc.play_btn.visible"), "false");
            }
        }
    }
}

TEST(VideoPlayer, TheRemoteKeysStillReachTheStepInItsLaterPasses) {
    Course course;
    LineWatch watch(course);
    course.openStep({}, "01_Theme_Song");
    ASSERT_TRUE(course.rig.runUntil([&] { return watch.movies == 2 && !watch.lines.empty(); }));
    // The watch keeps its lines across movies, so those noted so far may belong to the first.
    // Waiting for one more makes sure that a line has begun in the second.
    const auto before = watch.lines.size();
    ASSERT_TRUE(course.rig.runUntil([&] { return watch.lines.size() > before; }, 2000));
    Clip& movie = *lessonMovie(course);
    const Clip& dance = movie.clip("movie_mc2");
    ASSERT_TRUE(dance.visible());
    EXPECT_EQ(course.shell.step()->nowLan, Language::eng) << "each pass begins in choiceLan";

    course.run("key 50\n tick 1");
    EXPECT_EQ(course.shell.step()->nowLan, Language::kor);
    EXPECT_TRUE(movie.clip("caption_mc_kor").visible());
    course.run("key 13\n tick 1");
    const int frame = dance.currentFrame();
    course.run("tick 30");
    EXPECT_EQ(dance.currentFrame(), frame);
    course.run("key 13\n tick 30");
    EXPECT_GT(dance.currentFrame(), frame);
}

TEST(VideoPlayer, EnterHoldsTheIntroWithItsCaptionsAndDoesNothingBeforeItHasCome) {
    Course course;
    course.rig.transport.inject("intro.movie", {.delay = 1s});
    course.openStep({}, "00_Intro");
    // An odd number of presses: if each were kept as a toggle, three would leave the intro paused
    // when it arrives.
    course.run("key 13\n tick 2\n key 13\n tick 2\n key 13");
    ASSERT_EQ(lessonMovie(course), nullptr);
    EXPECT_TRUE(course.shell.clip.child("mc.perMc").visible());
    loaded(course);
    course.run("tick 60");
    Clip& movie = *lessonMovie(course);
    ASSERT_TRUE(movie.isPlaying()) << "the early presses left nothing paused";
    EXPECT_FALSE(course.shell.clip.child("mc.perMc").visible());
    // Sound must be heard first, or the silence expected during the pause would prove nothing.
    ASSERT_GT(course.rig.audio.loudness(), 0);

    course.run("key 13\n tick 2");
    // The intro runs on the movie's own timeline, so its frame is noted here and not that of a
    // movie_mc inside it.
    const int frame = movie.currentFrame();
    const int captionFrame = movie.clip("caption_mc").currentFrame();
    course.run("tick 60");
    EXPECT_EQ(movie.currentFrame(), frame);
    EXPECT_EQ(movie.clip("caption_mc").currentFrame(), captionFrame);
    EXPECT_EQ(course.rig.audio.loudness(), 0);

    course.run("key 13\n tick 10");
    EXPECT_GT(movie.currentFrame(), frame);
    EXPECT_GT(movie.clip("caption_mc").currentFrame(), captionFrame);
    EXPECT_GT(course.rig.audio.loudness(), 0);
    const int place = course.state.nowStudyNum;
    course.run("until 01_Theme_Song 1 3000");
    EXPECT_EQ(course.state.nowStudyNum, place + 1);
}

/// Where the caption box stands, and whether it shows, for the line of the movie's language.
struct BoxWatch {
    // Counts of checked frames with the box showing, and of those with two lines of text. They let
    // the test prove that it really met these cases.
    int shown = 0;
    int twoLines = 0;
};

void expectTheBoxBehindTheLine(const Clip& movie, Language lan, bool captionsOn, BoxWatch& seen) {
    const Node& box = movie.child("black_box");
    const char* clips[] = {"caption_mc", "caption_mc_kor", "caption_mc_chi", "caption_mc_vie"};
    const char* texts[] = {"caption_mc.text_mc.txt", "caption_mc_kor.kor_txt",
                           "caption_mc_chi.kor_txt", "caption_mc_vie.vie_txt"};
    // The clip's y; then the text's and the box's for two lines, and for any other count.
    const std::array<std::array<double, 5>, 4> table{{{715, -70, 670, -5, 740},
                                                      {687, -45, 670, 28, 740},
                                                      {698, 0, 720, 0, 720},
                                                      {725, -100, 650, -25, 720}}};
    // The language's number picks the row and the names, so clips, texts and table must keep the
    // order of the Language values.
    const auto i = static_cast<std::size_t>(lan);
    const auto& row = table[i];
    const Clip& caption = movie.clip(clips[i]);
    EXPECT_EQ(caption.y(), row[0]);
    // The Chinese line is a child put into a loader and not text, so an empty loader means no
    // line.
    const bool hasLine = lan == Language::chi
                             ? movie.clip("caption_mc_chi.chi_loader_mc").numChildren() > 0
                             : !movie.text(texts[i]).text().empty();
    // English needs only a line, while the other languages also need their caption clip to be
    // visible.
    const bool wanted = hasLine && (lan == Language::eng || caption.visible());
    EXPECT_EQ(box.visible(), captionsOn && wanted);
    if (!box.visible()) return;
    ++seen.shown;
    if (lan == Language::chi) {
        EXPECT_EQ(box.y(), 720);
        return;
    }
    const TextField& text = movie.text(texts[i]);
    // An English line in two rows puts the text at -70 and the box at 670; with one row they stand
    // at -5 and 740.
    const bool two = text.numLines() == 2;
    seen.twoLines += two;
    EXPECT_EQ(text.y(), two ? row[1] : row[3]) << text.text();
    EXPECT_EQ(box.y(), two ? row[2] : row[4]) << text.text();
}

TEST(VideoPlayer, TheCaptionBoxStandsBehindEachLanguagesLineAndOnlyWithCaptionsOn) {
    struct Case {
        Language lan;
        bool captionsOn;
        /// Key 1 moves on to the next language every so many frames.
        int keyEvery = 0;
    };
    std::vector<Case> cases;
    for (const bool captionsOn : {true, false}) {
        for (const Language lan : {Language::eng, Language::kor, Language::chi, Language::vie}) {
            cases.push_back({lan, captionsOn});
        }
        cases.push_back({Language::eng, captionsOn, 61});
    }
    for (const auto& [lan, captionsOn, keyEvery] : cases) {
        SCOPED_TRACE(fmt::format("{} with captions {}{}", toString(lan), captionsOn ? "on" : "off",
                                 keyEvery ? ", changed by key" : ""));
        Course course({"vieMode=VIE"});
        const Course::Choice choice{.level = Level{2}, .lan = lan};
        // The order matters: the caption setting is changed after the home screen has opened and
        // before the step is chosen, so the step starts with it.
        course.openStepChoice(choice);
        // As the caption popup of the home screen sets it.
        course.state.captionState = captionsOn;
        course.chooseStep("02_Musical_Story", choice);
        course.skipTitle();
        loaded(course);
        const Clip* movie = lessonMovie(course);
        EXPECT_EQ(course.shell.clip.child("mc.lan_btn_mc").visible(), captionsOn);
        BoxWatch seen;
        std::set<Language> shown;
        // Through the week's story.
        for (int frame = 1; lessonMovie(course) == movie; ++frame) {
            // With 61 the key falls on frames 61, 122 and 183, so three presses have taken the
            // movie through all four languages.
            if (keyEvery && frame % keyEvery == 0) course.run("key 49");
            course.run("tick 1");
            // The tick may have ended the movie, so it is checked again before the pointer is
            // used.
            if (lessonMovie(course) != movie) break;
            const Language now = course.shell.step()->nowLan;
            shown.insert(now);
            expectTheBoxBehindTheLine(*movie, now, captionsOn, seen);
        }
        // With captions off the box was checked as hidden on every frame, so the counts stay at
        // zero and have no lower limit to meet.
        if (!captionsOn) continue;
        EXPECT_GT(seen.shown, 300);
        EXPECT_EQ(shown.size(), keyEvery ? 4 : 1);
        // Chinese frames return before two-line text is counted, so nothing can be asked of that
        // count.
        if (lan != Language::chi) {
            EXPECT_GT(seen.twoLines, 0);
        }
    }
}

TEST(VideoPlayer, LeavingWhileTheMovieLoadsOrPlaysLeavesNothingBehind) {
    const char* scenes[] = {
        "00_Intro",     "01_Theme_Song", "02_Musical_Story",  "04_Role_Play", "12_Story_Chant",
        "13_Song_Play", "15_Word_Chant", "16_Word_And_Dance", "17_Word_Play", "20_Good_bye_Song"};
    for (const char* scene : scenes) {
        for (const bool playing : {false, true}) {
            SCOPED_TRACE(fmt::format("{} while it {}", scene, playing ? "plays" : "loads"));
            Course course;
            course.rig.transport.inject(".movie", {.delay = 2s});
            course.openStep({}, scene);
            // The movie comes after 2 seconds: 5 ticks end well before that, and 150 ticks, about
            // 5 seconds, well after.
            course.run(playing ? "tick 150" : "tick 5");
            ASSERT_EQ(lessonMovie(course) != nullptr, playing);
            if (playing) {
                ASSERT_GT(course.rig.audio.loudness(), 0);
            }
            // 120 ticks last about 4 seconds, longer than the delay. A movie still on its way when
            // the learner leaves would arrive within them, and must neither bring the step back
            // nor make a sound.
            course.run("click con_btn_set_mc.main_btn\n tick 120");
            EXPECT_EQ(course.shell.clip.currentScene(), "Main");
            EXPECT_EQ(course.shell.step(), nullptr);
            EXPECT_EQ(course.rig.audio.loudness(), 0);
        }
    }
}

}  // namespace
}  // namespace vovo
