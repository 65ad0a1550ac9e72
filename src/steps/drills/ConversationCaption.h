// The line of a conversation that is being spoken, on its dark box.
#pragma once

#include "core/WeekData.h"
#include "stage/Clip.h"

namespace vovo {

class ConversationCaption {
public:
    explicit ConversationCaption(Clip& scene);

    void show(const LessonItem& line, Language language);
    /// The line's voice begins.
    void animate();

private:
    /// How far its rows rise above the place of one.
    double showChinese(std::string_view line);

    Clip& text_mc;
    Node& back_mc;
    PerLanguage<TextField*> fields;
    Clip& chi_loader_mc;
    const Node& size_mc;
};

}  // namespace vovo
