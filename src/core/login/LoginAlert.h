// The popup that tells how a login went.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// The frames of `pop_mc_ID`.
enum class AlertPicture { remembered = 1, stopped, wrongPlace, noConnection, wrongId, notOpen };

class LoginAlert {
public:
    explicit LoginAlert(Clip& clip)
        : clip(clip), pop_mc_ID(clip.clip("pop_mc_ID")), sound_mc(clip.clip("sound_mc")) {
        end = clip.onFrame(clip.totalFrames(), [this] {
            hide();
            alertComplete(static_cast<AlertPicture>(pop_mc_ID.currentFrame()));
        });
    }

    void show(AlertPicture picture) {
        hide();
        clip.show();
        pop_mc_ID.gotoAndStop(static_cast<int>(picture));
        clip.gotoAndPlay(2);
        // Good news arrives over the level menu, which need not wait for it.
        const bool refusal = picture != AlertPicture::remembered;
        clip.child("cover_mc").setVisible(refusal);
        clip.setMouseEnabled(refusal);
        sound_mc.gotoAndStop(refusal ? "bad" : "good");
    }

    void hide() {
        clip.hide();
        clip.gotoAndStop(1);
        sound_mc.gotoAndStop(1);
    }

    /// It has played to its end, and is hidden again.
    Signal<AlertPicture> alertComplete;

private:
    Clip& clip;
    Clip& pop_mc_ID;
    Clip& sound_mc;
    Handle end;
};

}  // namespace vovo
