/*
 * Runs the conversation step on a simulated course and reads back what it played, loaded and
 * showed. The tests set up failures and delays in the transport, enter the step, mostly through
 * open(), work it with keys, clicks and ticks, and compare the recorded events and the clips'
 * properties with what they expect. Delays and failures have to be injected before the step is
 * opened, because opening already loads the scene and starts the first line. Events pile up from
 * then on, so a test that wants just the later ones calls forgetEvents() first.
 */
#include "core/Syllables.h"
#include "course/Course.h"

namespace vovo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Used both as a filter for events and as a path for injected delays. With it alone tails() gives
// "1.mp3"; with "mp3/" as a third argument the language stays in front, as in "eng/1.mp3".
const std::string voices = "08_Conversation/mp3";
const std::string scene = "mc.conversation_mc.";

// The 20 ticks bring the step to its first line, so that without a delay 1.mp3 has already been
// played when this returns.
void open(Course& course, const Course::Choice& choice = {}) {
    course.openStep(choice, "08_Conversation");
    course.run("tick 20");
}

TEST(Conversation, SaysEachLineAsOftenAsTheDataAsksAndAllOfItTwice) {
    Course course;
    open(course, {.lan = Language::kor});
    EXPECT_EQ(course.rig.stage.frameRate(), 50);
    course.run("until Main 7");

    std::string heard;
    // One character is enough while the files have one-digit numbers. Four lines, each said twice,
    // and the whole round said twice give 16 digits.
    for (const std::string& file : course.tails("play", voices + "/kor/")) heard += file[0];
    EXPECT_EQ(heard, "1122334411223344");
    EXPECT_THAT(course.events("load", " failed"), IsEmpty());
    EXPECT_EQ(course.rig.stage.frameRate(), 30);
}

TEST(Conversation, CountsTheBackgroundsBytesOnTheLoadingDisplay) {
    Course course;
    // The background stops partway for a second, which holds the display near the half. No voice
    // may start until that load is over.
    course.rig.transport.inject("/etc/conversation/bg/", {.stall = std::chrono::seconds(1)});
    open(course);
    EXPECT_EQ(course.get("loading_mc.visible"), "true");
    EXPECT_THAT(course.get("loading_mc.per_txt.text"), testing::MatchesRegex("(49|50) %"));
    EXPECT_THAT(course.events("play", voices), IsEmpty());
    course.run("tick 30");
    EXPECT_EQ(course.get("loading_mc.visible"), "false");
    EXPECT_THAT(course.tails("play", voices), ElementsAre("1.mp3"));
}

TEST(Conversation, WaitsOnTheLoadingDisplayWithoutItsCharactersOrItsBackground) {
    for (const auto& [missing, product] :
         {std::pair{"/etc/conversation/character", "productType=BtoB_device"},
          std::pair{"/etc/conversation/bg/", "productType=BtoB_device"},
          std::pair{"/etc/conversation/bg/", "productType=BtoC_device"}}) {
        SCOPED_TRACE(fmt::format("{} {}", missing, product));
        Course course({product});
        // Neither a missing character nor a missing background is skipped: the display stays up
        // and no voice starts. The main button still leads out, and has to take the display down
        // with it.
        course.rig.transport.inject(missing, {.fail = true});
        open(course);
        EXPECT_EQ(course.get("loading_mc.visible"), "true");
        EXPECT_THAT(course.events("play", voices), IsEmpty());
        course.run("click con_btn_set_mc.main_btn\n tick 5");
        EXPECT_EQ(course.get("loading_mc.visible"), "false");
    }
}

TEST(Conversation, OnlyTheSpeakerMoves) {
    Course course;
    open(course);
    const auto frameOf = [&](const std::string& holder) {
        const Node* view = course.shell.clip.clip(scene + "ani_mc." + holder).children().at(0);
        return dynamic_cast<const Clip&>(*view).currentFrame();
    };
    for (int line = 1; line <= 4; ++line) {
        EXPECT_EQ(frameOf("character_1"), line % 2 == 1 ? 2 : 1) << line;
        EXPECT_EQ(frameOf("character_2"), line % 2 == 1 ? 1 : 2) << line;
        course.run("key 54");
    }
    EXPECT_THAT(course.tails("play", voices), ElementsAre("1.mp3", "2.mp3", "3.mp3", "4.mp3"));
}

