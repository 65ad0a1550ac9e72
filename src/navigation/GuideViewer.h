// Shows one of the three guide pictures over the whole home screen.
#pragma once

#include "core/MainShell.h"
#include "stage/ScrollPane.h"

namespace vovo {

class GuideViewer {
public:
    explicit GuideViewer(MainShell& shell);

    /// Replaces the guide that shows. If the picture cannot be loaded, nothing opens.
    void FguideLoadEnd(int guide);
    void FguideClose();
    bool isShown() const { return guide_block_mc.visible(); }
    /// Downwards, or upwards if negative.
    void scroll(int steps);

    Signal<> opened;
    Signal<> closed;

private:
    void FloadGuideEnd(const Picture& picture);
    void removePane();

    MainShell& shell;
    Node& guide_block_mc;
    Clip& guide_close_btn;
    Ref<Clip> sp;
    ScrollPane* scrolling = nullptr;
    Handle loading;
    Handle closing;
};

}  // namespace vovo
