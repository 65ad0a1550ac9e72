#include "steps/drills/ConversationHost.h"

#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

constexpr int passFrame = 2;
constexpr int sceneFrame = 3;
constexpr int waitingFrame = 13;
constexpr int reviewFrame = 30;
constexpr double conversationFrameRate = 50;
// Frame 21, on the way out, would set 30 frames a second again. The scene has set them as it
// ended, the only way on from the waiting frame, and nothing after it changes the rate, so that
// frame has no script.

}  // namespace

ConversationHost::ConversationHost(MainShell& shell, Clip& clip)
    : shell(shell),
      clip(clip),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::conversation, shell.state, *this) {
    const SessionState& state = shell.state;
    lan_btn_mc.show(state.choiceLan);
    lan_btn_mc.clip.setVisible(state.captionState);
    clip.child("icon_mc").setVisible(state.captionState && !state.isTablet());
    shell.music.FloadBGM();

    wiring += clip.onFrame(passFrame, [this, &state] {
        nowLan = state.choiceLan;
        lan_btn_mc.show(nowLan);
    });
    wiring += clip.onFrame(sceneFrame, [this] { startScene(); });
    wiring += clip.onFrame(waitingFrame, [this] { waitForScene(); });
    wiring += repeatForReview(shell, clip, reviewFrame, passFrame, reviewNum);
    wiring += endOnLastFrame(shell, clip);
}

void ConversationHost::startScene() {
    conversation_mc = clip.clip("conversation_mc");
    scene = &conversation_mc->attach<ConversationScene>(shell, *conversation_mc, *this, lan_btn_mc,
                                                        reviewNum);
    sceneEnd = conversation_mc->on("complete", [this] { clip.play(); });
}

void ConversationHost::waitForScene() {
    if (scene->isOver()) return;
    clip.stop();
    shell.stage.setFrameRate(conversationFrameRate);
}

void ConversationHost::FremoveEvent() {
    if (conversation_mc) scene->FremoveEvent();
    clip.stop();
}

}  // namespace vovo
