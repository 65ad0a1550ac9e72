/*
 * Loads a guide picture, puts it in a scroll pane and shows the blocking layer and close button
 * with it. FguideLoadEnd starts the load, FloadGuideEnd builds the pane once the picture is there,
 * and removePane undoes both stages.
 */
#include "navigation/GuideViewer.h"

#include "core/ContentPaths.h"

namespace vovo {
namespace {

constexpr Rect paneBox{90, 0, 1115, 800};

}  // namespace

GuideViewer::GuideViewer(MainShell& shell)
    : shell(shell),
      guide_block_mc(shell.clip.child("guide_block_mc")),
      guide_close_btn(shell.clip.clip("guide_close_btn")),
      closing(guide_close_btn.onClick([this] { FguideClose(); })) {
    if (!shell.state.isTablet()) guide_close_btn.gotoAndStop(2);
}

void GuideViewer::FguideLoadEnd(int guide) {
    removePane();
    const std::string path = fmt::format("{}/guide/step_{}.jpg", contentRoot(shell.state), guide);
    loading = shell.stage.load.picture(path, [this](const Result<Picture>& picture) {
        if (picture) FloadGuideEnd(*picture);
    });
}

void GuideViewer::FloadGuideEnd(const Picture& picture) {
    sp = guide_close_btn.parent()->add(std::make_unique<Clip>(shell.stage), &guide_close_btn);
    sp->setName("sp");
    sp->setPosition({paneBox.x, paneBox.y});
    scrolling = &sp->attach<ScrollPane>(*sp, picture, paneBox.width, paneBox.height);
    guide_block_mc.show();
    guide_close_btn.show();
    // Sent last, so that listeners already find isShown() true; closed likewise follows the
    // hiding.
    opened();
}

void GuideViewer::FguideClose() {
    removePane();
    guide_block_mc.hide();
    guide_close_btn.hide();
    closed();
}

void GuideViewer::scroll(int steps) {
    // sp is tested because removePane does not reset the raw pointer scrolling.
    if (sp) scrolling->scrollBy(steps * scrolling->verticalPageScrollSize);
}

void GuideViewer::removePane() {
    // Without this, a guide asked for earlier could still open after closing or after a newer
    // request.
    loading.cancel();
    if (sp) sp->remove();
}

}  // namespace vovo
