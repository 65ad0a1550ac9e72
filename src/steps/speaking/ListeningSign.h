// Shows a child that the microphone is listening, and how loud it hears them: `listening_mc`.
#pragma once

#include "stage/Clip.h"

namespace vovo {

/// It watches the microphone itself, so no step can leave it showing the wrong thing.
class ListeningSign {
public:
    explicit ListeningSign(Clip& clip);

private:
    void follow();

    Clip& clip;
    Node& ring_mc;
    Node& bars_mc;
    double loudness = 0;
    Handle following;
};

}  // namespace vovo
