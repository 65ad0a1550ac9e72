/*
 * Supplies the three functions of the song's programme and the rule for its folder. The pass
 * number goes unused: whether a pass is the animation or the dance is read from the session state,
 * which beginWithAnimation sets outside an academy and goOnToDance switches, so that the next
 * describeSong finds the change.
 */
#include "steps/common/QuarterSong.h"

#include "core/ContentPaths.h"
#include "steps/common/Programme.h"

namespace vovo {
namespace {

int beginWithAnimation(SessionState& state) {
    if (!state.isAcademy()) state.choice_Ani_Dance = AniDance::Ani;
    return 1;
}

LessonPass describeSong(MainShell& shell, const Lesson& lesson, int /*pass*/) {
    const SessionState& state = shell.state;
    const std::string_view mFolder = QuarterFolderRule(state.choiceMonth, state.total_state);
    const std::string folder = fmt::format("{}/{}", levelFolder(state.choiceLevel), mFolder);
    const bool dance =
        state.storageState == StorageState::dance || state.choice_Ani_Dance == AniDance::Dance;
    const std::string movie(lesson.nowStepName);
    return {.files = {folder, movie, movie + (dance ? "_dance" + state.danceUrl : "_ani")},
            .holder = dance ? LessonMovie::Holder::movie_mc2 : LessonMovie::Holder::movie_mc,
            .captionFile = {{fmt::format("{}{}/{}.xml", contentRoot(state), folder, mFolder),
                             {lesson.nowStepName, Language::kor}}}};
}

bool goOnToDance(SessionState& state, int /*pass*/) {
    const bool songAlone =
        state.isAcademy() && state.playOnePartState && state.reviewChoice != ReviewChoice::ALL;
    if (state.inCollectionRun() || state.choice_Ani_Dance == AniDance::Dance || songAlone) {
        return false;
    }
    // Besides choosing the dance for the next describeSong, this ends the run: the next call finds
    // Dance and returns false.
    state.choice_Ani_Dance = AniDance::Dance;
    return true;
}

}  // namespace

const Programme quarterSong{beginWithAnimation, describeSong, goOnToDance};

std::string_view QuarterFolderRule(int choiceMonth, bool review) {
    constexpr std::array folders{"Month_3_4_5_Song", "Month_6_7_8_Song", "Month_9_10_11_Song",
                                 "Month_12_1_2_Song"};
    // Quarters count from 0: a menu month of 5 gives (5 - 1) / 3 = 1, the second folder, and in a
    // review (1 + 3) % 4 = 0, the one before. Adding 3 rather than taking 1 away keeps the index
    // from going negative.
    const int quarter = (menuMonthOf(choiceMonth) - 1) / 3;
    return folders.at((quarter + (review ? 3 : 0)) % folders.size());
}

}  // namespace vovo
