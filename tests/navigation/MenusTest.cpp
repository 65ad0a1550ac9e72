/*
 * Drives the course application through its menus with scripted clicks and key presses, then
 * compares the resulting state with what the screens show. A test opens the home screen, sends
 * commands through run, waits with "until" for the frame it needs, and reads results from
 * course.state or by clip path. On the way, Main 3 is the home screen, Main 4 the month menu, Main
 * 5 the day menu and Main 7 the step choice. Settings written straight into the state have to be
 * in place before the screen that reads them is entered. The later tests walk the clip tree or the
 * renderer to check what covers what and whether a resting screen redraws.
 */
#include "ProbedCourse.h"
#include "navigation/CourseTitles.h"

namespace vovo {
namespace {

/// The driver's commands that press these keys: digits, then E for Enter and B for Back.
std::string keys(std::string_view pressed) {
    std::string commands;
    for (const char each : pressed) {
        // A digit passes through as its character code, so '5' gives "key 53". Each command ends
        // in a newline, which lets callers append further commands directly.
        const int code = each == 'E' ? key::enter : each == 'B' ? key::backspace : each;
        commands += fmt::format("key {}\n", code);
    }
    return commands;
}

// Months 10 to 12 yield two characters, which keys() turns into two presses: 12 is a 1 and then a
// 2.
std::string monthDigits(int month) {
    return std::to_string(month);
}

/// The month buttons that show the remote's highlight, and those that are locked.
std::string monthLooks(ProbedCourse& course) {
    // The result reads "highlight/locked": "5/7" is month 5 highlighted with seven months locked,
    // and "/7" is the same lock with no highlight.
    std::string highlighted;
    int locked = 0;
    for (int month = 1; month <= 12; ++month) {
        const std::string frame =
            course.get(fmt::format("choice_month_btn_set_mc.mc.btn_{}.frame", month));
        if (frame == "2") highlighted += std::to_string(month);
        if (frame == "5") ++locked;
    }
    return fmt::format("{}/{}", highlighted, locked);
}

// Three month numbers are at work here: the one pressed in the menu, the calendar month kept in
// the state, and the month whose content plays. In an academy's Level{n} rows the months 4, 8 and
// 12 are reviews that skip the week popup, and the months after a review lag behind by one more.
// The Level::step rows and the ordinary rows have no such shift.
TEST(Menus, TheCourseYearOfAnAcademyAndOfOthersReachesTheDayMenu) {
    struct Row {
        bool academy;
        Level level;
        int menuMonth;
        // Review rows offer no week to choose, yet still expect week 1.
        int week;
        /// The label of the popup's first week; empty where no popup opens.
        std::string_view firstWeek;
        // How many review months come before menuMonth: 0 for month 4, 1 for months 5 to 8, 2 for
        // 11 and 12. It stays 0 in the rows without reviews.
        int minus;
        // menuMonth plus 2, wrapped after 12: 5 gives 7, and 11 gives 13, which is 1.
        int calendarMonth;
        // calendarMonth less minus, wrapped below 1: 7 - 1 is 6, and 1 - 2 is -1, which is 11.
        int contentMonth;
        // menuMonth less minus, then the week: month 11 in week 3 with minus 2 reads "9 - 3".
        std::string_view label;
        /// Empty for the book title of the content month.
        std::string_view reviewTitle;
    };
    const Row rows[] = {
        {true, {2}, 1, 1, "1 - 1", 0, 3, 3, "1 - 1"},
        {true, {2}, 4, 1, "", 0, 6, 6, "Review", "Month 1, Month 2, Month 3"},
        {true, {2}, 5, 2, "4 - 1", 1, 7, 6, "4 - 2"},
        {true, {4}, 6, 1, "5 - 1", 1, 8, 7, "5 - 1"},
        {true, {1}, 8, 1, "", 1, 10, 9, "Review", "Month 4, Month 5, Month 6"},
        {true, {1}, 11, 3, "9 - 1", 2, 1, 11, "9 - 3"},
        {true, {3}, 12, 1, "", 2, 2, 12, "Review", "Month 7, Month 8, Month 9"},
        {true, Level::step(5), 8, 4, "8 - 1", 0, 10, 10, "8 - 4"},
        {true, Level::step(8), 1, 3, "1 - 1", 0, 3, 3, "1 - 3"},
        {false, {3}, 12, 4, "12 - 1", 0, 2, 2, "12 - 4"},
        {false, {2}, 8, 1, "8 - 1", 0, 10, 10, "8 - 1"},
    };
    for (const Row& row : rows) {
        // Each row runs twice in a fresh course, once by clicks and once by digits with Enter, and
        // both ways must end in the same state.
        for (const bool byKeys : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {} month {}{}", row.academy ? "academy" : "ordinary",
                                     toString(row.level), row.menuMonth, byKeys ? " by keys" : ""));
            ProbedCourse course(row.academy ? std::vector<std::string>{"orgMode=ACA"}
                                            : std::vector<std::string>{});
            course.openHome();
            course.run(
                fmt::format("click lan_choice_mc.eng_btn\n click choice_step_mc.step_{}_mc\n"
                            "until Main 4 10",
                            row.level.number));
            if (byKeys) {
                course.run(keys(monthDigits(row.menuMonth) + "E"));
            } else {
                course.run(fmt::format("click choice_month_btn_set_mc.mc.btn_{}", row.menuMonth));
            }
            // A review month goes straight from the month press to the day menu, so there is no
            // popup to check and no week to press.
            if (!row.firstWeek.empty()) {
                EXPECT_TRUE(course.shows("num_mc"));
                EXPECT_EQ(course.get("num_mc.btn_1.txt.text"), row.firstWeek);
                // The shift is already fixed when the popup opens, because the popup's own labels
                // depend on it. It is checked again after the week is chosen.
                EXPECT_EQ(course.state.review_month_minus, row.minus);
                if (byKeys) {
                    course.run(keys(fmt::format("{}E", row.week)));
                } else {
                    course.run(fmt::format("click num_mc.btn_{}", row.week));
                }
            }
            course.run("until Main 5 10");
            EXPECT_EQ(course.state.choiceWeekNum, row.week);
            EXPECT_EQ(course.state.review_month_minus, row.minus);
            EXPECT_EQ(course.state.choiceMonth, row.calendarMonth);
            EXPECT_EQ(course.state.total_state, !row.reviewTitle.empty());
            EXPECT_EQ(course.state.cLevel, row.level.folder());
            EXPECT_EQ(course.get("level_txt.text"), row.label);
            // The expected title is looked up by the content month and not by the calendar month,
            // so a wrong shift shows up here even where the label is right.
            const CourseTitles titles(*course.shell.stage.art);
            EXPECT_EQ(course.get("title_txt.text"),
                      row.reviewTitle.empty() ? titles.bookName(row.level, row.contentMonth)
                                              : std::string(row.reviewTitle));
            // The step choice and the way back to the day menu keep the title and the label.
            course.run("key 54\n until Main 7 10");
            EXPECT_EQ(course.get("level_txt.text"), row.label);
            course.run("click con_btn_set_mc.main_btn\n until Main 5 10");
            // Entering the day menu a second time must not apply the two-month shift again:
            // calendar month 7 has to stay 7.
            EXPECT_EQ(course.state.choiceMonth, row.calendarMonth);
            EXPECT_EQ(course.get("level_txt.text"), row.label);
        }
    }
}

