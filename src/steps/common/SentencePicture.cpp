/*
 * Tries a sentence's picture addresses one after the other, with request calling itself from the
 * load's callback until one succeeds or the list ends. shownFor remembers the list behind the
 * current picture, so that a failure can tell a repeat of the same sentence from a new one. The
 * list must hold at least one address.
 */
#include "steps/common/SentencePicture.h"

namespace vovo {

SentencePicture::SentencePicture(MainShell& shell, Clip& motion_set_mc)
    : motion_set_mc(motion_set_mc),
      ibox_mc(motion_set_mc.clip("ibox_mc")),
      box(shell, ibox_mc.clip("loader_mc"), ibox_mc.child("size_mc")) {}

void SentencePicture::FwordImg(std::span<const std::string> addresses, Settled settled) {
    request({addresses.begin(), addresses.end()}, 0, std::move(settled));
}

void SentencePicture::request(std::vector<std::string> addresses, std::size_t tried,
                              Settled settled) {
    // Copied out first, because the list itself moves into the callback within the same call.
    const std::string address = addresses[tried];
    loading = ibox_mc.stage().load.picture(
        address, [this, addresses = std::move(addresses), tried,
                  settled = std::move(settled)](const Result<Picture>& picture) mutable {
            cancel();
            if (!picture && tried + 1 < addresses.size()) {
                return request(std::move(addresses), tried + 1, std::move(settled));
            }
            if (picture) {
                show(*picture);
                // Must follow show, which empties shownFor.
                shownFor = std::move(addresses);
            } else if (addresses != shownFor) {
                box.clear();
                shownFor.clear();
                motion_set_mc.gotoAndStop(1);
            }
            settled(picture);
        });
}

void SentencePicture::show(const Picture& picture) {
    box.show(picture);
    shownFor.clear();
    showBox();
    ibox_mc.play();
}

}  // namespace vovo
