// A child who presses whatever is in reach of a speaking step, at any moment, while talking.
#include "SpeakingCourse.h"
#include "platform/Random.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

constexpr std::array speakingScenes{wordsScene, sentencesScene, rolePlayScene};
constexpr std::uint32_t hands = 3;
constexpr int presses = 60;

class Hand {
public:
    Hand(SpeakingCourse& child, std::uint32_t seed) : child(child), random(seed) {}

    bool reaches(std::string_view path) {
        const Node* node = child.step().find(path);
        return node && child.rig.reach(*node);
    }
    void clickIfThere(std::string_view path) {
        if (reaches(path)) child.click(path);
    }

    void fumble() {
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
        if (random.below(5) == 0) {
            for (const Language lan : allLanguages) {
                clickIfThere(fmt::format("lan_btn_mc.{}_btn", toString(lan)));
            }
        } else {
            clickIfThere(buttons[random.below(buttons.size())]);
        }
        if (random.below(4) == 0) child.rig.audio.hear(hum(random.below(60) + 1));
        child.rig.tick(random.below(40));
    }

    /// Ends what the hand began, and asks for the native sound again.
    bool canStillListen() {
        for (const char* stop : {"recordStop_btn", "my_voice_stop_btn", "totalPlayStop_btn"}) {
            clickIfThere(stop);
        }
        for (const char* toggle : {"record_btn", "play_btn"}) {
            if (child.step().find(toggle) && child.get(fmt::format("mc.{}.frame", toggle)) == "2") {
                clickIfThere(toggle);
            }
        }
        // The elementary role play lets its listening pass run out first, and one that lost a
        // picture is begun again by a change of language.
        for (int tries = 0;
             tries < 2 && !child.rig.runUntil([this] { return reaches("native_btn"); }, 3000);
             ++tries) {
            for (const Language lan : allLanguages) {
                clickIfThere(fmt::format("lan_btn_mc.{}_btn", toString(lan)));
            }
        }
        child.forgetEvents();
        clickIfThere("native_btn");
        return child.rig.runUntil([this] { return !child.events("play", "/mp3/").empty(); }, 1000);
    }

private:
    SpeakingCourse& child;
    Random random;
};

TEST(Speaking, SurvivesARandomHandAndStillSaysItsText) {
    for (const std::string_view scene : speakingScenes) {
        for (std::uint32_t seed = 1; seed <= hands; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", scene, seed));
            SpeakingCourse child(scene, {.lan = seed % 2 ? Language::kor : Language::chi});
            Random slowness(seed);
            child.rig.transport.chooseFault = [&](const Request&) {
                return Fault{.delay = std::chrono::milliseconds(slowness.below(800)),
                             .fail = slowness.below(8) == 0,
                             .cutTo = slowness.below(10) == 0 ? std::optional(0.5) : std::nullopt,
                             .garble = slowness.below(10) == 0};
            };
            Hand hand(child, seed);
            for (int press = 0; press < presses; ++press) hand.fumble();
            child.rig.transport.chooseFault = {};
            EXPECT_TRUE(hand.canStillListen());

            for (int press = 0; press < 10; ++press) hand.fumble();
            child.run("click con_btn_set_mc.main_btn");
            EXPECT_FALSE(child.rig.audio.isCapturing());
            EXPECT_EQ(child.loudFrames(150), 0);
            EXPECT_EQ(child.rig.stage.frameRate(), 30);
        }
    }
}

}  // namespace
}  // namespace vovo