TEST(Menus, TheSessionLogHearsTheDayAndTheContentMonthByKeyOrClickAndAgainAfterMain) {
    ProbedCourse course({"productType=BtoB_device", "orgMode=ACA"});
    course.openHome();
    // Picks the day reports out of the recorded requests and then empties the record, so a call
    // tells only what was sent since the call before.
    const auto dayReports = [&] {
        std::vector<std::string> told;
        for (const Request& request : course.rig.transport.requests) {
            // Looking a field up in the map gives an empty string where the request lacks it, so a
            // missing field shows as a gap in the report.
            std::map<std::string, std::string> query(request.query.begin(), request.query.end());
            if (query["op"] != "FtodayCurri") continue;
            told.push_back(fmt::format("{} {} {} {} {}", query["lan"], query["level"],
                                       query["month"], query["week"], query["day"]));
        }
        course.rig.transport.requests.clear();
        return told;
    };
    // Menu month 5 of an academy is calendar month 7, which plays the content of month 6.
    course.run(keys("2") + "click choice_step_mc.step_2_mc\n until Main 4 10\n" + keys("5E2E") +
               "until Main 5 10");
    // The result is dropped on purpose: the call clears whatever was recorded on the way to the
    // day menu.
    dayReports();
    course.run(keys("3") + "until Main 7 10");
    EXPECT_THAT(dayReports(), testing::ElementsAre("eng 2 6 2 Day3"));
    EXPECT_EQ(course.state.studyType, StudyType::day_A);
    // The same day, now by click, has to be reported once more. The report belongs to each entry
    // into the step choice and not to the first choice of a day.
    course.run(
        "click con_btn_set_mc.main_btn\n until Main 5 10\n click day_set_mc.day_3\n"
        "until Main 7 10");
    EXPECT_THAT(dayReports(), testing::ElementsAre("eng 2 6 2 Day3"));
    // Digit 6 of the day menu stands for all the days, hence "All" where a single day gives
    // "Day3".
    course.run("click con_btn_set_mc.main_btn\n until Main 5 10\n" + keys("6") + "until Main 7 10");
    EXPECT_THAT(dayReports(), testing::ElementsAre("eng 2 6 2 All"));
}

