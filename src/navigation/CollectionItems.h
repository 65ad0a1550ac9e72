// The items of the song-and-dance collection, and which step each of them plays.
#pragma once

#include <vector>

#include "core/Calendar.h"
#include "navigation/CourseTitles.h"
#include "navigation/Scene.h"

namespace vovo {

/// One item: a thumbnail, a title, and the level and month whose step it plays.
struct StorageItem {
    int level;
    /// 3 to 14, where 13 and 14 stand for January and February.
    int month;
    /// The thumbnail's file name, which also tells which step plays.
    std::string image;
    std::string title;

    /// The calendar month, as the content folders count it.
    int calendarMonth() const { return wrappedMonth(month); }
    /// As the month menu counts: 1 is March.
    int menuMonth() const { return menuMonthOf(month); }
    /// "level/month/image@title".
    std::string text() const;
};

/// The 108 items of a list, in the order in which they are shown.
std::vector<StorageItem> collectionList(StorageState part, const CourseTitles& titles);

/// Where an item leads: its week, its place in the day's list, and the scene that results.
struct ItemRun {
    int week;
    int nowStudyNum;
    Scene scene;
};

/// Nothing for an image that names no step.
std::optional<ItemRun> itemRun(StorageState part, std::string_view image);

/// The cache key of an item's thumbnail; it also names the file below the thumbnail folder.
std::string thumbnailKey(StorageState part, const StorageItem& item);

/// Installed beside the program, whichever content root is in use.
inline constexpr std::string_view thumbnailFolder =
    "contents_TOTAL/contents_BtoC_T/storage_thumnail/";

}  // namespace vovo
