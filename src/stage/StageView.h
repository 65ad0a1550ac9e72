// Puts a stage into the window.
#pragma once

#include "platform/Window.h"
#include "stage/Renderer.h"

namespace vovo {

// Joins one stage to one window: time and input go to the stage, painting to a renderer made for
// that same stage. The stage is held by reference, so it must outlive the view.
class StageView final : public WindowClient {
public:
    explicit StageView(Stage& stage) : stage(stage), renderer(stage) {}

    Time run() override;
    double frameRate() const override;
    QRegion changes(PixelSize size) override;
    void paint(QPainter& painter, const QRegion& region) override;
    void pointer(const PointerInput& input) override;
    void keyDown(int code) override;
    void text(const TextInput& input) override;
    bool wantsHandCursor() const override;
    std::optional<Keyboard> keyboard() const override;
    void keyboardClosed() override;

private:
    Stage& stage;
    Renderer renderer;
};

}  // namespace vovo