TEST(Conversation, APauseInAVoiceFreezesTheStageButNotItsKeysAndButtons) {
    Course course({"orgMode=ACA"});
    open(course);
    // Four ways out of a pause, tried in turn on one course, so each round starts from the line
    // and language that the last one left. The first two let the held voice go on without a new
    // play; the next button brings eng/2.mp3 and key 49 kor/2.mp3.
    for (const std::string& resume :
         {std::string("key 13"), "click " + scene + "ques_con_set_mc.play_btn",
          "click " + scene + "ques_con_set_mc.next_btn", std::string("key 49")}) {
        course.run("key 13");
        course.rig.wait(std::chrono::seconds(5));
        // At this rate a frame lasts 100 seconds, so the five seconds of waiting pass without one.
        EXPECT_EQ(course.rig.stage.frameRate(), 0.01) << resume;
        EXPECT_EQ(course.rig.audio.loudness(), 0) << resume;
        course.run(resume);
        EXPECT_EQ(course.rig.stage.frameRate(), 30) << resume;
        EXPECT_TRUE(course.rig.runUntil([&] { return course.rig.audio.loudness() > 0; }, 20));
        EXPECT_EQ(course.get(scene + "ques_con_set_mc.stop_btn.visible"), "true") << resume;
    }
    EXPECT_THAT(course.tails("play", voices, "mp3/"),
                ElementsAre("eng/1.mp3", "eng/2.mp3", "kor/2.mp3"));

    // Leaving in the middle of a pause has to bring the rate back too, or what follows would
    // crawl.
    course.run("key 13\n click con_btn_set_mc.main_btn");
    EXPECT_EQ(course.rig.stage.frameRate(), 30);
}

TEST(Conversation, APauseInTheGapOnlyDelaysTheNextPlay) {
    const auto secondPlay = [](std::optional<int> pauseAt) {
        Course course;
        open(course);
        if (pauseAt) {
            // pauseAt counts from the stage's first frame, so the frames that opening has used are
            // taken off.
            course.rig.tick(*pauseAt - static_cast<int>(course.rig.stage.ticks()));
            course.run("key 13\n tick 100\n key 13");
        }
        course.run("tick 300");
        return course.events("play", voices).at(1).tick;
    };
    const int unpaused = secondPlay(std::nullopt);
    // If the second play came at frame 200, the pause would begin at 161 and the play would have
    // to come at 300: the 39 frames still due are neither lost nor counted anew.
    EXPECT_EQ(secondPlay(unpaused - 39), unpaused + 100);
}

TEST(Conversation, AVoiceThatWasLeftWhileLoadingIsNeverHeard) {
    Course course;
    course.rig.transport.inject(voices + "/eng/", {.delay = std::chrono::seconds(1)});
    open(course);
    course.run("key 54\n key 50\n tick 60");
    EXPECT_THAT(course.tails("play", voices, "mp3/"), ElementsAre("kor/2.mp3"));
    EXPECT_EQ(course.get(scene + "text_mc.mc.kor_text_.text"),
              "그럼, 빨갛고 달콤하단다.\n몇 개 줄까?");
}

TEST(Conversation, WithCaptionsOffHidesItsLanguageButtonButNotTheLines) {
    Course course;
    course.openStepChoice({.level = Level{2}, .lan = Language::kor});
    // Has to be set between opening the step choice and choosing the step, which open() does in
    // one go.
    course.state.captionState = false;
    course.chooseStep("08_Conversation", {});
    course.skipTitle();
    course.run("tick 20");
    EXPECT_EQ(course.get("mc.lan_btn_mc.visible"), "false");
    EXPECT_EQ(course.get(scene + "text_mc.mc.kor_text_.text"), "안녕하세요! 사과 있어요?");
    course.run("key 49");
    EXPECT_EQ(course.get("mc.lan_btn_mc.visible"), "false");
    EXPECT_THAT(course.get(scene + "text_mc.mc.chi_loader_mc.visible"), "true");
}

