// A child's hand on the course, for tests that press whatever is in reach at any moment.
#pragma once

#include "course/Course.h"
#include "platform/Random.h"

namespace vovo {

class RandomHand {
public:
    RandomHand(Course& course, std::uint32_t seed) : course(course), random(seed), seed(seed) {}

    bool reaches(const std::string& path) const {
        const Node* node = course.shell.clip.find(path);
        return node && course.rig.reach(*node);
    }
    /// A control that is hidden or covered is not pressed.
    void clickIfThere(const std::string& path) {
        if (reaches(path)) course.run("click " + path);
    }
    /// The language button that shows, wherever the set has it.
    void pressLanguageButton() {
        for (const Language lan : allLanguages) {
            clickIfThere(fmt::format("mc.lan_btn_mc.{}_btn", toString(lan)));
        }
    }
    void key(std::span<const int> codes) {
        course.run(fmt::format("key {}", codes[random.below(static_cast<int>(codes.size()))]));
    }

    struct Network {
        /// Every request is late by up to this much.
        std::chrono::milliseconds late;
        /// Some are lost, cut or garbled too.
        bool spoils = false;
    };
    /// Fumbles so many times, with up to `pause` frames after each, on a poor network.
    void fumble(int presses, int pause, Network network, const std::function<void()>& once) {
        Random chance(seed);
        course.rig.transport.chooseFault = [&](const Request&) {
            Fault fault{.delay = std::chrono::milliseconds(
                            chance.below(static_cast<int>(network.late.count()) + 1))};
            if (network.spoils) {
                fault.fail = chance.below(8) == 0;
                if (chance.below(10) == 0) fault.cutTo = 0.5;
                fault.garble = chance.below(10) == 0;
            }
            return fault;
        };
        for (int press = 0; press < presses; ++press) {
            once();
            course.rig.tick(random.below(pause));
        }
        course.rig.transport.chooseFault = {};
    }

    Course& course;
    Random random;

private:
    const std::uint32_t seed;
};

}  // namespace vovo
