// Pushes the ragged edges of a video's picture off the stage.
#pragma once

#include "stage/Node.h"

namespace vovo {

inline void enlarge(Node& picture, double scale, Point shift) {
    picture.setScale(scale);
    picture.setPosition({picture.x() + shift.x, picture.y() + shift.y});
}

}  // namespace vovo
