// The picture of a sentence, in the upper half of a `sentence_panel`.
#pragma once

#include "steps/common/PictureBox.h"

namespace vovo {

/// It shows a picture until another has arrived, so a sentence without one shares the last.
class SentencePicture {
public:
    using Settled = std::function<void(const Result<Picture>&)>;

    SentencePicture(MainShell& shell, Clip& motion_set_mc);

    /// Shows the first of the addresses that has a picture, and abandons an earlier load. If none
    /// has, the panel takes its look without a picture.
    void FwordImg(std::span<const std::string> addresses, Settled settled);
    void cancel() { loading.cancel(); }
    bool isLoading() const { return bool(loading); }

    void show(const Picture& picture);
    /// The panel's usual look, with the last picture in it.
    void showBox() { motion_set_mc.gotoAndStop(2); }
    void bounce() { ibox_mc.gotoAndPlay(2); }

private:
    Clip& motion_set_mc;
    Clip& ibox_mc;
    PictureBox box;
    Handle loading;
};

}  // namespace vovo
