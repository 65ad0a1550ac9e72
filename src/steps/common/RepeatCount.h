// How many times a step plays each item. The learner steps through the counts with a button.
#pragma once

#include "stage/Clip.h"

namespace vovo {

class RepeatCount {
public:
    static constexpr int totalRepeatNumLimit = 5;

    RepeatCount(Clip& playNum_btn, int plays) : playNum_btn(playNum_btn) { set(plays); }

    /// The button's frame is the count.
    int totalRepeatNum() const { return playNum_btn.currentFrame(); }
    void set(int plays) { playNum_btn.gotoAndStop(plays); }
    void next() { set(totalRepeatNum() % totalRepeatNumLimit + 1); }

    Clip& playNum_btn;
};

}  // namespace vovo