TEST(Menus, AMonthAboveTheLimitIsLockedToThePointerAndToTheDigits) {
    struct Case {
        // The highest month left open. Twelve less the limit are locked, kept between 0 and 12: 5
        // locks seven, 0 and -3 lock all twelve, and 20 locks none.
        int limit;
        std::string_view pressed;
        /// The highlighted month, then the number of locked months.
        std::string_view looks;
        // Whether the week popup is open after the presses.
        bool weeks;
    };
    // Digits join into one number while it stays within reach. With limit 12, "13" exceeds the
    // months and clears the highlight, and in "132" the 2 then starts afresh. "05" is month 5. In
    // "1EB2" the 1 outlives opening and closing the weeks, so the 2 makes 12, which is highlighted
    // under limit 12 and refused under limit 5. With limit 5, "10" likewise loses the highlight
    // that its 1 had gained.
    const Case cases[] = {
        {5, "7", "/7", false},     {5, "5E", "5/7", true},    {5, "1", "1/7", false},
        {5, "10", "/7", false},    {12, "13", "/0", false},   {12, "132", "2/0", false},
        {12, "05", "5/0", false},  {12, "10", "10/0", false}, {12, "1EB2", "12/0", false},
        {5, "1EB2", "/7", false},  {0, "1E", "/12", false},   {-3, "1", "/12", false},
        {20, "12E", "12/0", true},
    };
    for (const auto& [limit, pressed, looks, weeks] : cases) {
        SCOPED_TRACE(fmt::format("limit {}, keys {}", limit, pressed));
        ProbedCourse course;
        course.openHome();
        course.state.level_limit[Level{3}] = limit;
        // Keys 50 and 51 are the digits 2 and 3. The first answers the language popup with
        // English, the second takes level 3, the level whose limit was set just before.
        course.run("key 50\n key 51\n until Main 4 10");
        course.run(keys(pressed));
        EXPECT_EQ(monthLooks(course), looks);
        EXPECT_EQ(course.shows("num_mc"), weeks);
        if (weeks) {
            EXPECT_TRUE(course.shows("num_mc.btn_1.focus_mc"));
        }
    }

    // The pointer meets the same limit: month 7 is above 5 and opens nothing, month 5 opens the
    // weeks.
    ProbedCourse course;
    course.openHome();
    course.state.level_limit[Level{3}] = 5;
    course.run("key 50\n key 51\n until Main 4 10");
    course.run("click choice_month_btn_set_mc.mc.btn_7\n tick 2");
    EXPECT_FALSE(course.shows("num_mc"));
    course.run("click choice_month_btn_set_mc.mc.btn_5\n tick 2");
    EXPECT_TRUE(course.shows("num_mc"));
    // Enter before any week was highlighted takes the first.
    course.run("key 13\n until Main 5 10");
    EXPECT_EQ(course.state.choiceWeekNum, 1);
}

