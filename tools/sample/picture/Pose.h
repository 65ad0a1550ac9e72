// How a figure holds itself at one moment of a motion.
#pragma once

#include "sample/source/Scene.h"

namespace vovo::sample {

enum class Mood { calm, happy, puzzled, sad };

// Lengths are shares of the figure's size, and angles are in degrees.
struct Pose {
    double shift = 0;
    double lift = 0;
    double tilt = 0;
    // Above 0 it is lower and wider.
    double squash = 0;
    // Outwards from hanging straight down.
    double leftArm = 28;
    double rightArm = 28;
    double leftFoot = 0;
    double rightFoot = 0;
    Mood mood = Mood::calm;
};

// Motions keep time with the music, which begins at beat 0.
Pose poseAt(Motion motion, double beat);

Pose blend(const Pose& from, const Pose& to, double share);

}  // namespace vovo::sample
