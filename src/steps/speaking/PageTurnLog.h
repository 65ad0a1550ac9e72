// Notes on which frames of a recording the learner turned the page, and turns it again on the same
// frames of the playback.
#pragma once

#include <vector>

#include "stage/Node.h"

namespace vovo {

class PageTurnLog {
public:
    explicit PageTurnLog(Node& owner) : owner(owner) {}
    PageTurnLog(const PageTurnLog&) = delete;

    /// Forgets the earlier turns, and counts frames from now.
    void startLogging();
    /// `by` is 1 or -1.
    void log(int by) { imgPlayTimeAry.push_back({imgAryFrameNum, by}); }
    void startReplay(std::function<void(int by)> turn);
    void stop() { counting.cancel(); }

private:
    struct Turn {
        int frame;
        int by;
    };

    Node& owner;
    std::vector<Turn> imgPlayTimeAry;
    int imgAryFrameNum = 0;
    Handle counting;
};

}  // namespace vovo