TEST(Menus, OnlyTheDeviceForClassroomsOpensEveryMonthWhateverTheLoginSaid) {
    for (const std::string product : {"BtoB_device", "BtoB_online"}) {
        SCOPED_TRACE(product);
        ProbedCourse course({"productType=" + product});
        course.openHome();
        course.state.level_limit[Level{3}] = 5;
        course.state.level_limit[Level::step(7)] = 2;
        // Home again from the month menu, and the same level once more.
        course.run("key 50\n key 51\n until Main 4 10\n key 8\n until Main 3 10");
        // One digit is enough this time. Coming home does not raise the language popup again, so
        // the 3 goes to the levels.
        course.run("key 51\n until Main 4 10");
        // The stored limit of 5 would lock 12 - 5 = 7 months. The classroom device shows none
        // locked, even on the second visit.
        EXPECT_EQ(monthLooks(course), product == "BtoB_device" ? "/0" : "/7");
        // Opening the months of level 3 leaves the limit of another level as it was.
        EXPECT_EQ(course.state.monthLimit(Level::step(7)), 2);
    }
}

TEST(Menus, APersonalAccountNeverStopsOnTheDayMenu) {
    ProbedCourse course;
    course.openHome();
    course.state.orgType = OrgType::persnol;
    course.openStepChoice({.level = Level{3}, .month = 2, .week = 3});
    // The tick at which the frame was last entered, or -1 if it never was.
    const auto ticksOf = [&](std::string_view frame) {
        const auto events = course.events("frame", frame);
        return events.empty() ? -1 : events.back().tick;
    };
    // This has to hold before the difference below means anything, since a frame that was never
    // entered counts as -1.
    EXPECT_GE(ticksOf("Main 5"), 0);
    EXPECT_LE(ticksOf("Main 7") - ticksOf("Main 5"), 2);
    EXPECT_EQ(course.state.studyType, StudyType::total);
    EXPECT_EQ(course.get("choice_step_set_mc.step_A_10.visible"), "true");
    course.run("key 16777234\n tick 2");
    // The way back passes over the day menu too and ends at the months.
    EXPECT_EQ(course.place(), "Main 4");
}

