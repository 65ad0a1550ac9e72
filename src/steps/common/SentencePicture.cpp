#include "steps/common/SentencePicture.h"

namespace vovo {

SentencePicture::SentencePicture(MainShell& shell, Clip& motion_set_mc)
    : motion_set_mc(motion_set_mc),
      ibox_mc(motion_set_mc.clip("ibox_mc")),
      box(shell, ibox_mc.clip("loader_mc"), ibox_mc.child("size_mc")) {}

void SentencePicture::FwordImg(std::span<const std::string> addresses, Settled settled) {
    const std::vector<std::string> others(addresses.begin() + 1, addresses.end());
    loading = ibox_mc.stage().load.picture(
        addresses.front(),
        [this, others, settled = std::move(settled)](const Result<Picture>& picture) {
            cancel();
            if (!picture && !others.empty()) return FwordImg(others, settled);
            picture ? show(*picture) : motion_set_mc.gotoAndStop(1);
            settled(picture);
        });
}

void SentencePicture::show(const Picture& picture) {
    showBox();
    box.show(picture);
    ibox_mc.play();
}

}  // namespace vovo
