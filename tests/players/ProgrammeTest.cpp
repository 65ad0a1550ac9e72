// Which movies and videos each player plays, from its start to its end.
#include "course/Course.h"

namespace vovo {
namespace {

using Names = std::vector<std::string>;

// One row of a table. GoogleTest builds the test's name from `title`, so within a table it must be
// unique and hold nothing but letters, digits and underscores.
struct StepRun {
    const char* title;
    const char* scene;
    Course::Choice choice;
    /// What it fetches of movies and videos, from the last "Month_" of the address on.
    Names files;
};

/// The last part of each address that tells its month and its file.
Names lessonFilesOf(const Course& course) {
    Names files;
    for (const Request& request : course.rig.transport.requests) {
        const std::string& address = request.address;
        const bool isLesson = contains(address, "/Level_") || contains(address, "/intro/");
        if (!isLesson || !(address.ends_with(".movie") || address.ends_with(".flv"))) continue;
        // Each split keeps what follows the last such separator, and an address without one passes
        // through whole. One that ends in "/Month_3/song/story_song.flv" gives
        // "3/song/story_song.flv", while the intro's, which has no level or month, is cut at
        // "/etc/" to "intro/intro.movie".
        files.push_back(
            split(split(split(address, "/etc/").back(), "/Level_").back(), "/Month_").back());
    }
    return files;
}

// `from` holds for the first month alone, since the exchange leaves 1 behind, but `to` holds for
// all of them: stories({6, 7, 8}) names four stories a month, 24 files, and stories({5}, 3, 3)
// just the movie and the video of story 3.
Names stories(std::initializer_list<int> months, int from = 1, int to = 4) {
    Names files;
    for (const int month : months) {
        for (int story = std::exchange(from, 1); story <= to; ++story) {
            // Stories 1 and 2 lie in the folder "-12", 3 and 4 in "-34": month 5, story 3 gives
            // "5/5-34/04_Musical_Story_3/Musical_Story_5_3".
            const auto stem = fmt::format("{0}/{0}-{1}/04_Musical_Story_{2}/Musical_Story_{0}_{2}",
                                          month, story <= 2 ? 12 : 34, story);
            files.insert(files.end(), {stem + "_st.movie", stem + ".flv"});
        }
    }
    return files;
}

// One pass fetches the movie and then its video, so the movie is expected again before a second
// video: {"ani", "dance_new"} makes four entries, not three.
Names song(std::string_view stem, std::initializer_list<const char*> videos) {
    Names files;
    for (const char* video : videos) {
        files.push_back(fmt::format("{}_st.movie", stem));
        files.push_back(fmt::format("{}_{}.flv", stem, video));
    }
    return files;
}

Names inEach(std::initializer_list<const char*> folders, std::initializer_list<const char*> names) {
    Names files;
    for (const char* folder : folders) {
        for (const char* name : names) files.push_back(fmt::format("{}/{}", folder, name));
    }
    return files;
}

/// Plays the step to its end, without a failed load, and tells what it fetched.
Names playedThrough(const Names& settings, const char* scene, const Course::Choice& choice) {
    Course course(settings);
    const auto complaints = diagnosticsOf([&] {
        course.openStep(choice, scene);
        // The intro is over when the theme song starts; the other steps end on frame 6 of Main.
        // The literal is made a string because two character pointers would compare by address.
        course.run(scene == std::string("00_Intro") ? "until 01_Theme_Song 1" : "until Main 6");
    });
    EXPECT_THAT(complaints, testing::Not(testing::Contains(testing::HasSubstr("/Level_"))));
    return lessonFilesOf(course);
}

// The comparison takes in order and repeats, so a pass left out, doubled or played out of turn
// fails it.
void expectRun(const StepRun& run, const Names& settings) {
    EXPECT_EQ(playedThrough(settings, run.scene, run.choice), run.files);
}

std::string titleOf(const testing::TestParamInfo<StepRun>& info) {
    return info.param.title;
}

// With a fixture for each table, both can use the prefix "Players" and the title "goodbyeSong",
// since the fixture's name keeps the tests apart.
class SingleStep : public testing::TestWithParam<StepRun> {};

TEST_P(SingleStep, PlaysItsLessonToTheEnd) {
    expectRun(GetParam(), {});
}

// `month` is the menu's month, and the content lies two further on: menu month 3 plays month 5,
// and 12 wraps round to the songs of 12, 1 and 2. A lesson row without a month, the goodbye song
// apart, gets month 3. Week 2 stays in the folder "-12", week 3 lies in "-34".
const StepRun singleSteps[] = {
    {"intro", "00_Intro", {}, {"intro/intro.movie"}},
    {"themeSong", "01_Theme_Song", {}, song("3_4_5_Song/Musical_Song", {"ani", "dance_new"})},
    {"storySong",
     "05_Story_Song",
     {.month = 4},
     song("6_7_8_Song/Story_Song", {"ani", "dance_new"})},
    {"singAndDance",
     "10_Sing_And_Dance",
     {.month = 12},
     song("12_1_2_Song/Sing_And_Dance", {"ani", "dance_new"})},
    {"musicalStory", "02_Musical_Story", {.month = 3, .week = 3}, stories({5}, 3, 3)},
    {"rolePlay", "04_Role_Play", {.week = 2}, stories({3}, 2, 2)},
    // "ALL" means nothing outside a review month.
    {"level1StorySong",
     "11_Story_Song",
     {.week = 4, .review = ReviewChoice::ALL},
     inEach({"3/song"}, {"story_song_st.movie", "story_song.flv"})},
    {"chant", "12_Story_Chant", {}, inEach({"3/song"}, {"story_chant_st.movie", "story_song.flv"})},
    {"songPlay", "13_Song_Play", {}, inEach({"3/song"}, {"story_song_st.movie", "story_song.flv"})},
    {"wordChant", "15_Word_Chant", {.week = 2}, {"3/3-12/04_Word_Chant/word_chant.movie"}},
    {"wordAndDance",
     "16_Word_And_Dance",
     {.week = 3},
     inEach({"3/3-34/04_Word_Chant"}, {"word_dance_st.movie", "word_dance_new.flv"})},
    {"wordPlay",
     "17_Word_Play",
     {.month = 3, .week = 3},
     {"5/5-34/04_Word_Chant/word_chant.movie"}},
    {"level1SingAndDance",
     "19_Sing_And_Dance",
     {},
     inEach({"3/song"}, {"sing_and_dance_st.movie", "sing_and_dance_new.flv"})},
    {"goodbyeSong", "20_Good_bye_Song", {}, {"1/good_bye_song/good_bye_song.movie"}},
};
INSTANTIATE_TEST_SUITE_P(Players, SingleStep, testing::ValuesIn(singleSteps), titleOf);

class AcademyStep : public testing::TestWithParam<StepRun> {};

// Without a set, a review takes all three months; A, B and C pick the first, second and third. The
// week is then of no account: week 3 in month 12 with set B still plays both halves of month 10.
// The level 1 sing-and-dance takes the first month alone. Month 11 is no review month and plays
// one file.
TEST_P(AcademyStep, PlaysItsPassesToTheEnd) {
    expectRun(GetParam(), {"orgMode=ACA"});
}

using enum ReviewChoice;

// The menu months 4, 8 and 12 review the content months 3 to 5, 6 to 8 and 9 to 11.
const StepRun academySteps[] = {
    {"songAlone",
     "01_Theme_Song",
     {.aniDance = AniDance::Ani},
     song("3_4_5_Song/Musical_Song", {"ani"})},
    {"danceAlone",
     "05_Story_Song",
     {.month = 8, .aniDance = AniDance::Dance},
     song("6_7_8_Song/Story_Song", {"dance_new"})},
    {"songAndDance",
     "10_Sing_And_Dance",
     {.month = 4},
     song("3_4_5_Song/Sing_And_Dance", {"ani", "dance_new"})},
    {"storiesOfAll", "02_Musical_Story", {.month = 8}, stories({6, 7, 8})},
    {"storiesOfOneSet", "02_Musical_Story", {.month = 12, .review = B}, stories({10})},
    {"rolePlaysOfOneSet", "04_Role_Play", {.month = 4, .review = C}, stories({5})},
    {"songs",
     "11_Story_Song",
     {.month = 8},
     inEach({"6/song", "7/song", "8/song"}, {"story_song_st.movie", "story_song.flv"})},
    {"chants",
     "12_Story_Chant",
     {.month = 12},
     inEach({"9/song", "10/song", "11/song"}, {"story_chant_st.movie", "story_song.flv"})},
    {"songPlays",
     "13_Song_Play",
     {.month = 4},
     inEach({"3/song", "4/song", "5/song"}, {"story_song_st.movie", "story_song.flv"})},
    {"wordChants",
     "15_Word_Chant",
     {.month = 8},
     inEach({"6/6-12", "6/6-34", "7/7-12", "7/7-34", "8/8-12", "8/8-34"},
            {"04_Word_Chant/word_chant.movie"})},
    {"wordDances",
     "16_Word_And_Dance",
     {.month = 12, .week = 3, .review = B},
     inEach({"10/10-12/04_Word_Chant", "10/10-34/04_Word_Chant"},
            {"word_dance_st.movie", "word_dance_new.flv"})},
    {"wordPlays",
     "17_Word_Play",
     {.month = 4, .review = A},
     inEach({"3/3-12", "3/3-34"}, {"04_Word_Chant/word_chant.movie"})},
    {"oneDanceOfAll",
     "19_Sing_And_Dance",
     {.month = 8},
     inEach({"6/song"}, {"sing_and_dance_st.movie", "sing_and_dance_new.flv"})},
    {"goodbyeSong", "20_Good_bye_Song", {.month = 8}, {"1/good_bye_song/good_bye_song.movie"}},
    {"january", "15_Word_Chant", {.month = 11}, {"11/11-12/04_Word_Chant/word_chant.movie"}},
};
INSTANTIATE_TEST_SUITE_P(Players, AcademyStep, testing::ValuesIn(academySteps), titleOf);

TEST(CollectionItem, PlaysTheSongOrTheDanceOnceAndEndsOnTheHomeScreen) {
    struct Item {
        Level level;
        /// Its place in the level's list of all steps.
        int place;
        StorageState list;
        Names files;
    };
    constexpr StorageState songs = StorageState::song;
    constexpr StorageState dances = StorageState::dance;
    // The song list takes the animation and the dance list the dance. For the chant both open with
    // the same movie, so the video alone tells them apart: story_song.flv or story_chant_new.flv.
    const Item items[] = {
        {Level{2}, 1, songs, song("3_4_5_Song/Musical_Song", {"ani"})},
        {Level{2}, 1, dances, song("3_4_5_Song/Musical_Song", {"dance_new"})},
        {Level{1}, 2, songs, inEach({"3/song"}, {"story_chant_st.movie", "story_song.flv"})},
        {Level{1}, 2, dances, inEach({"3/song"}, {"story_chant_st.movie", "story_chant_new.flv"})},
        {Level{1}, 5, dances,
         inEach({"3/3-12/04_Word_Chant"}, {"word_dance_st.movie", "word_dance_new.flv"})},
    };
    for (const auto& [level, place, list, files] : items) {
        SCOPED_TRACE(fmt::format("level {}, step {}, {}", level.number, place, toString(list)));
        Course course;
        // The screen is opened at level 2 in every row; the row's own level goes in afterwards,
        // with the rest of the state, before the jump that starts the playing.
        course.openStepChoice({.level = Level{2}});
        course.state.choiceLevel = level;
        course.state.storageState = list;
        course.state.storage_nowStudyNum = place;
        course.shell.clip.gotoAndPlay(mainFrame::returnPoint);
        // An item from the collection ends on frame 2 of Main, not on frame 6 as the steps above
        // do.
        course.run("until Main 2 20000");
        EXPECT_EQ(lessonFilesOf(course), files);
        EXPECT_TRUE(course.state.storageIng);
    }
}

/// A song plays as two passes, its animation and its dance. From the end of the one until the next
/// is on the stage, the last picture stays: the child never sees the empty scene between them.
TEST(Passes, TheLastPictureStaysUntilTheNextPassIsThere) {
    for (const char* scene : {"01_Theme_Song", "05_Story_Song"}) {
        SCOPED_TRACE(scene);
        Course course;
        course.openStep({}, scene);
        const auto movies = [&] {
            return course.shell.clip.clip("mc.movie_loader_mc").children().size();
        };
        const auto dancing = [&] { return !course.events("play", "dance_new.flv").empty(); };
        int emptyFrames = 0;
        int frames = 0;
        // The count starts with the first tick, so the first movie must be there from then on too.
        // The limit ends the loop if the dance never comes.
        for (; !dancing() && frames < 5000; ++frames) {
            course.rig.tick();
            emptyFrames += movies() == 0;
        }
        EXPECT_TRUE(dancing());
        EXPECT_EQ(emptyFrames, 0);
        EXPECT_EQ(movies(), 1U);

        course.run("click con_btn_set_mc.main_btn\n until Main 7 100");
        EXPECT_EQ(course.shell.clip.find("mc.movie_loader_mc"), nullptr);
    }
}

/// What a player fetches where its chain offers no choice, or takes the one of the product or
/// the system.
enum class Fetches { stream, full, ios };

struct ChainRun {
    const char* scene;
    Fetches onIos;
    Fetches onDevice;
};

class EveryChain : public testing::TestWithParam<ChainRun> {};

TEST_P(EveryChain, PlaysItsLessonOnIosAndOnTheDeviceToo) {
    using enum Fetches;
    // A lambda without a result, because ASSERT_FALSE returns from the function it stands in. A
    // stream file is a "_st.movie" or a video, an iOS file has "_IOS." in its name, and a full
    // movie has neither, so both checks together tell the three apart.
    const auto expectFetched = [](const Names& files, Fetches fetches) {
        ASSERT_FALSE(files.empty());
        for (const std::string& file : files) {
            const bool isStream = contains(file, "_st.movie") || file.ends_with(".flv");
            EXPECT_EQ(isStream, fetches == stream) << file;
            EXPECT_EQ(contains(file, "_IOS."), fetches == ios) << file;
        }
    };
    const ChainRun& run = GetParam();
    for (const auto& [setting, fetches] :
         {std::pair{"os=iPad OS 17", run.onIos}, {"productType=BtoB_device", run.onDevice}}) {
        SCOPED_TRACE(setting);
        expectFetched(playedThrough({setting}, run.scene, {}), fetches);
    }
}

using enum Fetches;

// On the device the steps up to 10 keep their streams and those from 11 on take the full movie. On
// iOS steps 04 and 13 stay with streams, while 15 and 17 have the full movie on both.
const ChainRun chainRuns[] = {
    {"01_Theme_Song", ios, stream},     {"02_Musical_Story", ios, stream},
    {"04_Role_Play", stream, stream},   {"05_Story_Song", ios, stream},
    {"10_Sing_And_Dance", ios, stream}, {"11_Story_Song", ios, full},
    {"12_Story_Chant", ios, full},      {"13_Song_Play", stream, full},
    {"15_Word_Chant", full, full},      {"16_Word_And_Dance", ios, full},
    {"17_Word_Play", full, full},       {"19_Sing_And_Dance", ios, full},
    {"20_Good_bye_Song", ios, full},
};
INSTANTIATE_TEST_SUITE_P(Players, EveryChain, testing::ValuesIn(chainRuns),
                         [](const testing::TestParamInfo<ChainRun>& info) {
                             return "scene" + std::string(info.param.scene);
                         });

}  // namespace
}  // namespace vovo
