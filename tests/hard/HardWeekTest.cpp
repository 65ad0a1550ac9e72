// The hard week (docs/content.md): every step of March's first week with texts as long as a lesson
// brings, in each caption language, watched frame by frame as a learner sees it. No letter leaves
// the screen or the box that it stands on, or is cut off.
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "Sight.h"
#include "course/Course.h"
#include "navigation/SceneList.h"
#include "stage/VideoPlayer.h"

namespace vovo {
namespace {

/// Which of the hard week's lists a step shows (sample/hard.xml).
enum class Shows { lines, words, sentences, talk };

/// A piece of the longest text of each list, as each language shows it: a Chinese block holds
/// one hanzi.
const std::map<Shows, PerLanguage<std::string>> longest{
    {Shows::lines,
     {.eng = "Vovo and Mimi walk",
      .kor = "보보와 미미는",
      .chi = "咪",
      .vie = "Ễnh ương và ếch cốm"}},
    {Shows::words, {.eng = "helicopter", .kor = "헬리콥터", .chi = "救", .vie = "trực thăng"}},
    {Shows::sentences,
     {.eng = "On Sunday morning", .kor = "할머니와", .chi = "奶", .vie = "Chủ nhật"}},
    {Shows::talk,
     {.eng = "Hello, Grandpa!",
      .kor = "할아버지! 이 사과랑",
      .chi = "爷",
      .vie = "Cháu chào ông ạ!"}},
};

struct Step {
    std::string_view scene;
    /// How long to watch it; it may end sooner.
    int frames;
    Shows shows;
    /// Commands of the driver that the learner gives, `gap` frames apart from frame 150 on.
    std::vector<std::string> hand{};
    int gap = 10;
};

/// The unscramble's first sentence, whose twelve pieces make the longest text it shows.
std::vector<std::string> unscrambling() {
    std::vector<std::string> drags;
    for (int tile = 1; tile <= 12; ++tile) {
        drags.push_back(fmt::format("drag mc.exam_set_mc.exam_box_mc.btn_{} mc.box_mc", tile));
    }
    return drags;
}

/// Presses of a button that turns to the next item, for a step that waits on the learner for it.
std::vector<std::string> pressing(std::string_view button, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times),
                                    fmt::format("click {}", button));
}

/// What the quarter's second song of the hard week left in its caption fields (sample/hard.xml).
const std::set<std::string> leftInTheFields{"Type the caption here", "자막을 입력하세요",
                                            "在这里输入字幕", "Nhập phụ đề ở đây"};

/// Where the captions, the speak box and the texts of the steps stand.
const std::vector<BoxRule> boxes{
    {.box = "black_box",
     .contents = {"caption_mc", "caption_mc_kor", "caption_mc_chi", "caption_mc_vie"}},
    {.box = "speak_box_mc", .contents = {"down_txt", "up_txt"}, .margin = 6},
    // A speak-along player's own lines stand over the speak box once it is in.
    {.box = "speak_box_mc",
     .contents = {"kor_txt", "vie_txt", "chi_loader_mc"},
     .anywhere = true,
     .settlesIn = "speak_set_mc",
     .margin = 6},
    {.box = "back_mc", .contents = {"text_mc"}},
    {.box = "band_mc", .contents = {"split_loader_mc"}},
    {.box = "card_mc", .contents = {"text_mc", "text_chi_mc", "text_engkor_mc", "motion_set_mc"}},
    // A matching card's word, once the card has turned.
    {.box = "face_mc",
     .contents = {"eng_txt", "vie_txt", "chi_loader_mc"},
     .settlesIn = "mc",
     .margin = 6},
};

