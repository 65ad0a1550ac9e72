/*
 * Builds the item list of either collection and works out which step an item plays. collectionList
 * puts four level 1 items for each of twelve months before the fixed table of shared items: 12 x 4
 * + 60 = 108. An item's image name is more than a picture, since itemRun searches it for the text
 * of a row in runRows to find week, place and scene. An image renamed in one table must therefore
 * still match the other.
 */
#include "navigation/CollectionItems.h"

#include <fmt/core.h>

#include "platform/Text.h"

namespace vovo {
namespace {

// quarter is the first month of a quarter: 3, 6, 9 or 12. n, from 1 to 3, picks the month within
// it and also names the image, as in 2.png.
struct SharedItem {
    int level;
    int quarter;
    int n;
};

/// The items of levels 2 to 6 that both lists hold, mixed so that the songs of one quarter do not
/// follow each other.
constexpr auto sharedItems = std::to_array<SharedItem>({
    {2, 3, 1},  {2, 3, 2},  {6, 6, 2},  {2, 3, 3},  {2, 6, 1},  {2, 6, 2},  {2, 6, 3},
    {5, 12, 3}, {6, 3, 2},  {2, 9, 1},  {2, 9, 2},  {6, 9, 1},  {2, 9, 3},  {5, 9, 2},
    {2, 12, 1}, {2, 12, 2}, {2, 12, 3},

    {3, 3, 1},  {6, 3, 3},  {3, 3, 2},  {3, 3, 3},  {5, 3, 3},  {3, 6, 1},  {6, 6, 3},
    {3, 6, 2},  {3, 6, 3},  {5, 6, 3},  {3, 9, 1},  {3, 9, 2},  {5, 6, 2},  {6, 9, 2},
    {3, 9, 3},  {3, 12, 1}, {3, 12, 2}, {3, 12, 3},

    {4, 3, 1},  {4, 3, 2},  {6, 3, 1},  {6, 6, 1},  {4, 3, 3},  {4, 6, 1},  {6, 9, 3},
    {4, 6, 2},  {4, 6, 3},  {5, 3, 2},  {4, 9, 1},  {5, 9, 3},  {5, 12, 2}, {4, 9, 2},
    {4, 9, 3},  {4, 12, 1}, {4, 12, 3}, {4, 12, 2},

    {5, 12, 1}, {5, 9, 1},  {5, 6, 1},  {5, 3, 1},  {6, 12, 1}, {6, 12, 2}, {6, 12, 3},
});

/// The months of level 1, a group of items each.
constexpr int firstMonth = calendarMonthOf(1);
// This is 14, left unwrapped so that a plain loop runs from March past December to February.
// Titles need the wrapped month.
constexpr int lastMonth = firstMonth + monthsInYear - 1;

/// The month whose song title an item of levels 2 to 6 shows. Two of level 6 swap theirs.
int titleMonth(const SharedItem& item) {
    // By the rule below, these two would get months 6 and 9. As for the others, quarter 12 with n
    // 3 gives 14, which wraps to 2, February.
    if (item.level == 6 && item.n == 1 && item.quarter == 6) return 9;
    if (item.level == 6 && item.n == 1 && item.quarter == 9) return 6;
    return wrappedMonth(item.quarter + item.n - 1);
}

struct LevelOneItem {
    const char* image;
    const char* suffix;
};

constexpr std::array<LevelOneItem, 4> levelOneSongs{
    {{"song.png", " 1"}, {"chant.png", " 2"}, {"word_1.png", " 3"}, {"word_2.png", " 4"}}};
constexpr std::array<LevelOneItem, 4> levelOneDances{{{"chant.png", " : Chant"},
                                                      {"word_1.png", " : Word 1"},
                                                      {"word_2.png", " : Word 2"},
                                                      {"sing.png", " : Sing"}}};

// image is a piece of a file name, not the whole. A part of none makes the row count for both
// lists.
struct RunRow {
    StorageState part;
    const char* image;
    ItemRun run;
};

using enum Scene;

/// Tested in this order; a row matches an image that holds its text exactly once.
constexpr auto runRows = std::to_array<RunRow>({
    {StorageState::song, "song", {1, 1, level1StorySong}},
    {StorageState::song, "word_1", {1, 4, wordChant}},
    {StorageState::song, "word_2", {3, 4, wordChant}},
    {StorageState::song, "chant", {1, 2, storyChant}},
    {StorageState::dance, "chant", {1, 2, storyChant}},
    {StorageState::dance, "word_1", {1, 5, wordAndDance}},
    {StorageState::dance, "word_2", {3, 5, wordAndDance}},
    {StorageState::dance, "sing", {1, 9, level1SingAndDance}},
    {StorageState::none, "1.", {1, 1, themeSong}},
    {StorageState::none, "2.", {1, 5, storySong}},
    {StorageState::none, "3.", {1, 10, singAndDance}},
});

// The second search starts one character after the first hit, so "1.png" holds "1." once, but
// "1.1.png" holds it twice and fails.
bool holdsOnce(std::string_view text, std::string_view part) {
    const auto first = text.find(part);
    return first != std::string_view::npos && text.find(part, first + 1) == std::string_view::npos;
}

}  // namespace

std::string StorageItem::text() const {
    return fmt::format("{}/{}/{}@{}", level, month, image, title);
}

// One missing title makes the whole call throw ArtError.
std::vector<StorageItem> collectionList(StorageState part, const CourseTitles& titles) {
    const bool dances = part == StorageState::dance;
    std::vector<StorageItem> items;
    for (int month = firstMonth; month <= lastMonth; ++month) {
        const std::string& title = dances ? titles.danceName(wrappedMonth(month))
                                          : titles.songName(Level{1}, wrappedMonth(month));
        for (const LevelOneItem& item : dances ? levelOneDances : levelOneSongs) {
            items.push_back({1, month, item.image, title + item.suffix});
        }
    }
    for (const SharedItem& item : sharedItems) {
        // The month stored is the quarter's first, while the title follows n: {2, 3, 2} gets month
        // 3 and 2.png, but the song title of month 4.
        items.push_back({item.level, item.quarter, fmt::format("{}.png", item.n),
                         titles.songName(Level{item.level}, titleMonth(item))});
    }
    return items;
}

// The first matching row wins, so the rows of a single list must stand before those for both:
// "word_1.png" also holds "1." and would otherwise lead to the theme song.
std::optional<ItemRun> itemRun(StorageState part, std::string_view image) {
    for (const RunRow& row : runRows) {
        if ((row.part == part || row.part == StorageState::none) && holdsOnce(image, row.image)) {
            return row.run;
        }
    }
    return std::nullopt;
}

// Takes the calendar month, where text() keeps the raw one: month 13 becomes folder 1 here.
std::string thumbnailKey(StorageState part, const StorageItem& item) {
    return fmt::format("{}/Level_{}/{}/{}", toString(part), item.level, item.calendarMonth(),
                       item.image);
}

}  // namespace vovo
