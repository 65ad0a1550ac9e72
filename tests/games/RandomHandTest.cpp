// A child who presses whatever is in reach of a word game, at any moment, and then plays along.
#include "course/RandomHand.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

constexpr std::array gameScenes{"09_Game_And_Activity", "18_Game_And_Activity", "27_Words2"};
/// Each test tries these many hands on every game; a longer search runs clean too.
constexpr std::uint32_t hands = 3;

void fumble(RandomHand& hand) {
    switch (hand.random.below(5)) {
        case 0: hand.key(std::array{13, 49, 50, 51, 52, 53, 54}); break;
        case 1:
            hand.clickIfThere(
                fmt::format("mc.ques_con_set_mc.{}_btn",
                            std::array{"prev", "next", "stop", "play"}[hand.random.below(4)]));
            break;
        case 2: hand.pressLanguageButton(); break;
        case 3:
            hand.clickIfThere(std::array{"mc.playNum_btn", "mc.text_set_mc.text_mc1",
                                         "mc.text_set_mc.text_mc2"}[hand.random.below(3)]);
            break;
        case 4:
            hand.clickIfThere(fmt::format("mc.frame_mc.frame_mc_{}", hand.random.below(10) + 1));
            break;
    }
}

/// By the slots that lie over the two cards of a word, as a child who remembers them would.
void pickPair(RandomHand& hand, int k) {
    Clip& game = hand.course.shell.clip;
    for (const char* kind : {"txt", "img"}) {
        const Clip* card = game.find<Clip>(fmt::format("mc.card_{}_{}", kind, k));
        if (!card || card->currentFrame() != 2) return;
        for (int n = 1; n <= 10; ++n) {
            const std::string slot = fmt::format("mc.frame_mc.frame_mc_{}", n);
            if (game.child(slot).stageBounds().contains(card->stageBounds().center())) {
                hand.clickIfThere(slot);
            }
        }
    }
    hand.course.rig.tick(20);
}

/// Resumes, answers rightly and finds pairs, until the game hands back to the shell.
bool playAlong(RandomHand& hand) {
    for (int round = 0; round < 300; ++round) {
        if (hand.course.shell.isOn("Main", 7)) return true;
        hand.clickIfThere("mc.ques_con_set_mc.play_btn");
        hand.clickIfThere("mc.text_set_mc.text_mc1");
        for (int k = 1; k <= 5; ++k) pickPair(hand, k);
        hand.course.rig.tick(30);
    }
    return false;
}

TEST(Games, SurviveARandomHandAndStillComeToTheirEnd) {
    for (const char* scene : gameScenes) {
        for (std::uint32_t seed = 1; seed <= hands; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", scene, seed));
            Course course({"vieMode=VIE"});
            course.openStep({.lan = Language::kor}, scene);
            RandomHand hand(course, seed);
            hand.fumble(60, 40, {.late = 1500ms}, [&hand] { fumble(hand); });
            EXPECT_TRUE(playAlong(hand));
        }
    }
}

TEST(Games, LeaveNothingBehindWhateverTheHandDid) {
    for (const char* scene : gameScenes) {
        SCOPED_TRACE(scene);
        Course course({"vieMode=VIE"});
        course.openStep({.lan = Language::chi}, scene);
        RandomHand hand(course, 7);
        hand.fumble(30, 40, {.late = 1500ms}, [&hand] { fumble(hand); });
        course.run("click con_btn_set_mc.main_btn");
        course.forgetEvents();
        for (int frame = 0; frame < 300; ++frame) {
            course.rig.tick();
            ASSERT_EQ(course.rig.audio.loudness(), 0) << frame;
        }
        EXPECT_THAT(course.events("play"), testing::IsEmpty());
        EXPECT_EQ(course.rig.stage.frameRate(), 30);
    }
}

}  // namespace
}  // namespace vovo
