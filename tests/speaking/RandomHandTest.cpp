// A child who presses whatever is in reach of a speaking step, at any moment, while talking.
#include "SpeakingCourse.h"
#include "course/RandomHand.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

constexpr std::array speakingScenes{wordsScene, sentencesScene, rolePlayScene};
/// Each test tries these many hands on every step; a longer search runs clean too.
constexpr std::uint32_t hands = 3;

void fumble(RandomHand& hand, SpeakingCourse& child) {
    static const std::array buttons{"native_btn",
                                    "record_btn",
                                    "recordStop_btn",
                                    "my_voice_btn",
                                    "my_voice_stop_btn",
                                    "totalPlay_btn",
                                    "totalPlayStop_btn",
                                    "play_btn",
                                    "lan_btn_mc.playNum_btn",
                                    "ques_con_set_mc.prev_btn",
                                    "ques_con_set_mc.next_btn",
                                    "ques_con_set_mc.stop_btn",
                                    "ques_con_set_mc.play_btn"};
    if (hand.random.below(5) == 0) {
        hand.pressLanguageButton();
    } else {
        hand.clickIfThere(fmt::format("mc.{}", buttons[hand.random.below(buttons.size())]));
    }
    if (hand.random.below(4) == 0) child.rig.audio.hear(hum(hand.random.below(60) + 1));
}

bool waitsForGood(SpeakingCourse& child) {
    return child.get("loading_mc.visible") == "true";
}

/// Ends what the hand began, and asks for the native sound again.
bool canStillListen(RandomHand& hand, SpeakingCourse& child) {
    for (const char* stop : {"recordStop_btn", "my_voice_stop_btn", "totalPlayStop_btn"}) {
        hand.clickIfThere(fmt::format("mc.{}", stop));
    }
    for (const char* toggle : {"record_btn", "play_btn"}) {
        if (child.step().find(toggle) && child.get(fmt::format("mc.{}.frame", toggle)) == "2") {
            hand.clickIfThere(fmt::format("mc.{}", toggle));
        }
    }
    // The elementary role play lets its listening pass run out first. One that lost a file
    // waits on the loading display, and the child leaves by the control bar and comes back.
    const auto ready = [&] { return hand.reaches("mc.native_btn"); };
    if (!child.rig.runUntil([&] { return ready() || waitsForGood(child); }, 3000)) return false;
    if (waitsForGood(child)) {
        for (const char* move : {"prev", "next"}) {
            child.run(fmt::format("click con_btn_set_mc.{}_btn", move));
            child.skipTitle();
        }
        if (!child.rig.runUntil(ready, 3000)) return false;
    }
    child.forgetEvents();
    hand.clickIfThere("mc.native_btn");
    return child.rig.runUntil([&] { return !child.events("play", "/mp3/").empty(); }, 1000);
}

TEST(Speaking, SurvivesARandomHandAndStillSaysItsText) {
    for (const std::string_view scene : speakingScenes) {
        for (std::uint32_t seed = 1; seed <= hands; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", scene, seed));
            SpeakingCourse child(scene, {.lan = seed % 2 ? Language::kor : Language::chi});
            RandomHand hand(child, seed);
            hand.fumble(60, 40, {.late = 800ms, .spoils = true}, [&] { fumble(hand, child); });
            EXPECT_TRUE(canStillListen(hand, child));

            hand.fumble(10, 40, {}, [&] { fumble(hand, child); });
            child.run("click con_btn_set_mc.main_btn");
            EXPECT_FALSE(child.rig.audio.isCapturing());
            EXPECT_EQ(child.loudFrames(150), 0);
            EXPECT_EQ(child.rig.stage.frameRate(), 30);
        }
    }
}

}  // namespace
}  // namespace vovo