TEST(Menus, TheHomeScreenAnswersTheRemote) {
    struct Case {
        bool vietnamese;
        std::string_view pressed;
        Language lan;
        bool captions;
    };
    const Case cases[] = {
        {false, "1", Language::kor, true},
        {false, "3", Language::chi, true},
        // The fourth place holds "no captions" unless the build offers Vietnamese.
        {false, "4", Language::eng, false},
        {true, "4", Language::vie, true},
        {false, "E2", Language::eng, true},
    };
    for (const auto& [vietnamese, pressed, lan, captions] : cases) {
        SCOPED_TRACE(
            fmt::format("{}, keys {}", vietnamese ? "Vietnamese" : "no Vietnamese", pressed));
        ProbedCourse course(vietnamese ? std::vector<std::string>{"vieMode=VIE"}
                                       : std::vector<std::string>{});
        course.openHome();
        // The button that reopens the popup stays hidden until the popup has been answered.
        EXPECT_FALSE(course.shows("first_btn"));
        course.run(keys(pressed));
        EXPECT_EQ(course.state.choiceLan, lan);
        EXPECT_EQ(course.state.captionState, captions);
        EXPECT_FALSE(course.shows("lan_choice_mc"));
        EXPECT_TRUE(course.shows("first_btn"));
        EXPECT_EQ(course.get("choice_step_mc.step_1_mc.frame"), lan == Language::chi ? "3" : "1");
    }

    ProbedCourse course({"productType=BtoB_device"});
    course.openHome();
    course.run(keys("2"));
    // Back brings the popup again, whose digits choose a language and not a level.
    course.run(keys("B3"));
    EXPECT_EQ(course.place(), "Main 3");
    EXPECT_EQ(course.state.choiceLan, Language::chi);
    // The arrows move the focus over the levels, and Enter takes the one in focus.
    course.run("key 39\n key 39\n key 39\n key 39\n key 37");
    // Four steps forward reach level 4 and one back leaves level 3, so the first press lands on
    // level 1.
    EXPECT_EQ(course.get("bg_mc.level_3.frame"), "2");
    course.run("key 13\n until Main 4 10");
    EXPECT_EQ(course.state.choiceLevel, Level{3});
    // Exactly one key listener may remain. If the home screen's were still attached, a digit on
    // the month menu would also choose a level.
    EXPECT_THAT(course.rig.stage.keys.names(), testing::ElementsAre("FchoiceMonth_key"));
    // Home again, the highlight stands where Enter does.
    course.run("key 8\n until Main 3 10");
    EXPECT_EQ(course.get("bg_mc.level_3.frame"), "2");
    EXPECT_EQ(course.get("bg_mc.level_1.frame"), "1");
    EXPECT_EQ(course.get("lan_choice_mc.kor_btn.frame"), "2");
    course.run("key 13\n until Main 4 10");
    EXPECT_EQ(course.state.choiceLevel, Level{3});

    // The face of an elementary account offers no kindergarten level to the digits or to Enter.
    ProbedCourse junior;
    junior.openHome();
    junior.run(keys("2"));
    // The grade changes after the home screen was built, so the trip to the months and back is
    // needed to bring the panel up with it, on frame 2.
    junior.state.gradeType = GradeType::JUNIOR;
    junior.run("click choice_step_mc.step_5_mc\n until Main 4 10\n key 8\n until Main 3 10");
    EXPECT_EQ(junior.get("choice_step_mc.frame"), "2");
    junior.run(keys("1E") + "tick 2");
    EXPECT_EQ(junior.place(), "Main 3");
}

TEST(Menus, AGuideShowsAloneAndClosingItLeavesTheCoursePanel) {
    ProbedCourse course;
    course.openHome();
    course.run(keys("2"));
    // Counts the nodes named "sp" beside the close button. There is one for an open guide and none
    // after closing, so a guide left behind by the next one would raise the count.
    const auto panes = [&] {
        return std::ranges::count(course.shell.clip.child("guide_close_btn").parent()->children(),
                                  "sp", &Node::name);
    };
    // Needs at least one guide to have been loaded, since it takes the last event of the list.
    const auto lastGuide = [&] { return course.events("load", "/guide/").back().what; };

    course.run("click choice_step_mc.guide_step_1_btn\n tick 2");
    EXPECT_THAT(lastGuide(),
                testing::HasSubstr(course.state.rootFolader_ori + "/guide/step_1.jpg ok"));
    EXPECT_TRUE(course.shows("guide_block_mc"));
    EXPECT_FALSE(course.shows("choice_step_mc"));
    // A second guide takes the place of the first.
    course.run(keys("8") + "tick 2");
    EXPECT_THAT(lastGuide(), testing::HasSubstr("/guide/step_2.jpg ok"));
    EXPECT_EQ(panes(), 1);
    course.run(keys("B") + "tick 1");
    EXPECT_EQ(panes(), 0);
    EXPECT_FALSE(course.shows("guide_block_mc"));
    EXPECT_TRUE(course.shows("choice_step_mc"));
    EXPECT_TRUE(course.shows("bg_mc"));

    // Over the collection, too, the guide is all there is, and the course panel follows it.
    course.run(keys("5") + "tick 3");
    // Without the collection open at this point, the checks below that it is hidden would prove
    // nothing.
    ASSERT_TRUE(course.shows("storage_mc"));
    course.run(keys("7") + "tick 2");
    EXPECT_FALSE(course.shows("storage_mc"));
    course.run(keys("B") + "tick 1");
    EXPECT_FALSE(course.shows("storage_mc"));
    EXPECT_TRUE(course.shows("choice_step_mc"));
    // Its digits are the course panel's again: 1 chooses the first level.
    course.run(keys("1") + "until Main 4 10");

    // After a week of the elementary course, the guides are that course's own.
    ProbedCourse junior;
    junior.openStepChoice({.level = Level::step(7)});
    junior.clickBar("vovo_btn");
    junior.run("until Main 3 10\n" + keys("7") + "tick 2");
    // The address starts from rootFolader_Ele, where the first course above used rootFolader_ori.
    EXPECT_THAT(junior.events("load", "/guide/").back().what,
                testing::HasSubstr(junior.state.rootFolader_Ele + "/guide/step_1.jpg"));
}

