#include "steps/speaking/PageTurnLog.h"

namespace vovo {

void PageTurnLog::startLogging() {
    imgPlayTimeAry.clear();
    imgAryFrameNum = 0;
    counting = owner.onEnterFrame([this] { ++imgAryFrameNum; });
}

void PageTurnLog::startReplay(std::function<void(int)> turn) {
    imgAryFrameNum = 0;
    counting = owner.onEnterFrame([this, turn = std::move(turn), next = std::size_t{0}]() mutable {
        ++imgAryFrameNum;
        // A turn from before the first counted frame is due too, or all later ones would be off.
        while (next < imgPlayTimeAry.size() && imgPlayTimeAry[next].frame <= imgAryFrameNum) {
            turn(imgPlayTimeAry[next++].by);
        }
    });
}

}  // namespace vovo
