// The conversation step: it runs one conversation scene for each of its passes.
#pragma once

#include "steps/drills/ConversationScene.h"

namespace vovo {

class ConversationHost final : public LessonStep {
public:
    static constexpr std::string_view symbol = "_10conversation_2_674";

    ConversationHost(MainShell& shell, Clip& clip);

    void FremoveEvent() override;
    LessonStep* conversation() override { return conversation_mc ? scene : nullptr; }

private:
    void startScene();
    void waitForScene();

    MainShell& shell;
    Clip& clip;
    LanguageButtons lan_btn_mc;
    int reviewNum = 1;
    Ref<Clip> conversation_mc;
    /// Attached to `conversation_mc`.
    ConversationScene* scene = nullptr;
    Handle sceneEnd;
    Handles wiring;
};

}  // namespace vovo
