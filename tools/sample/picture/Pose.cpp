/*
 * Turns a motion and a beat into a pose by plain arithmetic on sine waves, with no state kept
 * between calls, so frames can be asked for in any order. swing(), bounce() and landing() give the
 * rhythm, and poseAt() scales them into lengths and angles. A dance goes through danceMove() and
 * uses blend() to pass from one move to the next.
 */
#include "sample/picture/Pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vovo::sample {
namespace {

// From -1 to 1 and back in `period` beats.
double swing(double beat, double period) {
    return std::sin(2 * std::numbers::pi * beat / period);
}

// 0 on every `period`th beat and 1 half-way between.
double bounce(double beat, double period = 1) {
    // Dropping the sign folds two half waves into one, hence the doubled period.
    return std::abs(swing(beat, 2 * period));
}

// 1 when a bounce touches down, and gone soon after: a quarter of the period later it is (1 -
// 0.71)^3, about 0.02.
double landing(double beat, double period = 1) {
    return std::pow(1 - bounce(beat, period), 3);
}

Pose danceMove(int move, double beat) {
    // 1 on even beats and -1 on odd ones, so `left` and `right` peak in turn.
    const double side = swing(beat + 0.5, 2);
    const double left = std::max(side, 0.0);
    const double right = std::max(-side, 0.0);
    const double up = bounce(beat);
    switch (move % 5) {
        case 0:  // step and sway
            return {.shift = 0.09 * side,
                    .lift = 0.03 * up,
                    .tilt = 8 * side,
                    .leftArm = 75 + 40 * side,
                    .rightArm = 75 - 40 * side,
                    .leftFoot = 0.05 * left,
                    .rightFoot = 0.05 * right};
        case 1:  // arms in the air
            return {.lift = 0.02 * up,
                    .tilt = 12 * side,
                    .squash = 0.04 * landing(beat),
                    .leftArm = 135 + 22 * side,
                    .rightArm = 135 - 22 * side,
                    .mood = Mood::happy};
        case 2:  // march
            // The arm opposite the raised foot goes up: on beat 0 the left foot is at 0.1 and the
            // right arm at 140 degrees.
            return {.lift = 0.04 * up,
                    .tilt = 4 * side,
                    .leftArm = 30 + 110 * right,
                    .rightArm = 30 + 110 * left,
                    .leftFoot = 0.1 * left,
                    .rightFoot = 0.1 * right};
        case 3:  // star jumps
            return {.lift = 0.16 * bounce(beat, 2),
                    .squash = 0.12 * landing(beat, 2),
                    .leftArm = 25 + 120 * bounce(beat, 2),
                    .rightArm = 25 + 120 * bounce(beat, 2),
                    .mood = Mood::happy};
        default:  // flap from side to side
            return {.shift = 0.18 * swing(beat, 4),
                    .lift = 0.07 * up,
                    .squash = 0.07 * landing(beat),
                    .leftArm = 50 + 60 * up,
                    .rightArm = 50 + 60 * up};
    }
}

// A new move for each bar, entered over half a beat.
Pose dancing(double beat) {
    // bar + 4 is the move before, modulo 5, without going below 0 in the first bar. At beat 4.25
    // the bar is 1 and the share 0.5, half-way from move 0 to move 1.
    const int bar = static_cast<int>(beat / 4);
    return blend(danceMove(bar + 4, beat), danceMove(bar, beat),
                 std::min((beat - 4 * bar) * 2, 1.0));
}

}  // namespace

// Fields that a case leaves out keep the defaults of Pose, such as arms at 28 degrees.
Pose poseAt(Motion motion, double beat) {
    const double slow = swing(beat, 4);
    const double breathing = 0.015 * slow;
    switch (motion) {
        case Motion::wave:
            return {.tilt = -3, .squash = breathing, .rightArm = 128 + 22 * swing(beat, 1)};
        case Motion::point:
            return {.tilt = 5, .squash = breathing, .rightArm = 108 + 6 * swing(beat, 2)};
        case Motion::think:
            return {
                .tilt = -6 + 2 * slow, .rightArm = 158 + 5 * swing(beat, 1), .mood = Mood::puzzled};
        case Motion::sad:
            return {
                .tilt = 3 * slow, .squash = 0.05, .leftArm = 14, .rightArm = 14, .mood = Mood::sad};
        case Motion::cheer:
            // Lift and squash share a period, so it is flattened just as it lands: beat 1 has lift
            // 0.22 and no squash, beat 2 no lift and squash 0.12.
            return {.lift = 0.22 * bounce(beat, 2),
                    .squash = 0.12 * landing(beat, 2),
                    .leftArm = 105 + 40 * bounce(beat, 2),
                    .rightArm = 105 + 40 * bounce(beat, 2),
                    .mood = Mood::happy};
        case Motion::dance: return dancing(beat);
        case Motion::bob: return {.tilt = 2 * slow, .squash = 0.02 * swing(beat, 2)};
        case Motion::hop:
            return {.lift = 0.12 * bounce(beat),
                    .tilt = 4 * swing(beat, 2),
                    .squash = 0.08 * landing(beat)};
        case Motion::shake: return {.tilt = 3.5 * swing(beat, 0.5)};
        case Motion::drive: return {.lift = 0.012 * bounce(beat, 0.5), .tilt = swing(beat, 2)};
        case Motion::drift: return {.shift = 0.3 * swing(beat, 40)};
        case Motion::rest: break;
    }
    return {};
}

// The mood cannot be mixed, so it is that of `to` from the start, even at share 0. A number
// missing from the list below would jump in the same way.
Pose blend(const Pose& from, const Pose& to, double share) {
    Pose pose = to;
    for (const auto part : {&Pose::shift, &Pose::lift, &Pose::tilt, &Pose::squash, &Pose::leftArm,
                            &Pose::rightArm, &Pose::leftFoot, &Pose::rightFoot}) {
        pose.*part = std::lerp(from.*part, to.*part, share);
    }
    return pose;
}

}  // namespace vovo::sample