const Step steps[] = {
    {"01_Theme_Song", 1700, Shows::lines},
    {"02_Musical_Story", 900, Shows::lines},
    {"03_Story_Words", 900, Shows::words},
    {"04_Role_Play", 1500, Shows::lines},
    {"05_Story_Song", 1700, Shows::lines},
    {"07_Pattern_Practice", 1200, Shows::sentences},
    {"08_Conversation", 1500, Shows::talk},
    {"09_Game_And_Activity", 900, Shows::words},
    {"10_Sing_And_Dance", 1700, Shows::lines},
    {"11_Story_Song", 900, Shows::lines},
    {"12_Story_Chant", 900, Shows::lines},
    {"13_Song_Play", 1500, Shows::lines},
    {"14_Word", 900, Shows::words},
    {"15_Word_Chant", 800, Shows::lines},
    {"16_Word_And_Dance", 800, Shows::lines},
    {"17_Word_Play", 1300, Shows::lines},
    {"18_Game_And_Activity", 900, Shows::words},
    {"19_Sing_And_Dance", 900, Shows::lines},
    {"20_Good_bye_Song", 800, Shows::lines},
    {"21_Words", 900, Shows::words},
    // These wait for the learner to go on, who goes through their lists.
    {"22_Shadowing_Words", 700, Shows::words, pressing("mc.ques_con_set_mc.next_btn", 4), 120},
    {"23_Patterns", 700, Shows::sentences},
    {"24_Shadowing_Sentences", 700, Shows::sentences, pressing("mc.ques_con_set_mc.next_btn", 3),
     150},
    {"25_Dictation", 700, Shows::sentences, pressing("mc.exam_1", 3), 150},
    {"26_Unscramble", 400, Shows::sentences, unscrambling()},
    {"27_Words2", 400, Shows::words},
    {"28_Role_Play", 600, Shows::sentences},
};

using Case = std::tuple<Step, Language>;

void PrintTo(const Step& step, std::ostream* out) {
    *out << step.scene;
}

class HardWeek : public testing::TestWithParam<Case> {};

TEST_P(HardWeek, EveryLetterStaysOnTheScreenAndInsideItsBox) {
    const auto& [step, language] = GetParam();
    Course course({"vieMode=VIE"}, {}, Driver::hardContent());
    course.openStep({.lan = language}, step.scene);
    Sight sight(boxes);
    constexpr int handFrom = 150;
    for (int frame = 0; frame < step.frames && course.shell.clip.currentScene() == step.scene;
         ++frame) {
        const auto move = static_cast<std::size_t>((frame - handFrom) / step.gap);
        if (frame >= handFrom && (frame - handFrom) % step.gap == 0 && move < step.hand.size()) {
            course.run(step.hand[move]);
        }
        course.rig.tick();
        sight.look(course.shell.clip, course.rig.stage.ticks());
    }
    // The dictation covers the whole of a Korean or Vietnamese sentence.
    const bool covered =
        step.scene == "25_Dictation" && (language == Language::kor || language == Language::vie);
    if (!covered) {
        EXPECT_TRUE(sight.hasSeenPart(longest.at(step.shows)[language])) << "its longest text";
    }
    // They are the next test's.
    std::vector<std::string> faults;
    std::ranges::copy_if(sight.faults(), std::back_inserter(faults), [](const std::string& fault) {
        return std::ranges::none_of(leftInTheFields, [&](const std::string& text) {
            return contains(fault, "\"" + text + "\"");
        });
    });
    EXPECT_THAT(faults, testing::IsEmpty())
        << faults.size() << " faults, of which the first:\n"
        << fmt::format(
               "{}",
               fmt::join(faults.begin(),
                         faults.begin() + std::min<std::ptrdiff_t>(std::ssize(faults), 12), "\n"));
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    const auto& [step, language] = info.param;
    return fmt::format("{}_{}", step.scene, toString(language));
}

INSTANTIATE_TEST_SUITE_P(Steps, HardWeek,
                         testing::Combine(testing::ValuesIn(steps),
                                          testing::ValuesIn(allLanguages)),
                         nameOf);

/// The movie that the step shows now, if any.
Clip* lessonMovie(const Course& course) {
    const auto* holder = course.shell.clip.find<Clip>("mc.movie_loader_mc");
    if (!holder || holder->numChildren() == 0) return nullptr;
    return dynamic_cast<Clip*>(holder->children().back());
}

const VideoPlayer& videoOf(const Clip& track) {
    return track.child<VideoPlayer>("movie_mc.flv_mc");
}

