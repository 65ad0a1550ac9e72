/*
 * Plays sample movies of each kind on the test stage and judges them by drawn pixels, frame
 * numbers and counted "complete" events. The fixture's picture comparison also runs the clock, so
 * a stillness check uses up ticks that later frame arithmetic must allow for. The last test draws
 * nothing: it alters one valid lesson in many small ways and expects the reader to name what is
 * wrong.
 */
#include "Cinema.h"
#include "movie/CharacterLibraryMovie.h"
#include "movie/IntroMovie.h"
#include "movie/PhonicsMovie.h"
#include "movie/WordMovie.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

using testing::HasSubstr;

class MovieKindsTest : public Cinema {
protected:
    // Runs the clock by the given ticks and compares only the first and last pictures, so movement
    // that returns to its start goes unseen. Sampling every second pixel each way cuts the work to
    // a quarter; a change confined to the skipped pixels is missed.
    bool movesWithin(int ticks) {
        const Picture before = rig.renderer.snapshot();
        rig.tick(ticks);
        const Picture after = rig.renderer.snapshot();
        for (int y = 0; y < Stage::area.height; y += 2) {
            for (int x = 0; x < Stage::area.width; x += 2) {
                if (before.rgbAt(x, y) != after.rgbAt(x, y)) return true;
            }
        }
        return false;
    }
};

TEST_F(MovieKindsTest, AnIntroStandsWhollyStillInAPauseAndEndsOnce) {
    IntroMovie& intro = IntroMovie::addTo(screen, sample("etc/intro/intro"));
    const int& ends = count(intro.clip, "complete");
    rig.tick(39);
    intro.pause();
    EXPECT_FALSE(intro.isPlaying());
    EXPECT_FALSE(movesWithin(7));

    intro.resume();
    // Counted from frame 1, the 39 ticks before the pause reach frame 40, and the 7 paused ticks
    // add nothing. These totalFrames - 41 ticks then stop one frame short of the end, so the
    // single tick below must be the one that completes the intro.
    rig.tick(intro.clip.totalFrames() - 41);
    EXPECT_EQ(intro.clip.clip("caption_mc").currentFrame(), intro.clip.currentFrame());
    EXPECT_EQ(ends, 0);
    rig.tick();
    EXPECT_EQ(ends, 1);
    // Resuming a finished intro must neither replay it nor report its end a second time.
    intro.resume();
    rig.tick(400);
    EXPECT_EQ(ends, 1);
}

TEST_F(MovieKindsTest, APhonicsMovieWaitsForItsStartAndGivesAStarForEachWord) {
    PhonicsMovie& movie = PhonicsMovie::addTo(screen, sample("phonics/1_1"));
    const int& ends = count(movie.clip, "complete");
    // Read before start(), which shifts this clip 60 to the left; later there would be no original
    // place to compare with.
    const double madeAt = movie.stars.start_txt_move_mc.x();
    rig.tick(5);
    EXPECT_EQ(movie.clip.currentFrame(), 1);

    movie.start();
    EXPECT_EQ(movie.stars.start_txt_move_mc.x(), madeAt - 60);
    rig.tick(125);
    movie.pause();
    EXPECT_FALSE(movesWithin(7));
    movie.resume();
    // The limit of 1000 ticks makes a movie that never completes fail here instead of hanging the
    // test.
    ASSERT_TRUE(rig.runUntil([&] { return ends == 1; }, 1000));
    EXPECT_FALSE(movie.isPlaying());
    EXPECT_EQ(movie.clip.text("start_txt_move_mc.mc.star_txt").text(), "3");
}

TEST_F(MovieKindsTest, AWordMovieTakesThePlaceOfTheLastAndMovesWithinItsBox) {
    for (const char* word : {"apple", "dog", "car", "boat", "helicopter", "rocket"}) {
        const Clip& movie = WordMovie::showIn(screen, sample(std::string("word_movies/") + word));
        // Nothing here removes the previous word's movie, so a count of one shows that showIn
        // replaced it.
        EXPECT_EQ(screen.numChildren(), 1);
        // Eight stretches of 11 ticks cover 88 ticks, so a movie that freezes part of the way or
        // outgrows its box for a while is likely to be caught.
        for (int i = 0; i < 8; ++i) {
            EXPECT_TRUE(movesWithin(11)) << word;
            EXPECT_EQ(movie.bounds(), WordMovie::box) << word;
        }
    }
}

