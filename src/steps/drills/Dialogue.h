// A month half's conversation, as the week data gives it.
#pragma once

#include "core/WeekData.h"

namespace vovo {

struct Dialogue {
    /// The first speaks the odd lines.
    std::array<std::string, 2> cha;
    std::string bgNum;
    /// How many times each line is heard.
    int totalRepeatNum = 1;
    std::vector<LessonItem> lines;

    /// The first one in the file; one without lines if there is none.
    static Dialogue in(const XmlElement& file);
};

}  // namespace vovo
