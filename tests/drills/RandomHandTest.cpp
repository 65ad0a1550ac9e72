// A child who presses whatever is in reach, at any moment, and then plays along.
#include "Drill.h"
#include "platform/Random.h"

namespace vovo {
namespace {

constexpr std::array drillScenes{
    "03_Story_Words", "07_Pattern_Practice", "08_Conversation", "14_Word",
    "21_Words",       "23_Patterns",         "25_Dictation",    "26_Unscramble"};

/// Each test tries these many hands on every step; a longer search runs clean too.
constexpr std::uint32_t hands = 3;
// Sixty presses with up to 39 frames after each keep the hand busy for at most 2,340 frames,
// besides what the commands themselves take.
constexpr int presses = 60;

std::string tile(int number) {
    return fmt::format("mc.exam_set_mc.exam_box_mc.btn_{}", number);
}

// Draws its presses from the seed alone, so a scene and seed named in a failure replay the same
// hand. It notes the scene when it is built, so the drill must already stand in the step under
// test.
class Hand {
public:
    Hand(Drill& drill, std::uint32_t seed)
        : drill(drill), random(seed), scene(drill.shell.clip.currentScene()) {}

    // False for a missing node as well as for one out of reach, so the callers below never send a
    // command for a control that isn't there.
    bool reaches(const std::string& path) const {
        const Node* node = drill.shell.clip.find(path);
        return node && drill.rig.reach(*node);
    }
    void clickIfThere(const std::string& path) {
        if (reaches(path)) drill.run("click " + path);
    }

    /// One press, one drag or one key, then a few frames.
    void fumble() {
        // Once the step is over, the keys would choose steps of their own.
        if (drill.shell.clip.currentScene() != scene) return;
        static const std::vector<std::string> controls{"prev", "next", "stop", "play"};
        const std::string control = controls[random.below(4)] + "_btn";
        switch (random.below(7)) {
            case 0:
                drill.run(
                    fmt::format("key {}", std::array{13, 49, 50, 51, 52, 53, 54}[random.below(7)]));
                break;
            case 1: clickIfThere("mc.ques_con_set_mc." + control); break;
            case 2: clickIfThere("mc.conversation_mc.ques_con_set_mc." + control); break;
            case 3:
                // Clicks the first language button within reach, in the order of allLanguages. The
                // inner break ends only this loop; the one after it ends the case.
                for (const Language lan : allLanguages) {
                    const std::string button = fmt::format("mc.lan_btn_mc.{}_btn", toString(lan));
                    if (reaches(button)) {
                        drill.run("click " + button);
                        break;
                    }
                }
                break;
            case 4:
                clickIfThere(
                    std::array{"mc.lan_btn_mc.playNum_btn", "mc.native_btn"}[random.below(2)]);
                break;
            case 5: clickIfThere(fmt::format("mc.exam_{}", random.below(2) + 1)); break;
            case 6:
                // Numbers run from 1 to 12. A tile is dropped on the box or on the bare page, so
                // drags that miss are tried too.
                if (const std::string dragged = tile(random.below(12) + 1); reaches(dragged)) {
                    drill.run(fmt::format("drag {} {}", dragged,
                                          random.below(2) ? "mc.box_mc" : "mc.page_mc"));
                }
                break;
        }
        // From 0 to 39 frames; on 0 the next press follows with no frame between.
        drill.rig.tick(random.below(40));
    }

    /// Resumes, answers and solves, until the step hands back to the shell.
    bool playAlong(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            if (drill.shell.isOn("Main", 7)) return true;
            // The hand may have left the step paused, and the play button sits in either of two
            // places, so both are tried each round.
            clickIfThere("mc.ques_con_set_mc.play_btn");
            clickIfThere("mc.conversation_mc.ques_con_set_mc.play_btn");
            clickIfThere("mc.exam_1");
            // No answer is known here: each tile in reach is dragged to the box in turn, and later
            // rounds try again.
            for (int number = 1; number <= 12; ++number) {
                if (reaches(tile(number)))
                    drill.run(fmt::format("drag {} mc.box_mc", tile(number)));
            }
            drill.rig.tick(30);
        }
        // The last round may be the one that ends the step, so look once more after it.
        return drill.shell.isOn("Main", 7);
    }

private:
    Drill& drill;
    Random random;
    const std::string scene;
};

TEST(Drills, SurviveARandomHandAndStillComeToTheirEnd) {
    for (const char* scene : drillScenes) {
        for (std::uint32_t seed = 1; seed <= hands; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", scene, seed));
            Drill drill(scene, {.lan = Language::kor});
            Hand hand(drill, seed);
            for (int press = 0; press < presses; ++press) hand.fumble();
            // Also holds when the fumbling already ended the step: fumble then does nothing, and
            // playAlong returns as soon as Main 7 is showing.
            EXPECT_TRUE(hand.playAlong(600));
        }
    }
}

TEST(Drills, SlowLoadsDoNotConfuseTheRandomHand) {
    for (const char* scene : drillScenes) {
        for (std::uint32_t seed = 1; seed <= hands; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", scene, seed));
            Drill drill(scene, {.lan = Language::eng});
            // A generator of its own, so the number of requests doesn't shift the hand's presses.
            // Each request waits 0 to 1499 ms.
            Random slowness(seed);
            drill.rig.transport.chooseFault = [&](const Request&) {
                return Fault{.delay = std::chrono::milliseconds(slowness.below(1500))};
            };
            Hand hand(drill, seed + 100);
            for (int press = 0; press < presses; ++press) hand.fumble();
            // The hook refers to slowness, which is destroyed before drill, so it is cleared here;
            // requests made while playing along are no longer slowed.
            drill.rig.transport.chooseFault = {};
            EXPECT_TRUE(hand.playAlong(600));
        }
    }
}

TEST(Drills, LeaveNothingBehindWhateverTheHandDid) {
    for (const char* scene : drillScenes) {
        SCOPED_TRACE(scene);
        Drill drill(scene, {.lan = Language::chi});
        Hand hand(drill, 7);
        for (int press = 0; press < 30; ++press) hand.fumble();
        hand.clickIfThere("con_btn_set_mc.main_btn");
        // Sounds up to the click don't count; one heard in the next 300 frames was left running by
        // the step.
        drill.forgetEvents();
        drill.run("tick 300");
        EXPECT_THAT(drill.heard(), testing::IsEmpty());
        EXPECT_EQ(drill.rig.stage.frameRate(), 30);
    }
}

}  // namespace
}  // namespace vovo