TEST_F(MovieKindsTest, CharactersStandStillOrSpeakInEveryView) {
    using enum CharacterLibraryMovie::View;
    const CharacterLibraryMovie library(sample("etc/conversation/character"));
    for (const auto view : {front, side, back}) {
        Clip& character = screen.add(library.make(rig.stage, "gm_1", view));
        character.setPosition({640, 700});
        EXPECT_FALSE(movesWithin(5));
        character.gotoAndStop(CharacterLibraryMovie::speakingFrame);
        EXPECT_TRUE(movesWithin(5));
        // The character is still on its speaking frame. Left on the screen, it would keep moving
        // and break the stillness check of the next view.
        character.remove();
    }
    EXPECT_EQ(library.make(rig.stage, "woman_2", back)->symbolName(), "woman_2_back");
    // An unknown name falls back to boy_1 but keeps the view that was asked for.
    EXPECT_EQ(library.make(rig.stage, "nobody", side)->symbolName(), "boy_1_side");
}

TEST_F(MovieKindsTest, AMovieThatLacksWhatItsKindNeedsIsRefusedWithTheReason) {
    const std::string lesson = lessonAround("<clip name='movie_mc' length='60'/>");
    const auto changed = [&](const char* what, const char* with) {
        return draft("lesson", replaced(lesson, what, with));
    };
    const auto timed = [&](const char* table) { return draft("lesson", lesson, table); };
    // The unchanged lesson has to be accepted first. Otherwise the refusals below could come from
    // the base text and not from the one change made in each case.
    ASSERT_TRUE(ok(MovieFile::read(timed(""))));

    const std::vector<std::pair<FileSet, std::string>> cases{
        {changed("caption_mc_vie", "other"), "\"caption_mc_vie\" on all its frames"},
        {changed("name='txt'", "name='x'"), "caption_mc.text_mc.txt"},
        {changed("name='vie_txt'", "name='vie_txt' frames='1-59'"), "vie_txt\" on all its frames"},
        {changed("<text name='vie_txt'", "<clip name='vie_txt'"), "to be a text"},
        {changed("<clip name='chi_loader_mc'", "<text name='chi_loader_mc'"), "to be a clip"},
        {changed("'movie_mc' length='60'", "'movie_mc' length='59'"), "60 frames long"},
        {changed("<clip name='lan_btn_mc'/>", "<scene name='Scene 2' frames='60'/>"), "Scene 1"},
        {draft("speakAlong", lesson), "speak_set_mc"},
        {draft("phonics", lesson), "star_e_mc"},
        {draft("intro", "<symbol name='main'/>"), "3 frames"},
        {draft("characterLibrary", lesson), "boy_1"},
        {{{"movie.xml", "<movie kind='word'/>"}}, "root symbol"},
        {timed("<sentence last='20'/>"), "movie.xml:2: first"},
        {timed("<sentence first='10' last='10'/>"), "last"},
        {timed("<sentence first='10' last='60'/>"), "last"},
        {timed("<sentence first='10' last='20' words='15 12'/>"), "words"},
        {timed("<sentence first='10' last='20'/>\n<sentence first='20' last='30'/>"),
         "movie.xml:3: first"},
        {timed("<star frame='61'/>"), "frame"},
    };
    for (const auto& [files, reason] : cases) {
        const auto movie = MovieFile::read(files);
        // The assertion stops at the first movie wrongly accepted, because reason() below is meant
        // for a refusal.
        ASSERT_FALSE(movie) << reason;
        EXPECT_THAT(movie.reason(), HasSubstr(reason));
    }
}

}  // namespace
}  // namespace vovo
