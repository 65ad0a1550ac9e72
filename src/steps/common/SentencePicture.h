// The picture of a sentence, in the upper half of a `sentence_panel`.
#pragma once

#include "steps/common/PictureBox.h"

namespace vovo {

/// It shows the sentence's own picture or none: a sentence whose picture fails must not stand
/// under the one before.
class SentencePicture {
public:
    using Settled = std::function<void(const Result<Picture>&)>;

    SentencePicture(MainShell& shell, Clip& motion_set_mc);

    /// Shows the first of the addresses that has a picture, and abandons an earlier load. If none
    /// has, the panel takes its look without a picture, unless it shows what the same addresses
    /// gave before: a further play of a sentence keeps the picture that its first play found.
    void FwordImg(std::span<const std::string> addresses, Settled settled);
    void cancel() { loading.cancel(); }
    bool isLoading() const { return bool(loading); }

    void show(const Picture& picture);
    /// The panel's usual look, with its picture in it; without one, the look that has none.
    void showBox() { motion_set_mc.gotoAndStop(box.isEmpty() ? 1 : 2); }
    void bounce() { ibox_mc.gotoAndPlay(2); }

private:
    void request(std::vector<std::string> addresses, std::size_t tried, Settled settled);

    Clip& motion_set_mc;
    Clip& ibox_mc;
    PictureBox box;
    /// What was asked for the picture that is showing.
    std::vector<std::string> shownFor;
    Handle loading;
};

}  // namespace vovo
