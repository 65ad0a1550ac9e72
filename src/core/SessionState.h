// The memory of one run. Screens and steps pass each other nothing: one writes a field here and
// moves the timeline, and the next reads it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Level.h"
#include "movie/Language.h"
#include "platform/EnumText.h"

namespace vovo {

enum class ProductType { BtoB_device, BtoB_online, BtoC_device, BtoC_online };
enum class OrgMode { none, ACA };
enum class VieMode { none, VIE };
enum class DeviceType { tablet, mini };
enum class GradeType { KIDS, JUNIOR, ALL };
enum class OrgType { group, persnol };
enum class StudyType { none, day, day_A, day_B, total };
enum class DayPart {
    none,
    Day_A_Ary,
    Day_B_Ary,
    Total,
    Total_part_1_Ary,
    Total_part_2_Ary,
    MusicalOnly,
};
enum class ReviewChoice { none, A, B, C, ALL };
enum class AniDance { none, Ani, Dance };
enum class StorageState { none, song, dance };

constexpr auto textsOf(ProductType) {
    return std::array{"BtoB_device", "BtoB_online", "BtoC_device", "BtoC_online"};
}
constexpr auto textsOf(OrgMode) {
    return std::array{"", "ACA"};
}
constexpr auto textsOf(VieMode) {
    return std::array{"", "VIE"};
}
constexpr auto textsOf(DeviceType) {
    return std::array{"tablet", "mini"};
}
constexpr auto textsOf(GradeType) {
    return std::array{"KIDS", "JUNIOR", "ALL"};
}
constexpr auto textsOf(OrgType) {
    return std::array{"group", "persnol"};
}
constexpr auto textsOf(StudyType) {
    return std::array{"", "day", "day_A", "day_B", "total"};
}
constexpr auto textsOf(DayPart) {
    return std::array{"",           "Day_A_Ary",        "Day_B_Ary",
                      "Total",      "Total_part_1_Ary", "Total_part_2_Ary",
                      "MusicalOnly"};
}
constexpr auto textsOf(ReviewChoice) {
    return std::array{"", "A", "B", "C", "ALL"};
}
constexpr auto textsOf(AniDance) {
    return std::array{"", "Ani", "Dance"};
}
constexpr auto textsOf(StorageState) {
    return std::array{"", "song", "dance"};
}

struct SessionState {
    // Where the learner is in the course.

    Level choiceLevel;
    /// The level folder of the loaded week data; 0 until the day menu sets it.
    int cLevel = 0;
    /// The menu month (1 is March) on the month menu, the calendar month from the day menu on.
    int choiceMonth = 0;
    int choiceWeekNum = 0;
    StudyType studyType{};
    /// Names the scene list of the run.
    DayPart dayPartStr{};
    /// The running step's place in that list, from 1.
    int nowStudyNum = 0;
    /// One step was chosen alone.
    bool playOnePartState = false;
    ReviewChoice reviewChoice{};
    /// The chosen month is a review month of the academy's year.
    bool total_state = false;
    /// How far the academy's content month lags behind the calendar: 0, 1 or 2.
    int review_month_minus = 0;
    /// All stories of the month play in one run.
    bool totalStory = false;
    AniDance choice_Ani_Dance{};
    /// The half of a week's items that the elementary steps take: 0 or 1.
    int stepEle_sub_num = 0;
    /// An elementary level is chosen.
    bool juniorState = false;

    // Captions.

    Language choiceLan = Language::eng;
    /// The language chosen inside a speak-along player, kept across its restart.
    std::optional<Language> choiceLanBackUp;
    bool captionState = true;

    // The product and the account.

    ProductType productType{};
    OrgMode orgMode{};
    VieMode vieMode{};
    DeviceType deviceType{};
    std::string nowOsName;
    GradeType gradeType{};
    /// The product is not an offline one.
    bool loginCheckState = false;
    bool phonicsShowMode = false;
    /// The title bridge shows each step's title.
    bool studyTitleShowMode = true;
    OrgType orgType{};
    std::string userType;
    /// How many months are open, for the levels that have fewer than twelve.
    std::map<Level, int> level_limit;
    std::string danceUrl = "_new";
    double volNum = 1;

    // Where the content is; see ContentPaths.h.

    std::string fileUrl;
    std::string fileUrl_Ele;
    std::string rootFolader_ori;
    std::string rootFolader_Ele;
    std::string rootFolader;
    std::string voiceIP;

    // The song-and-dance collection.

    /// Which kind of item is playing.
    StorageState storageState{};
    /// An item started and was not left by the control bar: on the way back from it, auto-play
    /// starts the next one.
    bool storageIng = false;
    bool storageAutoPlay = false;
    int nowStorageIdx = 1;
    int nowStoragePageNum = 1;
    int choiceStoragePageNum = 1;
    int storage_choiceLevel = 0;
    int storage_choiceMonth = 0;
    int storage_choiceWeekNum = 0;
    int storage_nowStudyNum = 0;
    /// The place of the item started last, from 0.
    int clickIdx = 0;

    // How the learner came back to the home screen, which acts on each once.

    bool vovoClicked = false;
    bool storyAndPlayBack = false;
    bool singAndDanceBack = false;

    // Phonics.

    bool phonicsState = false;
    std::vector<std::string> phonicsWordsAry;
    int phonicsChoiceNum = 0;
    int phonics_choice_level = 0;

    bool isAcademy() const { return orgMode == OrgMode::ACA; }
    bool offersVietnamese() const { return vieMode == VieMode::VIE; }
    bool isTablet() const { return deviceType == DeviceType::tablet; }
    bool isOnline() const {
        return productType == ProductType::BtoB_online || productType == ProductType::BtoC_online;
    }
    /// Any system that is neither of these two behaves as Android does.
    bool isWindows() const { return nowOsName.find("Window") != std::string::npos; }
    bool isIos() const { return nowOsName.find("iP") != std::string::npos; }
    bool inCollectionRun() const { return storageState != StorageState::none; }
    int monthLimit(Level level) const {
        const auto found = level_limit.find(level);
        return found == level_limit.end() ? 12 : found->second;
    }
};

}  // namespace vovo