/// Whether the text is a number after `stem` and before `tail`.
bool isNumbered(std::string_view name, std::string_view stem, std::string_view tail = "") {
    // Stem and tail may overlap, as "step_" and "_mc" do in "step_mc". The length then wraps round
    // and substr takes the rest, "mc", which the digit test below turns down.
    if (!name.starts_with(stem) || !name.ends_with(tail)) return false;
    const std::string_view number =
        name.substr(stem.size(), name.size() - stem.size() - tail.size());
    // The test for emptiness is needed because all_of accepts an empty range: "step__mc" leaves no
    // digits and must not count.
    return !number.empty() &&
           std::ranges::all_of(number, [](char c) { return '0' <= c && c <= '9'; });
}

/// Whatever a learner could press, by its name.
bool isControl(std::string_view name) {
    // "step_A_2" needs a stem of its own, since "A_2" after "step_" is not a number.
    return name.ends_with("_btn") || isNumbered(name, "step_", "_mc") ||
           isNumbered(name, "step_A_") || isNumbered(name, "level_") || isNumbered(name, "btn_");
}

/// The paths of the controls that show but that the pointer cannot reach.
std::vector<std::string> coveredControls(ProbedCourse& course, const Clip& clip,
                                         const std::string& path = "") {
    // Walks the tree depth first, a control before its children. A node that does not show is
    // passed over with everything inside it.
    std::vector<std::string> covered;
    for (const Node* child : clip.children()) {
        if (!child->showing()) continue;
        const std::string& name = child->name();
        // An unnamed node adds neither a name nor a dot, so its children carry the path of the
        // nearest named clip above.
        const std::string at =
            path.empty() || name.empty() ? path + name : fmt::format("{}.{}", path, name);
        if (isControl(name) && !course.rig.reach(*child)) covered.push_back(at);
        if (const auto* inner = dynamic_cast<const Clip*>(child)) {
            for (std::string& more : coveredControls(course, *inner, at)) covered.push_back(more);
        }
    }
    return covered;
}

