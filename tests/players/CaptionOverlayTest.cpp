// The dark box behind a lesson movie's captions, and where the captions stand, as a learner sees
// them through a whole song in each language.
#include "OwnMovies.h"
#include "Watch.h"
#include "core/CaptionLayout.h"

namespace vovo {
namespace {

// Indexed by the value of Language, so the order must follow that enum. The Chinese entry is empty
// because watchTheBox handles that language before it looks here.
const char* const textOf[] = {"caption_mc.text_mc.txt", "caption_mc_kor.kor_txt", "",
                              "caption_mc_vie.vie_txt"};

// Frames without a movie, or whose movie has no box, are in neither count.
struct Seen {
    int framesWithBox = 0;
    int framesWithoutBox = 0;
    /// The line counts of the captions that had the box.
    std::set<int> lineCounts;
};

/// Checks on every frame of the step's movies that the box stands behind the caption that shows.
Seen watchTheBox(Course& course, Language language, int frames) {
    Seen seen;
    for (int frame = 0; frame < frames; ++frame) {
        course.rig.tick();
        // Looked up afresh after each tick, since the step may have put another movie in place.
        const Clip* movie = lessonMovie(course);
        const Node* box = movie ? movie->find("black_box") : nullptr;
        if (!box) continue;
        EXPECT_DOUBLE_EQ(box->alpha(), black_box_alpha);
        // A box counts as gone either when it is hidden or when it stands above the top of the
        // stage.
        if (!box->visible() || box->y() < 0) {
            ++seen.framesWithoutBox;
            continue;
        }
        ++seen.framesWithBox;
        // Chinese captions are loaded into a clip rather than set as text, so there are no lines
        // to count and only one place for the box.
        if (language == Language::chi) {
            EXPECT_GT(movie->clip("caption_mc_chi.chi_loader_mc").numChildren(), 0);
            EXPECT_DOUBLE_EQ(box->y(), chi_black_box);
            continue;
        }
        const TextField& text = movie->text(textOf[static_cast<int>(language)]);
        EXPECT_FALSE(text.text().empty()) << "a box behind nothing, on frame " << frame;
        const CaptionLayout& layout = captionLayout[language];
        const int lines = text.numLines();
        seen.lineCounts.insert(lines);
        if (lines > 2) {
            // It begins where two lines do, and rises from there only as far as it must to keep
            // its foot on the screen; the box rises with it and reaches the screen's foot.
            const Rect shown = text.toStage().map(text.textBounds());
            // The rise is measured from the two-line place. If a caption starting there would have
            // its foot at 810, it must rise by 22 to end at 800 - 12 = 788. One that already ends
            // above 788 does not rise at all.
            const double rise = layout.L1.text_y - text.y();
            EXPECT_GE(rise, -0.01);
            EXPECT_LE(shown.bottom(), 800 - 12 + 0.01) << text.text();
            if (rise > 0.01) {
                EXPECT_NEAR(shown.bottom(), 800 - 12, 0.01) << text.text();
            }
            // The box may be stretched in height, so its top edge is its y plus the scaled top of
            // its own bounds. That edge must lie where the unstretched box would have it in the
            // two-line place, less the rise.
            const double top = box->localBounds().y;
            EXPECT_NEAR(box->y() + top * box->pose().scaleY, layout.L1.black_box + top - rise,
                        0.01);
            EXPECT_GE(box->stageBounds().bottom(), 800) << text.text();
            EXPECT_LE(box->stageBounds().y, shown.y);
            continue;
        }
        // L1 is the place for two lines and L2 the one for a single line, not the other way round.
        const CaptionPlace& place = lines == 2 ? layout.L1 : layout.L2;
        EXPECT_DOUBLE_EQ(box->y(), place.black_box) << text.text();
        EXPECT_DOUBLE_EQ(text.y(), place.text_y) << text.text();
    }
    return seen;
}

TEST(CaptionOverlay, TheBoxStandsBehindEachCaptionInEachLanguageAndGoesBetweenLines) {
    for (const Language language : allLanguages) {
        SCOPED_TRACE(toString(language));
        Course course({"vieMode=VIE"});
        course.openStep({.lan = language}, "01_Theme_Song");
        loaded(course);
        const Seen seen = watchTheBox(course, language, 1500);
        // Without these lower limits the test would pass even if no box had appeared and nothing
        // had been compared.
        EXPECT_GT(seen.framesWithBox, 300);
        EXPECT_GT(seen.framesWithoutBox, 0);
        const Clip& movie = *lessonMovie(course);
        const CaptionLayout& layout = captionLayout[language];
        EXPECT_DOUBLE_EQ(movie
                             .clip(language == Language::eng   ? "caption_mc"
                                   : language == Language::kor ? "caption_mc_kor"
                                   : language == Language::chi ? "caption_mc_chi"
                                                               : "caption_mc_vie")
                             .y(),
                         layout.caption_mc_y);
        // The movie has a language button of its own, which must stay hidden while the step's
        // button shows.
        EXPECT_FALSE(movie.child("lan_btn_mc").visible()) << "the step's own buttons serve";
        EXPECT_EQ(course.get("mc.lan_btn_mc.visible"), "true");
    }
}

/// The quarter's song, with captions of one, two and three lines.
Bytes songOfLongerLines() {
    const std::string one = "Apples, apples, red and round,";
    const std::string two = one + " " + one + " " + one;
    const std::string three = two + " " + two + " " + one;
    std::string lines;
    for (const char* language : {"eng", "kor", "chi", "vie"}) {
        // The lengths go up and then down again, so after the three-line caption both text and box
        // have to return to their ordinary places.
        for (const std::string* line : {&one, &two, &three, &one, &two, &one}) {
            lines += fmt::format("<{0}>{1}</{0}>", language, *line);
        }
    }
    const std::string xml = "<data><Musical_Song>" + lines + "</Musical_Song></data>";
    return {xml.begin(), xml.end()};
}

TEST(CaptionOverlay, TwoLinesHavePlacesOfTheirOwnAndALongerCaptionRisesToStayOnTheScreen) {
    // Chinese is left out because watchTheBox records no line counts for it.
    for (const Language language : {Language::eng, Language::kor, Language::vie}) {
        SCOPED_TRACE(toString(language));
        Course course({"vieMode=VIE"});
        // The reply has to be in place before the step opens and asks for the file.
        course.rig.transport.inject("Month_3_4_5_Song.xml", {.reply = songOfLongerLines()});
        course.openStep({.lan = language}, "01_Theme_Song");
        loaded(course);
        const Seen seen = watchTheBox(course, language, 1500);
        // Shows that the text really wrapped to one, two and three lines, so each branch of
        // watchTheBox has run.
        EXPECT_THAT(seen.lineCounts, testing::IsSupersetOf({1, 2, 3}));
    }
}

TEST(CaptionOverlay, TextLeftInAMoviesCaptionsNeverShows) {
    const char* const fields[] = {"caption_mc.text_mc.txt", "caption_mc_kor.kor_txt",
                                  "caption_mc_chi.kor_txt", "caption_mc_vie.vie_txt",
                                  "caption_mc_vie.kor_txt"};
    for (const char* scene : {"15_Word_Chant", "17_Word_Play"}) {
        for (const Language language : {Language::eng, Language::vie}) {
            SCOPED_TRACE(fmt::format("{} in {}", scene, toString(language)));
            Course course({"vieMode=VIE"});
            // The movie comes with "Left over" already in its caption text, which must be cleared
            // before the first line begins.
            course.rig.transport.inject("word_chant.movie",
                                        {.reply = speakAlongLesson("", "Left over")});
            // Set up before the step opens, so that the first line cannot be missed.
            LineWatch watch(course);
            course.openStep({.lan = language}, scene);
            loaded(course);
            const Clip& movie = *lessonMovie(course);
            // Its first line begins on frame 10.
            while (watch.lines.empty()) {
                for (const char* field : fields) EXPECT_EQ(movie.text(field).text(), "") << field;
                if (const Node* box = movie.find("black_box")) {
                    EXPECT_FALSE(box->visible());
                }
                // Ends the wait with a failure if no line has begun by frame 20, instead of
                // ticking forever.
                ASSERT_LT(movie.currentFrame(), 20);
                course.rig.tick();
            }
            // The first line must bring text of its own, not what was left in the movie.
            EXPECT_FALSE(watch.lines[0].eng.empty());
            EXPECT_NE(watch.lines[0].eng, "Left over");
        }
    }
}

TEST(CaptionOverlay, WithCaptionsOffThereIsNoBoxNorButtonButTheKeysStillChangeTheLanguage) {
    Course course;
    course.openStepChoice({.level = Level{2}});
    // Captions are turned off before the step is chosen, so the step begins without them.
    course.state.captionState = false;
    course.chooseStep("01_Theme_Song", {});
    course.skipTitle();
    loaded(course);
    EXPECT_EQ(course.get("mc.lan_btn_mc.visible"), "false");
    EXPECT_EQ(course.get("mc.icon_mc.visible"), "false");
    EXPECT_EQ(watchTheBox(course, Language::eng, 400).framesWithBox, 0);

    // The key changes the step's language to Korean although no caption shows. The change must not
    // bring up the caption of any language, nor the box or the button.
    course.run("key 50\n tick 1");
    EXPECT_EQ(course.shell.step()->nowLan, Language::kor);
    const Clip& movie = *lessonMovie(course);
    for (const char* caption :
         {"caption_mc", "caption_mc_kor", "caption_mc_chi", "caption_mc_vie"}) {
        EXPECT_FALSE(movie.clip(caption).visible()) << caption;
    }
    EXPECT_EQ(watchTheBox(course, Language::kor, 400).framesWithBox, 0);
    EXPECT_EQ(course.get("mc.lan_btn_mc.visible"), "false");
}

}  // namespace
}  // namespace vovo