TEST(Conversation, CentresAChineseLineOnWhatItShows) {
    Course course;
    open(course, {.lan = Language::chi});
    course.run("key 54\n tick 30");
    Rect shown;
    for (const Node* block :
         course.shell.clip.clip(scene + "text_mc.mc.chi_loader_mc").children()) {
        // Blocks without a character are left out, so that the centre is that of what can be seen.
        if (!dynamic_cast<const Clip&>(*block).text("chi_txt").text().empty()) {
            shown = shown.united(block->stageBounds());
        }
    }
    EXPECT_NEAR(shown.center().x, Stage::area.center().x, 2);
}

TEST(Conversation, AReviewPlaysBothHalvesOfTheMonthEachFromTheChosenLanguage) {
    Course course({"orgMode=ACA"});
    open(course, {.month = 8, .review = ReviewChoice::B});
    course.run("key 51\n until Main 7");
    auto firstLines = course.tails("load", "/1.mp3 ok", "Month_");
    // Review B of month 8 plays month 7, first 7-12 and then 7-34. Key 51 turns the first half to
    // Chinese, but the second starts from English again.
    EXPECT_EQ(firstLines.front(), "7/7-12/08_Conversation/mp3/eng/1.mp3 ok");
    EXPECT_EQ(firstLines.at(2), "7/7-12/08_Conversation/mp3/chi/1.mp3 ok");
    EXPECT_EQ(firstLines.back(), "7/7-34/08_Conversation/mp3/eng/1.mp3 ok");
}

TEST(Conversation, MovesOnlyBetweenItsLinesAndStartsEachFromItsFirstPlay) {
    Course course;
    open(course);
    const std::string prev = "click " + scene + "ques_con_set_mc.prev_btn";
    course.run(prev + "\n key 54\n key 54\n key 54\n tick 5\n key 54\n tick 5");
    EXPECT_THAT(course.tails("play", voices), ElementsAre("1.mp3", "2.mp3", "3.mp3", "4.mp3"));

    course.forgetEvents();
    course.run(prev + "\n" + prev + "\n" + prev + "\n tick 5\n" + prev);
    ASSERT_TRUE(
        course.rig.runUntil([&] { return course.events("play", voices).size() == 4; }, 1000));
    EXPECT_THAT(course.tails("play", voices), ElementsAre("3.mp3", "2.mp3", "1.mp3", "1.mp3"));
    EXPECT_EQ(course.get(scene + "text_mc.mc.text_.text"), "Hello! Do you have any apples?");
}

TEST(Conversation, ItsLanguageKeysFollowTheCycleOfTheBuild) {
    for (const bool vietnamese : {false, true}) {
        Course course(vietnamese ? std::vector<std::string>{"vieMode=VIE"}
                                 : std::vector<std::string>{});
        open(course);
        // From English, 51 leads to Chinese and 49 one language further: to Vietnamese with
        // vieMode=VIE, otherwise to English. 52 gives English in both builds, so without
        // Vietnamese the same English line starts twice in a row.
        for (const std::string key : {"51", "49", "52", "50"})
            course.run("key " + key + "\n tick 2");
        course.run("tick 5");
        EXPECT_THAT(course.tails("play", voices, "mp3/"),
                    ElementsAre("eng/1.mp3", "chi/1.mp3", vietnamese ? "vie/1.mp3" : "eng/1.mp3",
                                "eng/1.mp3", "kor/1.mp3"));
        EXPECT_EQ(course.get("mc.lan_btn_mc.kor_btn.visible"), "true");
    }
}

TEST(Conversation, EndsAtOnceWithoutLines) {
    Course course;
    course.rig.transport.inject("data.xml", {.reply = "<data><conversation/></data>"});
    course.openStep({}, "08_Conversation");
    course.run("until Main 7 40");
}

TEST(Conversation, HasItsOwnMarks) {
    // Each mark becomes a syllable of its own with empty pinyin. The plain full stop gets a space
    // in front, while the other two marks stay as they are.
    EXPECT_THAT(conversationSyllables("好(hǎo)!我(wǒ).你(nǐ)。"),
                ElementsAre(Syllable{"好", "hǎo"}, Syllable{"!", ""}, Syllable{"我", "wǒ"},
                            Syllable{" .", ""}, Syllable{"你", "nǐ"}, Syllable{"。", ""}));
}

}  // namespace
}  // namespace vovo
