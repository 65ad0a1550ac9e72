/*
 * Opens the song and dance lists from the home screen, starts items by click, key or auto-play,
 * and checks which step runs and how the list looks on the return. Places count from 1 to 108 with
 * twelve to a page, while the clicked index in the state counts from 0. The event record tells
 * fresh thumbnail loads from reused ones, so tests clear it just before the part they measure.
 * Waiting for an item means running the clock until the shell holds a step.
 */
#include "ProbedCourse.h"
#include "app/Art.h"
#include "navigation/CollectionItems.h"

namespace vovo {
namespace {

std::string box(int place) {
    return fmt::format("storage_mc.s_loader_mc.box_{}", place);
}

const char* opener(StorageState part) {
    return part == StorageState::song ? "song_st_btn" : "with_dance_btn";
}

/// From the start to the list, in English.
void openList(Course& course, StorageState part) {
    course.openHome();
    course.run(fmt::format("click lan_choice_mc.eng_btn\n click choice_step_mc.down_btn_set_mc.{}",
                           opener(part)));
    course.rig.tick(2);
}

// Each click is expected to change the page number at once. The page must be one that the list
// has, 1 to 9 for 108 items, because the loops have no other way to end.
void turnTo(Course& course, int page) {
    while (course.state.nowStoragePageNum < page) course.run("click storage_mc.next_page_btn");
    while (course.state.nowStoragePageNum > page) course.run("click storage_mc.prev_page_btn");
}

// Counts the load events since the record was last cleared, failed ones included.
int thumbnailLoads(const Course& course) {
    return static_cast<int>(course.events("load", "storage_thumnail").size());
}

TEST(Collection, EveryItemPlaysTheStepThatItNamesAndComesBackToItsPage) {
    const CourseTitles titles(**readArt());
    for (const StorageState part : {StorageState::song, StorageState::dance}) {
        Course course;
        openList(course, part);
        const std::vector<StorageItem> items = collectionList(part, titles);
        ASSERT_EQ(items.size(), 108U);
        for (int place = 1; place <= 108; ++place) {
            const StorageItem& item = items[place - 1];
            SCOPED_TRACE(fmt::format("{} {}", toString(part), item.text()));
            // Places 1 to 12 give page 1 and place 13 gives (13 - 1) / 12 + 1 = 2.
            const int page = (place - 1) / 12 + 1;
            turnTo(course, page);
            EXPECT_EQ(course.get(box(place) + ".title_txt.text"),
                      fmt::format("{}. {}", place, item.title));
            // Cleared for each item, so the check for failed loads below blames only the item just
            // opened.
            course.forgetEvents();
            course.run("click " + box(place));
            ASSERT_TRUE(course.rig.runUntil([&] { return course.shell.step() != nullptr; }, 30));
            course.rig.tick(3);

            EXPECT_EQ(course.shell.clip.currentScene(), toString(itemRun(part, item.image)->scene));
            EXPECT_EQ(course.state.choiceLevel, Level{item.level});
            EXPECT_EQ(course.state.choiceMonth, item.calendarMonth());
            // An item whose picture path contains word_2 belongs to week 3; the others open week
            // 1.
            EXPECT_EQ(course.state.choiceWeekNum, contains(item.image, "word_2") ? 3 : 1);
            EXPECT_EQ(course.state.storageState, part);
            EXPECT_TRUE(course.events("load", "failed").empty())
                << course.events("load", "failed").front().what;

            course.run("click con_btn_set_mc.main_btn\n until Main 3 10");
            course.rig.tick(2);
            ASSERT_EQ(course.get("storage_mc.visible"), "true");
            EXPECT_EQ(course.state.nowStoragePageNum, page);
            // The page marker of the same number must be on frame 2, so the marker and the page
            // kept in the state agree after the return.
            EXPECT_EQ(course.get(fmt::format("storage_mc.blit_set_mc.blit_{}.frame", page)), "2");
            EXPECT_FALSE(course.state.storageIng);
        }
    }
}

TEST(Collection, ItemsLeadToTheirWeekAndStep) {
    struct Case {
        StorageState part;
        int place;
        const char* scene;
        int month;
        int week;
        int level;
    };
    // The last three numbers are month, week and level. Place 49 stands once under each list and
    // must open the same theme song from both, while places 48 and 49 of the dance list lie on
    // either side of a page break and of a level change.
    const Case cases[] = {
        {StorageState::song, 1, "11_Story_Song", 3, 1, 1},
        {StorageState::song, 4, "15_Word_Chant", 3, 3, 1},
        {StorageState::song, 41, "11_Story_Song", 1, 1, 1},
        {StorageState::dance, 48, "19_Sing_And_Dance", 2, 1, 1},
        {StorageState::dance, 49, "01_Theme_Song", 3, 1, 2},
        {StorageState::song, 49, "01_Theme_Song", 3, 1, 2},
        {StorageState::song, 51, "05_Story_Song", 6, 1, 6},
        {StorageState::dance, 56, "10_Sing_And_Dance", 12, 1, 5},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(fmt::format("{} {}", toString(item.part), item.place));
        ProbedCourse course;
        openList(course, item.part);
        // Place 48 gives 47 / 12 + 1 = 4 and place 49 gives 48 / 12 + 1 = 5.
        turnTo(course, (item.place - 1) / 12 + 1);
        course.run("click " + box(item.place));
        ASSERT_TRUE(course.rig.runUntil([&] { return course.shell.step() != nullptr; }, 30));
        EXPECT_EQ(course.place(), fmt::format("{} 3", item.scene));
        EXPECT_EQ(course.state.choiceMonth, item.month);
        EXPECT_EQ(course.state.choiceWeekNum, item.week);
        EXPECT_EQ(course.state.choiceLevel, Level{item.level});
    }
}

TEST(Collection, AutoPlayGoesOnFromTheLastItemToTheFirstWithoutLoadingThumbnailsAgain) {
    // One picture that never comes holds up neither the loading display nor the next item.
    ProbedCourse course;
    // Set before the list opens, because opening it is what asks for the thumbnails.
    course.rig.transport.inject("song/Level_1/4/chant.png", {.fail = true});
    openList(course, StorageState::song);
    EXPECT_EQ(thumbnailLoads(course), 108);
    EXPECT_FALSE(course.shows("loading_mc"));
    // The failed picture belongs to the sixth box, which goes on showing its own loader although
    // the loading display of the whole list has gone.
    EXPECT_EQ(course.get(box(6) + ".img_loader_mc.loader_mc.visible"), "true");

    turnTo(course, 9);
    course.run("click storage_mc.auto_play_mc.auto_play_btn");
    EXPECT_TRUE(course.state.storageAutoPlay);
    EXPECT_EQ(course.get("storage_mc.auto_play_mc.frame"), "1");
    // The last item, on page 9, is chosen so that the next one has to wrap round.
    course.run("click " + box(108));
    EXPECT_TRUE(course.shows("black_wall_mc"));
    ASSERT_TRUE(course.rig.runUntil([&] { return course.shell.step() != nullptr; }, 30));
    EXPECT_EQ(course.place(), "10_Sing_And_Dance 3");

    course.forgetEvents();
    course.finishStep();
    course.run("until Main 3 5");
    // No click comes before this wait. The step that appears was started by auto-play on the way
    // back through the menu.
    ASSERT_TRUE(course.rig.runUntil([&] { return course.shell.step() != nullptr; }, 30));
    EXPECT_EQ(course.place(), "11_Story_Song 3");
    // The index counts from 0, so item 108 had index 107 and the wrap leads to index 0, the first
    // item.
    EXPECT_EQ(course.state.clickIdx, 0);
    // Only the one that failed is asked for again.
    EXPECT_EQ(course.tails("load", "storage_thumnail", "song/"),
              std::vector<std::string>{"Level_1/4/chant.png failed"});
}

TEST(Collection, AnItemWhoseWeekCannotBeReadLeadsBackToItsPage) {
    ProbedCourse course;
    openList(course, StorageState::song);
    turnTo(course, 2);
    // The failure is set only after the list is open, so it meets the request made for the chosen
    // item.
    course.rig.transport.inject("data.xml", {.fail = true});
    course.run("click " + box(14));
    EXPECT_TRUE(course.shows("black_wall_mc"));
    // Waits for the run to be given up, as no step will ever come. The ten ticks that follow leave
    // time for anything still under way to show itself.
    ASSERT_TRUE(course.rig.runUntil([&] { return !course.state.inCollectionRun(); }, 30));
    course.run("until Main 3 5\n tick 10");
    EXPECT_EQ(course.place(), "Main 3");
    EXPECT_TRUE(course.shows("storage_mc"));
    EXPECT_FALSE(course.shows("black_wall_mc"));
    EXPECT_EQ(course.state.nowStoragePageNum, 2);
    EXPECT_EQ(course.shell.step(), nullptr);
    // Proves that the injected failure was really met and that the return was not caused by
    // something else.
    EXPECT_FALSE(course.events("load", "failed").empty());
}

TEST(Collection, TheMainButtonComesBackWithoutStartingTheNextItem) {
    ProbedCourse course;
    openList(course, StorageState::dance);
    // Auto-play is turned on first; with it off, the absence of a next item would prove nothing
    // about the main button.
    course.run("click storage_mc.auto_play_mc.auto_play_btn");
    turnTo(course, 3);
    course.run("click " + box(30));
    ASSERT_TRUE(course.rig.runUntil([&] { return course.shell.step() != nullptr; }, 30));
    course.clickBar("main_btn");
    course.run("until Main 3 5\n tick 10");
    EXPECT_EQ(course.place(), "Main 3");
    EXPECT_TRUE(course.shows("storage_mc"));
    // Frame 2 is the dance list's, so the learner is back in the list that was left and not merely
    // in one of the two.
    EXPECT_EQ(course.get("storage_mc.frame"), "2");
    EXPECT_EQ(course.state.nowStoragePageNum, 3);
    EXPECT_FALSE(course.shows("choice_step_mc"));
}

TEST(Collection, AListThatTheLearnerOpensWaitsForAChoiceAfterAnItemHasEnded) {
    // Auto-play goes on from an item that has ended only on the way back from it.
    ProbedCourse course({"productType=BtoB_device"});
    course.openHome();
    // The codes are those of the keys: 50 and 53 are the digits 2 and 5, and 13 is Enter, which
    // starts the focused item without a click.
    course.run("key 50\n key 53\n tick 2\n key 13");
    ASSERT_TRUE(course.rig.runUntil([&] { return course.shell.step() != nullptr; }, 30));
    course.finishStep();
    course.run("until Main 3 5\n tick 5");
    ASSERT_TRUE(course.shows("storage_mc"));
    EXPECT_EQ(course.shell.step(), nullptr);

    course.run("key 50\n key 8\n key 54\n tick 30");
    // The flag has to be on here, or 30 ticks without a new item would prove nothing.
    EXPECT_TRUE(course.state.storageAutoPlay);
    EXPECT_FALSE(course.state.inCollectionRun());
    ASSERT_EQ(course.place(), "Main 3");
    EXPECT_FALSE(course.shows("black_wall_mc"));
    EXPECT_EQ(course.get("storage_mc.frame"), "2");
}

TEST(Collection, EnterWhileTheListOpensStartsNothingUnseen) {
    // The keys are the list's from the press that asks for it, so Enter neither chooses a level
    // under the list nor starts an item before the list shows.
    for (const int ticksBefore : {0, 1}) {
        // Names the wait in a failure message, since both rounds run the same checks.
        SCOPED_TRACE(ticksBefore);
        Course course;
        course.openHome();
        // The clicks are written out because openList ends with two ticks, which would carry the
        // test past the moment it is about.
        course.run(
            "click lan_choice_mc.eng_btn\n click choice_step_mc.down_btn_set_mc.song_st_btn");
        course.rig.tick(ticksBefore);
        course.run("key 13\n tick 30");
        EXPECT_TRUE(course.shell.isOn("Main", 3));
        EXPECT_TRUE(course.shell.clip.find("storage_mc")->showing());
        EXPECT_FALSE(course.state.inCollectionRun());
    }
}

TEST(Collection, ClosingAndOpeningTheSameListKeepsItsGrid) {
    ProbedCourse course;
    openList(course, StorageState::song);
    turnTo(course, 2);
    // Backspace closes the list but keeps its page, unlike the back button further down, so page 2
    // is expected when it opens again.
    course.rig.key(key::backspace);
    EXPECT_FALSE(course.shows("storage_mc"));
    EXPECT_TRUE(course.shows("choice_step_mc"));
    course.forgetEvents();
    course.run("click choice_step_mc.down_btn_set_mc.song_st_btn\n tick 2");
    EXPECT_EQ(thumbnailLoads(course), 0);
    EXPECT_EQ(course.state.nowStoragePageNum, 2);

    // The back button starts on page 1 next time; the other list is built afresh, from the cache
    // where it has the same pictures.
    course.run("click s_vovo_btn");
    EXPECT_TRUE(course.shows("first_btn"));
    course.run("key 54\n tick 2");
    EXPECT_EQ(course.state.nowStoragePageNum, 1);
    EXPECT_EQ(course.get("storage_mc.frame"), "2");
    // The record was cleared before the first list was reopened without loads, so all 108 belong
    // to the other list. Pictures that come from the cache are counted as well.
    EXPECT_EQ(thumbnailLoads(course), 108);
    // In the list, digit 1 (code 49) goes a page back and digit 3 (code 51) a page on. The first
    // press has no effect on page 1, and the next two lead to page 3.
    course.run("key 49\n key 51\n key 51");
    EXPECT_EQ(course.state.nowStoragePageNum, 3);
}

TEST(Collection, WhileTheListOpensTheKeysAreAlreadyItsOwn) {
    // A child's fingers on the remote: the list, then a digit on the very tick that it shows.
    ProbedCourse course;
    course.openHome();
    course.run("key 50\n tick 2\n key 53\n tick 1\n key 49\n tick 5");
    EXPECT_EQ(course.place(), "Main 3");
    EXPECT_TRUE(course.shows("storage_mc"));
    // A level still unset shows that the digit went to the list and not to the menu beneath it.
    EXPECT_EQ(course.state.choiceLevel, Level{});
    // Back at once takes it away before it shows, and leaves the course panel alone.
    course.run("key 8\n tick 2\n key 54\n key 8\n tick 5");
    EXPECT_FALSE(course.shows("storage_mc"));
    EXPECT_FALSE(course.shows("loading_mc"));
    EXPECT_TRUE(course.shows("choice_step_mc"));
}

TEST(Collection, TheRemoteMovesTheFocusWithinItsPage) {
    ProbedCourse course({"productType=BtoB_device"});
    course.openHome();
    course.run("key 50\n key 53\n tick 2");
    ASSERT_TRUE(course.shows("storage_mc"));
    EXPECT_EQ(course.get(box(1) + ".frame"), "2");
    struct Move {
        int key;
        int focus;
    };
    // The page is a grid of four columns and three rows, so down adds 4: 2, 6, 10, and a further
    // press stays at 10. Right stops at 12 and does not run over to the next page. Digit 3 turns
    // one page and keeps the cell, which takes 12 to 24; up and left then give 20 and 19.
    const Move moves[] = {{key::up, 1},     {key::left, 1},      {key::right, 2},  {key::down, 6},
                          {key::down, 10},  {key::down, 10},     {key::right, 11}, {key::right, 12},
                          {key::right, 12}, {key::digit(3), 24}, {key::up, 20},    {key::left, 19}};
    // Each move starts from where the one before it ended, so the order of the table matters and
    // one wrong step can fail the rows after it.
    for (const Move& move : moves) {
        course.rig.key(move.key);
        EXPECT_EQ(course.state.nowStorageIdx, move.focus) << move.key;
    }
    EXPECT_EQ(course.get(box(19) + ".frame"), "2");
    EXPECT_EQ(course.get(box(1) + ".frame"), "1");
    // The back button opens the list on page 1 next time, with the focus in the same place there.
    course.run("click s_vovo_btn\n key 53\n tick 2");
    EXPECT_EQ(course.state.nowStoragePageNum, 1);
    // Place 19 is the seventh cell of page 2, and 19 - 12 = 7 is the same cell on page 1.
    EXPECT_EQ(course.state.nowStorageIdx, 7);
    EXPECT_EQ(course.get(box(7) + ".frame"), "2");
    course.run("key 51");
    course.run("key 13");
    ASSERT_TRUE(course.rig.runUntil([&] { return course.shell.step() != nullptr; }, 30));
    // Digit 3 moved the focus from 7 back to place 19, whose index counted from 0 is 18.
    EXPECT_EQ(course.state.clickIdx, 18);
    EXPECT_EQ(course.state.storage_choiceMonth, 5);
}

}  // namespace
}  // namespace vovo