TEST(Menus, NoPanelHidesTheButtonsOfAnother) {
    for (const std::string product : {"BtoC_device", "BtoB_device"}) {
        SCOPED_TRACE(product);
        ProbedCourse course({"productType=" + product});
        const auto check = [&](std::string_view screen) {
            SCOPED_TRACE(screen);
            // Gives the panels time to finish coming in, so that buttons still on the move are not
            // taken for covered ones.
            course.rig.tick(40);
            // Matching against an empty list, instead of testing for emptiness, makes a failure
            // print the paths of the covered controls.
            EXPECT_THAT(coveredControls(course, course.shell.clip), testing::ElementsAre());
        };
        course.openHome();
        check("the caption popup over the course panel");
        course.run(
            "click lan_choice_mc.chi_btn\n click choice_step_mc.step_3_mc\n until Main 4 10");
        check("the months");
        course.run("click choice_month_btn_set_mc.mc.btn_2");
        check("the weeks under the months");
        course.run("click con_btn_set_mc.vovo_btn\n until Main 3 10");
        check("the course panel beside the background panel");
        course.run("click first_btn");
        check("the caption popup over both");
        course.state.captionState = false;
        course.openStepChoice({.level = Level{2}, .month = 3, .lan = Language::chi});
        check("the steps with the caption options");
        course.run("click con_btn_set_mc.main_btn\n until Main 5 10");
        check("the days");
        course.run(
            "click day_set_mc.allplay_btn\n until Main 7 10\n click choice_step_set_mc.step_A_2");
        course.run("until 02_Musical_Story 2 10");
        check("a title");
    }

    // A popup that asks before a step starts is meant to cover the boxes.
    ProbedCourse academy({"orgMode=ACA"});
    // The opposite case also shows that coveredControls does find a control when something lies
    // over it.
    academy.openStepChoice({.level = Level{2}});
    academy.clickPanel("step_A_1");
    academy.rig.tick(40);
    EXPECT_THAT(coveredControls(academy, academy.shell.clip),
                testing::Contains("choice_step_set_mc.step_A_2"));
}

TEST(Menus, TheCaptionPopupUnfoldsOverTheCourseColumnAndNoHeadingPeeksOut) {
    ProbedCourse course;
    course.openHome();
    // The popup's box is what it holds besides the veil over the screen.
    const auto& inside = course.shell.clip.clip("lan_choice_mc").children();
    const auto box =
        std::ranges::find_if(inside, [](const Node* node) { return node->name().empty(); });
    ASSERT_NE(box, inside.end());
    std::vector<Rect> unfolding;
    // The bounds are copied before each tick, so the first entry is the popup's opening frame and
    // later ticks cannot alter what was recorded.
    for (int frame = 1; frame <= 9; ++frame, course.rig.tick(1)) {
        unfolding.push_back((*box)->stageBounds());
    }

    // The level buttons, once they have come in, mark the column.
    course.rig.tick(40);
    const Clip& panel = course.shell.clip.clip("choice_step_mc");
    Rect column = panel.child("step_1_mc").stageBounds();
    for (int n = 2; n <= 10; ++n) {
        const Node& level = panel.child(fmt::format("step_{}_mc", n));
        // Levels that do not show are left out, as their bounds could widen the column beyond what
        // is seen.
        if (level.showing()) column = column.united(level.stageBounds());
    }
    for (std::size_t frame = 0; frame < unfolding.size(); ++frame) {
        SCOPED_TRACE(frame + 1);
        // Only the left and right edges are compared, within 2 units. The height is free to change
        // while the popup unfolds.
        EXPECT_NEAR(unfolding[frame].x, column.x, 2);
        EXPECT_NEAR(unfolding[frame].right(), column.right(), 2);
    }
}

TEST(Menus, AStillMenuDrawsNothing) {
    ProbedCourse course({"productType=BtoB_device"});
    const auto settles = [&](std::string_view screen) {
        SCOPED_TRACE(screen);
        course.rig.tick(60);
        // Draws what is still pending from the way to this screen, so that the loop counts only
        // changes made while it rests.
        course.rig.renderer.drawChanges({1280, 800});
        for (int tick = 0; tick < 60; ++tick) {
            course.rig.tick();
            // A failed assertion leaves only this lambda, so the remaining screens are still
            // tried.
            ASSERT_EQ(course.rig.renderer.drawChanges({1280, 800}), 0);
        }
    };
    course.openHome();
    settles("the caption popup");
    course.run(keys("2"));
    settles("the home screen");
    course.run(keys("2"));
    course.run("until Main 4 10");
    settles("the months");
    course.run(keys("3E"));
    settles("the weeks");
    course.run(keys("2E"));
    course.run("until Main 5 10");
    settles("the days");
}

}  // namespace
}  // namespace vovo
