// Paints a guide as one tall picture, for the home screen's scroll pane.
#pragma once

#include <QImage>

#include "sample/picture/ScenePainter.h"
#include "sample/source/Course.h"

namespace vovo::sample {

QImage guidePage(const ScenePainter& painter, const Guide& guide);

}  // namespace vovo::sample
