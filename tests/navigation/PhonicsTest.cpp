/*
 * Checks the phonics popup, the phonics step of the course and the copying of the phonics pack to
 * the device. Tests steer a Course through script commands and judge it by its recorded events,
 * the requests its transport received and the files on disk. On Windows movies load under their
 * plain names, while on Android they come from stored copies with doubled names. The pack is
 * fetched when the popup opens, and its marker file comes last, so that the marker's presence
 * vouches for the rest. Faults are injected into the transport before the request they are meant
 * for.
 */
#include <fmt/ranges.h>

#include "Upload/FileDownloader.h"
#include "course/Course.h"
#include "navigation/PhonicsUnits.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace vovo {
namespace {

using testing::ElementsAre;

namespace fs = std::filesystem;

// Has no slash at either end, because it is joined after "/solution/" or the content folder and
// before parts such as "/Level2/".
const std::string pack = "contents_Vovo/contents_BtoC/phonics";
constexpr auto windows = "os=Windows 10";
constexpr auto android = "os=Android 13";

// Compares the text of the property, so any answer other than "true" counts as not shown.
bool shows(Course& course, std::string_view path) {
    return course.get(fmt::format("{}.visible", path)) == "true";
}

/// From the start to the popup's level choice, in English.
void openPopup(Course& course) {
    course.openHome();
    course.run("click lan_choice_mc.eng_btn\n click choice_step_mc.down_btn_set_mc.phonics_btn");
}

// The level has to be clicked first, since that brings up the set of unit buttons. The popup's
// level n plays from the folder one higher: level 1 from Level2, level 2 from Level3.
void chooseUnit(Course& course, int level, int unit) {
    course.run(fmt::format(
        "click phonics_pop_mc.level_{}\n click phonics_pop_mc.phonics_set_mc.btn_{}", level, unit));
}

TEST(Phonics, UnitsPlayTheMoviesOfTheirMonthHalves) {
    // Two units share a month, starting with month 3, the odd unit taking "12" and the even one
    // "34". Unit 7 is three months on and gives Phonics_6_12. Unit 21 is ten months on, 13, which
    // wraps to 1, and unit 24 ends in month 2.
    EXPECT_EQ(unitMovieName(1), "Phonics_3_12");
    EXPECT_EQ(unitMovieName(2), "Phonics_3_34");
    EXPECT_EQ(unitMovieName(21), "Phonics_1_12");
    EXPECT_EQ(unitMovieName(24), "Phonics_2_34");
    // Words are parted at the commas, and the spaces or line breaks around them are dropped.
    EXPECT_THAT(phonicsWords("cat, bat,\nhat"), ElementsAre("cat", "bat", "hat"));
    EXPECT_THAT(phonicsWords("cat"), ElementsAre("cat"));

    // A stored copy is named after the end of the remote address.
    EXPECT_EQ(fileNameOf("http://host/solution/" + pack + "/Level4/Phonics_5_34.movie"),
              "Phonics_5_34.movie");
    // The name starts after the last space as well as after the last slash, while the plus sign is
    // kept.
    EXPECT_EQ(fileNameOf(pack + "/Level2/odd name+1.png"), "name+1.png");
    // An entry that ends in a slash names no file.
    EXPECT_EQ(fileNameOf(pack + "/Level2/"), "");
    // The file name is appended to the complete entry without a separator, which is what doubles
    // it.
    EXPECT_EQ(storedCopy(pack + "/Level4/Phonics_5_34.movie"),
              "file:///storage/emulated/0/fscommand/" + pack +
                  "/Level4/Phonics_5_34.moviePhonics_5_34.movie");
}

/// A unit's movie, then its words in the two word steps, then the unit choice again.
TEST(Phonics, AUnitRunsFromItsMovieThroughItsWordStepsBackToTheUnitChoice) {
    for (const char* os : {windows, android}) {
        SCOPED_TRACE(os);
        Course course({os});
        openPopup(course);
        // Opening the popup makes loads of its own, on Android those of the whole pack. They are
        // dropped so that the unit's movie is the only one found below.
        course.forgetEvents();
        chooseUnit(course, 2, 7);
        EXPECT_TRUE(course.state.phonicsState);
        EXPECT_EQ(fmt::format("{}", fmt::join(course.state.phonicsWordsAry, " ")), "bed red egg");
        const auto movie = course.tails("load", "Phonics_", "phonics/");
        // Has to be an assertion, because the next check reads the first element.
        ASSERT_EQ(movie.size(), 1U);
        EXPECT_EQ(movie[0], contains(os, "Windows")
                                ? "Level3/Phonics_6_12.movie ok"
                                : "Level3/Phonics_6_12.moviePhonics_6_12.movie ok");
        EXPECT_FALSE(shows(course, "phonics_pop_mc.black_btn"));
        EXPECT_TRUE(course.get("phonics_pop_mc.movie_loader_mc.visible") == "true");

        // The menus pass by themselves behind the black wall.
        course.run("until Main 4 20000");
        EXPECT_TRUE(shows(course, "black_wall_mc"));
        EXPECT_FALSE(shows(course, "black_wall_mc.black_in"));
        course.run("until 21_Words 3 100");
        // The steps run under level 1 although the popup's level 2 was chosen.
        EXPECT_EQ(course.state.choiceLevel, Level{1});
        EXPECT_TRUE(course.events("load", "failed").empty());
        // With the earlier loads forgotten, the first picture found below is the one that the
        // shadowing step itself asks for.
        course.forgetEvents();
        course.run("until 22_Shadowing_Words 3 20000");
        EXPECT_EQ(course.tails("load", "words/jpg").front(), "bed.jpg ok");
        EXPECT_FALSE(course.get("con_btn_set_mc.vovo_btn.visible") == "true");

        // The learner says the words, and leaves by the only way out: the back button.
        ASSERT_TRUE(course.rig.runUntil(
            [&] {
                const Node* hint = course.shell.clip.find("mc.record_btn.record_frame_mc");
                return hint && hint->showing();
            },
            2000));
        course.run("click con_btn_set_mc.main_btn\n until Main 3 10");
        EXPECT_TRUE(shows(course, "phonics_pop_mc"));
        // Frame 2 of the popup is its unit choice, and frame 2 of the set belongs to the chosen
        // level 2. The learner is back where the unit was picked.
        EXPECT_EQ(course.get("phonics_pop_mc.frame"), "2");
        EXPECT_EQ(course.get("phonics_pop_mc.phonics_set_mc.frame"), "2");
        EXPECT_EQ(course.get("phonics_pop_mc.phonics_set_mc.txt_7.text"), "bed, red, egg");
        // The unit's words are cleared while phonicsState stays true, because the popup is still
        // open.
        EXPECT_TRUE(course.state.phonicsWordsAry.empty());
        EXPECT_TRUE(course.state.phonicsState);
    }
}

TEST(Phonics, TheCloseButtonFirstEndsTheMovieAndThenThePopup) {
    Course course({windows});
    openPopup(course);
    chooseUnit(course, 1, 1);
    EXPECT_EQ(course.tails("load", "Phonics_", "phonics/").at(0), "Level2/Phonics_3_12.movie ok");
    course.rig.tick(30);
    course.run("click phonics_pop_mc.exit_btn");
    // The first press empties the movie's clip and goes no further: the units remain, and the
    // popup is still active.
    EXPECT_EQ(course.shell.clip.clip("phonics_pop_mc.movie_loader_mc").numChildren(), 0);
    EXPECT_TRUE(shows(course, "phonics_pop_mc"));
    EXPECT_EQ(course.get("phonics_pop_mc.frame"), "2");
    EXPECT_TRUE(course.state.phonicsState);
    EXPECT_FALSE(shows(course, "first_btn"));

    // The keys wait for the popup, except Back, which closes it as its button does.
    course.rig.key(key::digit(1));
    course.rig.tick(2);
    // A digit that got through to the home screen beneath would have chosen level 1 and left this
    // frame.
    EXPECT_TRUE(course.shell.isOn(mainScene, mainFrame::levelMenu));
    course.rig.key(key::backspace);
    EXPECT_FALSE(shows(course, "phonics_pop_mc"));
    EXPECT_FALSE(course.state.phonicsState);
    EXPECT_TRUE(shows(course, "first_btn"));
}

TEST(Phonics, AMovieThatCannotBeReadLeavesTheUnitsFreeToChoose) {
    // One fault makes the load fail, the other delivers damaged data. Both must end with the
    // covers gone and the units usable.
    for (const Fault& fault : {Fault{.fail = true}, Fault{.garble = true}}) {
        Course course({windows});
        // Phonics_3_34 is the movie of unit 2, the one chosen below. Unit 3 plays Phonics_4_12,
        // which the fault does not touch.
        course.rig.transport.inject("Phonics_3_34", fault);
        openPopup(course);
        chooseUnit(course, 1, 2);
        EXPECT_FALSE(shows(course, "phonics_pop_mc.black_btn"));
        EXPECT_FALSE(shows(course, "phonics_pop_mc.loading_mc"));
        course.run("click phonics_pop_mc.phonics_set_mc.btn_3");
        EXPECT_EQ(course.tails("load", "Phonics_", "/").back(), "Phonics_4_12.movie ok");
    }
}

TEST(Phonics, TheStepPlaysTheMovieOfTheWeekWithMusicThatPausesWithIt) {
    Course course;
    course.openStep({.level = Level{3}, .month = 2, .week = 3}, "06_Phonics");
    course.rig.tick(2);
    // Menu month 2 is calendar month 4, and week 3 falls in the half "34".
    EXPECT_THAT(course.tails("load", "phonics/Level3/"), ElementsAre("Phonics_4_34.movie ok"));
    ASSERT_TRUE(course.rig.runUntil([&] { return !course.events("play", "BGM").empty(); }, 30));
    course.rig.tick(10);
    EXPECT_GT(course.rig.audio.loudness(), 0);

    // Enter pauses the movie and silences the music, and a second Enter brings both back.
    course.run("key 13\n tick 5");
    const Node* movie = course.shell.clip.find("mc.movie_loader_mc");
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(course.shell.step()->moviePlaying(), false);
    EXPECT_EQ(course.rig.audio.loudness(), 0);
    course.run("key 13\n tick 5");
    EXPECT_EQ(course.shell.step()->moviePlaying(), true);
    EXPECT_GT(course.rig.audio.loudness(), 0);

    course.run("until Main 7 20000");
    // Still a single load after playing to the end, so neither the pause nor the resumption
    // fetched the movie again.
    EXPECT_EQ(course.tails("load", "phonics/Level3/").size(), 1U);
}

TEST(Phonics, AReviewMonthPlaysAPassForEachReviewedMonthHalf) {
    struct Case {
        int menuMonth;
        ReviewChoice review;
        std::vector<std::string> movies;
    };
    // Review month 4 looks back on menu months 1 to 3, which are calendar months 3 to 5, and two
    // halves of each make six movies. A single review choice such as B plays just the two halves
    // of one month.
    const Case cases[] = {
        {4,
         ReviewChoice::ALL,
         {"Phonics_3_12", "Phonics_3_34", "Phonics_4_12", "Phonics_4_34", "Phonics_5_12",
          "Phonics_5_34"}},
        {12, ReviewChoice::B, {"Phonics_12_12", "Phonics_12_34"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.menuMonth);
        Course course({"orgMode=ACA"});
        course.openStep({.level = Level{2}, .month = item.menuMonth, .review = item.review},
                        "06_Phonics");
        course.run("until Main 7 60000");
        std::vector<std::string> movies;
        for (const std::string& load : course.tails("load", "phonics/Level2/")) {
            // A load reads "Phonics_3_12.movie ok", and the part before ".movie" is kept. The
            // lists are then compared in playing order.
            movies.push_back(split(load, ".movie").front());
        }
        EXPECT_EQ(movies, item.movies);
    }
}

/// The phonics pack on a system other than Windows.
class PhonicsPackTest : public testing::Test {
protected:
    // Shared by every course that one test starts, so a second course finds what the first one
    // stored, as after a restart of the application.
    TempFolder documents;

    // Faults are set before the home screen opens, so they are in place for every request that
    // follows. The popup is still closed on return, which leaves the moment the download begins to
    // the caller.
    std::unique_ptr<Course> start(const std::function<void(Course&)>& faults = {}) {
        auto course = std::make_unique<Course>(
            std::vector<std::string>{android, "dataDir=" + documents.path.string()});
        if (faults) faults(*course);
        course->openHome();
        course->run("click lan_choice_mc.eng_btn");
        return course;
    }

    static void open(Course& course) {
        course.run("click choice_step_mc.down_btn_set_mc.phonics_btn");
    }

    // The addresses keep the order in which they were requested, so the last one is the file asked
    // for last.
    static std::vector<std::string> fileRequests(const Course& course) {
        std::vector<std::string> files;
        for (const Request& request : course.rig.transport.requests) {
            if (contains(request.address, "/solution/" + pack)) files.push_back(request.address);
        }
        return files;
    }

    /// The files of the pack on the server, by their entries.
    static std::vector<std::string> serverEntries() {
        std::vector<std::string> entries;
        // The iterator promises no particular order, so the result serves for counting and for
        // looking up each entry, not for comparing sequences.
        for (const auto& file :
             fs::recursive_directory_iterator(fs::path(VOVO_CONTENT_DIR) / pack)) {
            if (!file.is_directory()) {
                entries.push_back(
                    file.path().lexically_relative(VOVO_CONTENT_DIR).generic_string());
            }
        }
        return entries;
    }

    /// Whether every file of the pack is stored whole, under its doubled name.
    testing::AssertionResult packIsWhole() {
        for (const std::string& entry : serverEntries()) {
            // storedCopy gives a path on the device, and resolve turns it into the matching place
            // below the test's documents folder.
            const auto stored = readFile(Folders{{}, documents.path}.resolve(storedCopy(entry)));
            if (!stored) return testing::AssertionFailure() << entry << " is missing";
            // Comparing the contents as well as the presence catches a file that was only partly
            // written.
            if (*stored != *readFile(fs::path(VOVO_CONTENT_DIR) / entry)) {
                return testing::AssertionFailure() << entry << " differs";
            }
        }
        return testing::AssertionSuccess();
    }

    /// Every file below the documents folder.
    std::vector<std::string> stored() const {
        std::vector<std::string> files;
        for (const auto& file : fs::recursive_directory_iterator(documents.path)) {
            if (file.is_regular_file()) {
                files.push_back(fs::relative(file.path(), documents.path).generic_string());
            }
        }
        return files;
    }
};

TEST_F(PhonicsPackTest, IsCopiedOnceWithItsMarkerLast) {
    auto course = start();
    open(*course);
    // With nothing stalled, the whole pack has arrived by the time open() returns.
    EXPECT_FALSE(shows(*course, "phonics_loading_mc"));
    const std::vector<std::string> files = fileRequests(*course);
    EXPECT_EQ(files.size(), serverEntries().size());
    // The marker comes last so that it is never present without the other files.
    EXPECT_TRUE(files.back().ends_with("/Level2/check.png"));
    EXPECT_TRUE(packIsWhole());
    // Copies stored earlier are found under the same names.
    EXPECT_TRUE(fs::exists(documents.path / "fscommand/contents_Vovo/contents_BtoC/phonics/Level4/"
                                            "Phonics_5_34.moviePhonics_5_34.movie"));

    course->forgetEvents();
    course->run("click phonics_pop_mc.exit_btn");
    open(*course);
    // The second opening loads the stored marker and nothing else: no listing and no pack file.
    EXPECT_EQ(course->tails("load", ""), std::vector<std::string>{"check.pngcheck.png ok"});
}

TEST_F(PhonicsPackTest, ShowsItsProgressFileByFileOverNoButtonAndHidesItOnAFailure) {
    auto course = start([](Course& course) {
        course.rig.transport.inject("Level3/Phonics_3_12",
                                    {.stallAt = 0.5, .stall = std::chrono::seconds(5)});
    });
    open(*course);
    ASSERT_TRUE(shows(*course, "phonics_loading_mc"));
    // The last file requested is the one being held, so the files done are the requests less one.
    EXPECT_EQ(course->get("phonics_loading_mc.total_per_txt.text"),
              fmt::format("{} / {}", fileRequests(*course).size() - 1, serverEntries().size()));
    EXPECT_EQ(course->get("phonics_loading_mc.file_per_txt.text"), "50 %");
    EXPECT_TRUE(
        contains(course->get("phonics_loading_mc.url_txt.text"),
                 "/solution/contents_Vovo/contents_BtoC/phonics/Level3/Phonics_3_12.movie"));
    if (const char* folder = std::getenv("VOVO_SHOTS")) {
        course->run(fmt::format("shot {}/phonics_download.png", folder));
    }

    // It leaves every button of the popup free, and a second opening starts nothing more.
    const Rect progress = course->shell.clip.child("phonics_loading_mc").stageBounds();
    const auto expectFree = [&](std::vector<std::string> buttons) {
        // The list is taken by value, so the exit button can be added without changing the
        // caller's. It belongs to every page of the popup.
        buttons.push_back("exit_btn");
        for (const std::string& button : buttons) {
            const Node& shown = course->shell.clip.child("phonics_pop_mc." + button);
            // Has to show first, as a hidden button that overlaps nothing would prove nothing.
            ASSERT_TRUE(shown.showing()) << button;
            EXPECT_FALSE(shown.stageBounds().intersects(progress)) << button;
        }
    };
    expectFree({"level_1", "level_2", "level_3", "level_4"});
    course->run("click phonics_pop_mc.level_1");
    std::vector<std::string> units{"back_btn"};
    for (int n = 1; n <= 24; ++n) units.push_back(fmt::format("phonics_set_mc.btn_{}", n));
    expectFree(units);
    course->run("click phonics_pop_mc.back_btn");
    EXPECT_EQ(course->events("load", "loadDir").size(), 1U);

    // This file has not been asked for yet, so the fault is set in time. Once the 5 second stall
    // has run out within the 6 seconds below, the download goes on and fails here.
    course->rig.transport.inject("Level3/Phonics_3_34", {.fail = true});
    course->rig.wait(std::chrono::seconds(6));
    EXPECT_FALSE(shows(*course, "phonics_loading_mc"));
    // Without the marker the next opening will try again.
    EXPECT_FALSE(fs::exists(Folders{{}, documents.path}.resolve(phonicsMarker())));
}

TEST_F(PhonicsPackTest, TheDriversStallHoldsEachLoadOfItsPartHalfway) {
    auto course = start();
    // This sets the hold through the driver's own command after the home screen has opened. That
    // is early enough, since the pack is not requested before the popup opens.
    course->run("stall Level3/Phonics_3_12 2");
    open(*course);
    ASSERT_TRUE(shows(*course, "phonics_loading_mc"));
    EXPECT_EQ(course->get("phonics_loading_mc.file_per_txt.text"), "50 %");
    course->rig.wait(std::chrono::seconds(60));
    EXPECT_FALSE(shows(*course, "phonics_loading_mc"));
    EXPECT_TRUE(packIsWhole());
}

TEST_F(PhonicsPackTest, ADownloadThatWasCutOffEndsWholeAtTheNextOpening) {
    const std::size_t files = serverEntries().size();
    std::vector<std::size_t> cuts;
    // Every eighth file is tried, 0, 8, 16 and so on, and then the last one, which is the marker:
    // there all the other files are stored and only the marker is missing.
    for (std::size_t cut = 0; cut < files; cut += 8) cuts.push_back(cut);
    cuts.push_back(files - 1);
    for (const std::size_t cut : cuts) {
        SCOPED_TRACE(cut);
        fs::remove_all(documents.path);
        {
            // The application ends while that file is on its way.
            std::size_t seen = 0;
            auto course = start([&](Course& course) {
                // The fault refers to the counter outside, so the counter is declared before the
                // course and outlives it.
                course.rig.transport.chooseFault = [&](const Request& request) {
                    // Other requests pass without being counted, which makes the cut a position
                    // within the pack alone.
                    if (!contains(request.address, "/solution/" + pack)) return Fault{};
                    // The counter starts at 0, so a cut of 0 holds the very first file. An hour is
                    // far longer than the test waits, and the end of the block destroys the course
                    // with the file still on its way.
                    return seen++ == cut ? Fault{.stall = std::chrono::hours(1)} : Fault{};
                };
            });
            open(*course);
            EXPECT_TRUE(shows(*course, "phonics_loading_mc"));
            EXPECT_FALSE(fs::exists(Folders{{}, documents.path}.resolve(phonicsMarker())));
        }
        // A new course on the same folder and without faults has to complete what the first one
        // left.
        auto course = start();
        open(*course);
        EXPECT_FALSE(shows(*course, "phonics_loading_mc"));
        EXPECT_TRUE(packIsWhole());
    }
}

TEST_F(PhonicsPackTest, AHostileListingWritesNothingOutsideItsFolder) {
    const std::vector<std::string> hostile{"../../outside.txt",
                                           pack + "/../../../../escape.png",
                                           "/etc/hosts",
                                           pack + "\\..\\..\\..\\..\\back.png",
                                           "C:/windows.png",
                                           pack + "/Level2/",
                                           ".",
                                           pack + "/Level2/."};
    std::string listing = pack + "/Level2/Phonics_3_12.movie</br>";
    for (const std::string& entry : hostile) listing += entry + "</br>";
    // An entry counts only when "</br>" closes it. The text after the last one is therefore no
    // entry, and after_the_last.movie is neither counted nor requested.
    listing += pack + "/Level2/check.png</br>" + pack + "/Level3/after_the_last.movie";
    auto course = start([&](Course& course) {
        course.rig.transport.inject("loadDir.php", {.reply = listing});
        // The stall keeps the progress panel up so that its numbers can be read.
        course.rig.transport.inject("Level2/Phonics_3_12", {.stall = std::chrono::seconds(5)});
    });
    const auto lines = diagnosticsOf([&] { open(*course); });
    // The count is the listing's, and what is skipped counts as done.
    ASSERT_TRUE(shows(*course, "phonics_loading_mc"));
    // The ten are one movie, eight entries to skip and the marker. The eight are done at once,
    // while the movie is held and the marker waits for it.
    EXPECT_EQ(course->get("phonics_loading_mc.total_per_txt.text"), "8 / 10");
    course->rig.wait(std::chrono::seconds(6));
    EXPECT_FALSE(shows(*course, "phonics_loading_mc"));
    EXPECT_THAT(stored(), testing::UnorderedElementsAre(
                              "fscommand/" + pack + "/Level2/Phonics_3_12.moviePhonics_3_12.movie",
                              "fscommand/" + pack + "/Level2/check.pngcheck.png"));
    // Only the movie and the marker were requested, so a skipped entry does not even reach the
    // server.
    EXPECT_EQ(fileRequests(*course).size(), 2U);
    for (const char* name : {"outside.txt", "escape.png", "back.png", "windows.png"}) {
        EXPECT_FALSE(fs::exists(documents.path.parent_path() / name)) << name;
    }
    // All eight skipped entries share a single diagnostic line.
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const auto& line) { return contains(line, "skipped"); }),
        1);
}

