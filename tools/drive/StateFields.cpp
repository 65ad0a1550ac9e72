/*
 * Looks up one field of the session state by name. Each call turns the listed fields into text
 * with `shown`, adds the month limits of ten levels and then searches that map, so the answer is a
 * copy of the moment and an unlisted name is a failure.
 */
#include "drive/StateFields.h"

#include <fmt/format.h>

namespace vovo {
namespace {

template <typename T>
std::string shown(const T& value) {
    // The order of the cases matters: a type with its own `toString` uses that first. An optional
    // is shown by its content, or as empty text when it has none, and a list of strings is joined
    // by commas.
    if constexpr (requires { toString(value); }) {
        return std::string(toString(value));
    } else if constexpr (requires { value.has_value(); }) {
        return value ? shown(*value) : "";
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return fmt::format("{}", fmt::join(value, ","));
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace

Result<std::string> stateField(const SessionState& state, std::string_view name) {
// The member's spelling is also its lookup name, so renaming a member changes what callers must
// ask for.
#define FIELD(field) std::pair(#field, shown(state.field))
    // clang-format off
    std::map<std::string, std::string, std::less<>> fields{
        FIELD(choiceLevel), FIELD(cLevel), FIELD(choiceMonth), FIELD(choiceWeekNum),
        FIELD(studyType), FIELD(dayPartStr), FIELD(nowStudyNum), FIELD(playOnePartState),
        FIELD(reviewChoice), FIELD(total_state), FIELD(review_month_minus), FIELD(totalStory),
        FIELD(choice_Ani_Dance), FIELD(stepEle_sub_num), FIELD(juniorState), FIELD(choiceLan),
        FIELD(choiceLanBackUp), FIELD(captionState), FIELD(productType), FIELD(orgMode),
        FIELD(vieMode), FIELD(deviceType), FIELD(nowOsName), FIELD(gradeType),
        FIELD(loginCheckState), FIELD(phonicsShowMode), FIELD(studyTitleShowMode), FIELD(orgType),
        FIELD(userType), FIELD(danceUrl), FIELD(volNum), FIELD(fileUrl), FIELD(fileUrl_Ele),
        FIELD(rootFolader_ori), FIELD(rootFolader_Ele), FIELD(rootFolader), FIELD(voiceIP),
        FIELD(storageState), FIELD(storageIng), FIELD(storageAutoPlay), FIELD(nowStorageIdx),
        FIELD(nowStoragePageNum), FIELD(choiceStoragePageNum), FIELD(storage_choiceLevel),
        FIELD(storage_choiceMonth), FIELD(storage_choiceWeekNum), FIELD(storage_nowStudyNum), FIELD(clickIdx),
        FIELD(vovoClicked), FIELD(storyAndPlayBack), FIELD(singAndDanceBack), FIELD(phonicsState),
        FIELD(phonicsWordsAry), FIELD(phonicsChoiceNum), FIELD(phonics_choice_level),
    };
    // clang-format on
#undef FIELD
    for (int number = 1; number <= 10; ++number) {
        // Levels 1 to 4 get false as the second value, and 5 to 10 get true.
        const Level level{number, number > 4};
        fields["level_" + toString(level) + "_limit"] = shown(state.monthLimit(level));
    }
    const auto found = fields.find(name);
    if (found == fields.end()) return Failure{"there is no such state field"};
    return found->second;
}

}  // namespace vovo
