/*
 * Forwards the window's calls to the stage, which takes the input and runs the clock, and to the
 * renderer, which finds what changed and paints it.
 */
#include "stage/StageView.h"

#include <QRegion>

#include "stage/Stage.h"
#include "stage/TextField.h"

namespace vovo {

Time StageView::run() {
    stage.run();
    // A tick that is already overdue gives zero, not a negative wait.
    return std::max(Time{}, stage.nextDue() - stage.platform.clock.now());
}

double StageView::frameRate() const {
    return stage.frameRate();
}

QRegion StageView::changes(PixelSize size) {
    return renderer.update(size);
}

void StageView::paint(QPainter& painter, const QRegion& region) {
    renderer.paint(painter, region);
}

void StageView::pointer(const PointerInput& input) {
    // `takePointer` expects stage coordinates, while the window reports its own.
    stage.takePointer({input.action, renderer.toStage(input.at), input.notches});
}

void StageView::keyDown(int code) {
    stage.takeKey(code);
}

void StageView::text(const TextInput& input) {
    stage.takeText(input);
}

bool StageView::wantsHandCursor() const {
    return stage.pointer.overButton();
}

std::optional<Keyboard> StageView::keyboard() const {
    const TextField* field = stage.focus();
    if (!field) return std::nullopt;
    Keyboard wanted = field->keyboard;
    // Set on a copy, so the field's own `keyboard` stays as it was.
    wanted.secret = field->look().password;
    return wanted;
}

void StageView::keyboardClosed() {
    stage.takeKeyboardClosed();
}

}  // namespace vovo