TEST_F(PhonicsPackTest, AnErrorReplyIsNeverStoredAndAnEmptyListingEndsAtOnce) {
    // The second entry does not exist on the server and so brings an error reply in the middle of
    // the list.
    const std::string listing = pack + "/Level2/Phonics_3_12.movie</br>" + pack +
                                "/Level2/missing.movie</br>" + pack +
                                "/Level2/Phonics_3_34.movie</br>" + pack + "/Level2/check.png</br>";
    auto course = start(
        [&](Course& course) { course.rig.transport.inject("loadDir.php", {.reply = listing}); });
    open(*course);
    EXPECT_FALSE(shows(*course, "phonics_loading_mc"));
    EXPECT_THAT(stored(),
                ElementsAre("fscommand/" + pack + "/Level2/Phonics_3_12.moviePhonics_3_12.movie"));
    // The download stops at the file that failed: the movie after it and the marker are not
    // requested.
    EXPECT_EQ(fileRequests(*course).size(), 2U);

    // The next opening asks again, and a listing without entries fetches nothing.
    course->rig.transport.inject("loadDir.php", {.reply = "nothing here"});
    course->run("click phonics_pop_mc.exit_btn");
    open(*course);
    EXPECT_FALSE(shows(*course, "phonics_loading_mc"));
    // No marker was stored, so the listing is requested a second time. Its reply holds no "</br>"
    // and therefore no entry, which keeps the file requests at two.
    EXPECT_EQ(course->events("load", "loadDir").size(), 2U);
    EXPECT_EQ(fileRequests(*course).size(), 2U);
}

}  // namespace
}  // namespace vovo