/// Plays the step's older-form movie in each language: the learner sees the track of the
/// language, with its drawn captions on the screen; it pauses when the control bar says so, and
/// nothing plays on after the step is left.
void playTheOlderForm(const Course::Choice& choice, std::string_view scene) {
    for (const Language language : allLanguages) {
        SCOPED_TRACE(toString(language));
        Course course({"vieMode=VIE"}, {}, Driver::hardContent());
        Course::Choice chosen = choice;
        chosen.lan = language;
        course.openStep(chosen, scene);
        ASSERT_TRUE(course.rig.runUntil([&] { return lessonMovie(course); }, 300));
        const Clip& movie = *lessonMovie(course);
        const Clip& track = movie.clip(fmt::format("{}_mc", toString(language)));
        Sight sight;
        for (int frame = 0; frame < 200; ++frame) {
            course.rig.tick();
            sight.look(course.shell.clip, course.rig.stage.ticks());
        }
        EXPECT_THAT(sight.faults(), testing::IsEmpty());
        EXPECT_TRUE(sight.hasSeenPart(longest.at(Shows::lines)[language]));
        for (const Language other : allLanguages) {
            const Clip& each = movie.clip(fmt::format("{}_mc", toString(other)));
            EXPECT_EQ(each.showing(), other == language);
            EXPECT_EQ(videoOf(each).isPlaying(), other == language);
        }

        course.run("key 13\n tick 1");
        const bool paused = course.get("con_btn_set_mc.play_btn.visible") == "true";
        const int frame = track.currentFrame();
        course.run("tick 30");
        EXPECT_EQ(track.currentFrame() == frame, paused) << "the bar says it is paused: " << paused;
        EXPECT_EQ(videoOf(track).isPlaying(), !paused);
        course.run("key 13\n tick 30");
        EXPECT_EQ(course.get("con_btn_set_mc.stop_btn.visible"), "true");
        EXPECT_TRUE(track.isPlaying());
        EXPECT_TRUE(videoOf(track).isPlaying());

        course.run("click con_btn_set_mc.vovo_btn\n until Main 3 300");
        const std::size_t played = course.events("play").size();
        course.run("tick 300");
        EXPECT_EQ(course.events("play").size(), played) << "nothing starts after the step is left";
    }
}

// The story's sentence buttons stand just above its captions, which a caption of three lines or of
// two rows must leave clear, box and all.
TEST(HardWeek, ALongCaptionLeavesTheStorysSentenceButtonsClear) {
    for (const Language language : allLanguages) {
        SCOPED_TRACE(toString(language));
        Course course({"vieMode=VIE"}, {}, Driver::hardContent());
        course.openStep({.lan = language}, "02_Musical_Story");
        const Clip& step = course.shell.clip.clip("mc");
        const double buttonsFoot = std::max(step.child("prev_sen_btn").stageBounds().bottom(),
                                            step.child("next_sen_btn").stageBounds().bottom());
        int framesWithBox = 0;
        for (int frame = 0; frame < 300; ++frame) {
            course.rig.tick();
            const Clip* movie = lessonMovie(course);
            const Node* box = movie ? movie->find("black_box") : nullptr;
            if (!box || !seen(*box) || box->y() < -500) continue;
            ++framesWithBox;
            EXPECT_GE(box->stageBounds().y, buttonsFoot) << "frame " << frame;
        }
        EXPECT_GT(framesWithBox, 100);
    }
}

// Week 2's story is of the older form.
TEST(HardWeek, TheOlderFormStoryPlaysTheTrackOfItsLanguageAndPausesAsTheBarSays) {
    playTheOlderForm({.week = 2}, "02_Musical_Story");
}

// So is the first level's sing and dance.
TEST(HardWeek, AnOlderFormSongPlaysTheTrackOfItsLanguageAndPausesAsTheBarSays) {
    playTheOlderForm({}, "19_Sing_And_Dance");
}

// The caption fields of a movie made elsewhere may hold text of its maker's, which the captions
// replace only with the first sentence.
TEST(HardWeek, NothingOfWhatAMoviesMakerLeftInItsCaptionFieldsShows) {
    for (const Language language : allLanguages) {
        SCOPED_TRACE(toString(language));
        Course course({"vieMode=VIE"}, {}, Driver::hardContent());
        course.openStep({.lan = language}, "05_Story_Song");
        Sight sight;
        for (int frame = 0; frame < 600; ++frame) {
            course.rig.tick();
            sight.look(course.shell.clip, course.rig.stage.ticks());
        }
        for (const std::string& text : leftInTheFields) {
            EXPECT_FALSE(sight.hasSeen(text)) << text;
        }
        EXPECT_GT(sight.textsSeen(), 0) << "its own captions show";
    }
}

}  // namespace
}  // namespace vovo
