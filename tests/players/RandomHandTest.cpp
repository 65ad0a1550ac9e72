// A child who presses whatever is in reach of a speak-along player, and then lets it play.
#include "course/Course.h"
#include "platform/Random.h"

namespace vovo {
namespace {

constexpr std::array speakAlongScenes{"04_Role_Play", "13_Song_Play", "17_Word_Play"};
/// Each test tries these many hands on every player; a longer search runs clean too.
constexpr std::uint32_t hands = 3;
constexpr int presses = 40;

class Hand {
public:
    Hand(Course& course, std::uint32_t seed) : course(course), random(seed) {}

    void clickIfThere(const std::string& path) {
        const Node* node = course.shell.clip.find(path);
        if (node && course.rig.reach(*node)) course.run("click " + path);
    }

    /// A key or a button of the step, never one that leaves it.
    void fumble() {
        switch (random.below(4)) {
            case 0:
                course.run(fmt::format("key {}", std::array{13, 49, 50, 51}[random.below(4)]));
                break;
            case 1: clickIfThere("con_btn_set_mc.stop_btn"); break;
            case 2: clickIfThere("con_btn_set_mc.play_btn"); break;
            case 3:
                for (const Language lan : allLanguages) {
                    clickIfThere(fmt::format("mc.lan_btn_mc.{}_btn", toString(lan)));
                }
                break;
        }
        course.rig.tick(random.below(90));
    }

    /// The bar's one offer to resume is taken, and then the step is left to play to its end.
    bool playsToTheEnd() {
        clickIfThere("con_btn_set_mc.play_btn");
        return course.rig.runUntil([this] { return course.shell.isOn("Main", 7); }, 30000);
    }

private:
    Course& course;
    Random random;
};

TEST(SpeakAlong, SurvivesARandomHandAndStillPlaysToItsEnd) {
    for (const char* scene : speakAlongScenes) {
        for (std::uint32_t seed = 1; seed <= hands; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", scene, seed));
            Course course({"vieMode=VIE"});
            course.openStep({.lan = Language::kor}, scene);
            Random slowness(seed);
            course.rig.transport.chooseFault = [&](const Request&) {
                return Fault{.delay = std::chrono::milliseconds(slowness.below(1500))};
            };
            Hand hand(course, seed);
            for (int press = 0; press < presses; ++press) hand.fumble();
            course.rig.transport.chooseFault = {};
            EXPECT_TRUE(hand.playsToTheEnd());
        }
    }
}

}  // namespace
}  // namespace vovo
