// Which scenes a run plays, and in what order.
#pragma once

#include <span>

#include "core/Scene.h"
#include "core/SessionState.h"

namespace vovo {

enum class CourseKind { storyAndPlay, singAndDance, junior };

CourseKind courseOf(Level level);
CourseKind courseOf(Scene scene);

using SceneList = std::span<const Scene>;

/// Empty while no day part is chosen. The musical, activity and all-stories runs are the same in
/// every course.
SceneList sceneList(CourseKind course, DayPart part);

/// The list of the run that the state names.
inline SceneList sceneList(const SessionState& state) {
    return sceneList(courseOf(state.choiceLevel), state.dayPartStr);
}

DayPart dayPartOf(StudyType type);

/// The place in the list of its `step`-th step. The intro is none: only all-play reaches it.
inline int placeOfStep(SceneList list, int step) {
    return list.front() == Scene::intro ? step + 1 : step;
}

}  // namespace vovo
