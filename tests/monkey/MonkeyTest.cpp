// A seeded monkey: random keys, clicks, drags and waits, while the network delays, fails, cuts,
// stalls and garbles replies. Nothing may crash, and from wherever it ends, the control bar's home
// button must lead to the home screen. VOVO_MONKEY_SEED and VOVO_MONKEY_TICKS run one long monkey.
#include <cstdlib>
#include <random>

#include "course/Course.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

constexpr std::array keys{key::left,     key::right,     key::up,       key::down,
                          key::enter,    key::backspace, key::menu,     key::digit(1),
                          key::digit(2), key::digit(3),  key::digit(4), key::digit(5),
                          key::digit(6), key::digit(7),  key::digit(8), key::digit(9)};

/// The products, systems and languages that the seeds go through in turn.
const std::vector<std::vector<std::string>> setups{
    {"productType=BtoC_device"},
    {"productType=BtoB_online", "os=Windows 10"},
    {"productType=BtoC_online", "orgMode=ACA", "os=iPhone OS 17"},
    {"productType=BtoB_device", "vieMode=VIE"},
};

class Monkey {
public:
    explicit Monkey(std::uint32_t seed)
        : seed(seed),
          random(seed),
          course(withSeed(setups[seed % setups.size()], seed), [this](Driver& driver) {
              driver.rig.transport.chooseFault = [this](const Request&) {
                  return faulty ? fault() : Fault{};
              };
          }) {
        course.openHome();
        faulty = true;
    }

    /// One random action; returns the ticks it took.
    int act() {
        const int what = pick(0, 99);
        if (what < 30) {
            course.rig.key(keys[pick(0, keys.size() - 1)]);
            course.rig.tick(1);
            return 1;
        }
        if (what < 60) {
            const Point at = anywhere();
            course.rig.point(PointerInput::Action::press, at);
            course.rig.point(PointerInput::Action::release, at);
            course.rig.tick(1);
            return 1;
        }
        if (what < 65) {
            const Point from = anywhere();
            const Point to = anywhere();
            course.rig.point(PointerInput::Action::press, from);
            course.rig.point(PointerInput::Action::move,
                             {(from.x + to.x) / 2, (from.y + to.y) / 2});
            course.rig.tick(1);
            course.rig.point(PointerInput::Action::move, to);
            course.rig.point(PointerInput::Action::release, to);
            course.rig.tick(1);
            return 2;
        }
        const int wait = what < 95 ? pick(1, 60) : pick(100, 900);
        course.rig.tick(wait);
        return wait;
    }

    /// The home button of the control bar, pressed until the home screen shows. In an item of the
    /// collection the back button stands in its place and leads home.
    void goHome() {
        faulty = false;
        course.rig.tick(1);
        for (int tries = 0; tries < 3 && !course.shell.isOn("Main", 3); ++tries) {
            const bool inItem = course.state.inCollectionRun() && !course.shell.isOn("Main", 3);
            const Node* home = course.shell.clip.find(inItem ? "con_btn_set_mc.main_btn"
                                                             : "con_btn_set_mc.vovo_btn");
            ASSERT_NE(home, nullptr);
            if (home->showing()) {
                const auto clicked = course.rig.click(*home);
                ASSERT_TRUE(clicked) << clicked.reason();
            }
            course.rig.tick(30);
        }
        EXPECT_TRUE(course.shell.isOn("Main", 3))
            << "the home button left the shell on " << course.shell.clip.currentScene() << " "
            << course.shell.clip.currentFrame();
        EXPECT_FALSE(course.rig.system.exited);
    }

    void forgetEvents() { course.forgetEvents(); }

    /// The application ends itself after a day of running; the monkey cannot reach the close
    /// button.
    bool ended() {
        if (!course.rig.system.exited) return false;
        EXPECT_GE(course.rig.clock.now(), std::chrono::seconds(86'400)) << "it ended early";
        return true;
    }

    const std::uint32_t seed;

private:
    static std::vector<std::string> withSeed(std::vector<std::string> settings,
                                             std::uint32_t seed) {
        settings.push_back(fmt::format("seed={}", seed));
        return settings;
    }

    int pick(std::size_t low, std::size_t high) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(low, high)(random));
    }

    /// Anywhere on the stage but the close button, which ends the run.
    Point anywhere() {
        for (;;) {
            const Point at{static_cast<double>(pick(0, 1279)), static_cast<double>(pick(0, 799))};
            if (at.x < 1180 || at.y > 90) return at;
        }
    }

    Fault fault() {
        Fault fault;
        switch (pick(0, 19)) {
            case 0: fault.fail = true; break;
            case 1: fault.cutTo = pick(0, 99) / 100.0; break;
            case 2: fault.garble = true; break;
            case 3: fault.delay = std::chrono::milliseconds(pick(100, 5000)); break;
            case 4:
                fault.stallAt = pick(0, 99) / 100.0;
                fault.stall = std::chrono::milliseconds(pick(100, 4000));
                break;
            default: break;
        }
        return fault;
    }

    std::mt19937 random;
    bool faulty = false;
    Course course;
};

std::optional<long> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::strtol(value, nullptr, 10);
}

void play(std::uint32_t seed, long ticks) {
    SCOPED_TRACE(fmt::format("VOVO_MONKEY_SEED={}", seed));
    std::fprintf(stderr, "monkey: seed %u, %ld ticks\n", seed, ticks);
    auto monkey = std::make_unique<Monkey>(seed);
    for (long done = 0, session = 1; done < ticks;) {
        done += monkey->act();
        if (done % 10'000 < 60) monkey->forgetEvents();
        if (monkey->ended()) {
            if (::testing::Test::HasFailure()) return;
            monkey = std::make_unique<Monkey>(seed + static_cast<std::uint32_t>(session++) * 1000);
        }
    }
    monkey->goHome();
}

class Monkeys : public testing::TestWithParam<std::uint32_t> {};

TEST_P(Monkeys, NothingBreaksAndTheHomeButtonAlwaysLeadsHome) {
    play(GetParam(), 30'000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkeys, testing::Range<std::uint32_t>(1, 9));

TEST(Monkey, OneLongRunWhenAsked) {
    const auto seed = fromEnvironment("VOVO_MONKEY_SEED");
    if (!seed) GTEST_SKIP() << "set VOVO_MONKEY_SEED, and VOVO_MONKEY_TICKS, for a long run";
    play(static_cast<std::uint32_t>(*seed),
         fromEnvironment("VOVO_MONKEY_TICKS").value_or(1'000'000));
}

}  // namespace
}  // namespace vovo
