// A stage with the application's artwork, and a bare clip to put widgets into.
#pragma once

#include "app/Art.h"
#include "rig/Rig.h"
#include "support/Expect.h"

namespace vovo {

class WidgetTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    WidgetTest() { rig.settle(); }

    Clip& place(std::string_view symbol, std::string name = {}, Point at = {}) {
        Clip& clip = step.add(rig.stage.make(symbol));
        clip.setName(std::move(name));
        clip.setPosition(at);
        return clip;
    }

    /// Logs the event as "EVENT@TICK", counting the ticks from now.
    void listen(Node& node, const std::string& event) {
        listeners += node.on(event, [this, event, since = rig.stage.ticks()] {
            log.push_back(event + "@" + std::to_string(rig.stage.ticks() - since));
        });
    }

    /// Ticks, and tells whether the speaker played anything meanwhile.
    bool soundsWithin(int ticks) {
        bool heard = false;
        for (int i = 0; i < ticks; ++i) {
            rig.tick();
            heard = heard || rig.audio.loudness() > 0.01;
        }
        return heard;
    }

    Rig rig{*readArt(), {}};
    Clip& step = rig.stage.root().add(std::make_unique<Clip>(rig.stage));
    Log log;
    Handles listeners;
};

}  // namespace vovo
