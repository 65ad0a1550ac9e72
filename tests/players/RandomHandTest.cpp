// A child who presses whatever is in reach of a speak-along player, and then lets it play.
#include "course/RandomHand.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

constexpr std::array speakAlongScenes{"04_Role_Play", "13_Song_Play", "17_Word_Play"};
/// Each test tries these many hands on every player; a longer search runs clean too.
constexpr std::uint32_t hands = 3;

/// A key or a button of the step, never one that leaves it.
void fumble(RandomHand& hand) {
    switch (hand.random.below(4)) {
        case 0: hand.key(std::array{13, 49, 50, 51}); break;
        case 1: hand.clickIfThere("con_btn_set_mc.stop_btn"); break;
        case 2: hand.clickIfThere("con_btn_set_mc.play_btn"); break;
        case 3: hand.pressLanguageButton(); break;
    }
}

TEST(SpeakAlong, SurvivesARandomHandAndStillPlaysToItsEnd) {
    for (const char* scene : speakAlongScenes) {
        for (std::uint32_t seed = 1; seed <= hands; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", scene, seed));
            Course course({"vieMode=VIE"});
            course.openStep({.lan = Language::kor}, scene);
            RandomHand hand(course, seed);
            hand.fumble(40, 90, {.late = 1500ms}, [&hand] { fumble(hand); });
            // The bar's one offer to resume is taken, and then the step is left to play.
            hand.clickIfThere("con_btn_set_mc.play_btn");
            EXPECT_TRUE(course.rig.runUntil([&] { return course.shell.isOn("Main", 7); }, 30000));
        }
    }
}

}  // namespace
}  // namespace vovo
