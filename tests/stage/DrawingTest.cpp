/*
 * Paints small stages and checks the pixels, mostly by comparing a renderer that has lived through
 * many frames with a new one that paints the same stage from nothing. This catches stale areas,
 * pictures wrongly shared between shapes, and pieces put together in the wrong place. Other tests
 * look up exact colours at places worked out from the scale. The stage is 1280 x 800 and is fitted
 * into the screen with its proportions kept, so on 1920 x 1080 it is scaled by 1.35 and begins at
 * x = 96.
 */
#include <fmt/format.h>

#include <algorithm>

#include "StageTest.h"
#include "stage/Lines.h"
#include "stage/TextField.h"
#include "support/Media.h"

namespace vovo {
namespace {

// Goes by the size of a, so b must be at least as large. Each comparison adds 0 or 1, whatever the
// distance between the two colours.
int pixelsThatDiffer(const Picture& a, const Picture& b) {
    int count = 0;
    for (int y = 0; y < a.size().height; ++y) {
        for (int x = 0; x < a.size().width; ++x) count += a.rgbAt(x, y) != b.rgbAt(x, y);
    }
    return count;
}

class Drawing : public StageTest {
protected:
    // Puts the attributes into the tag of a single white text and shows it as the whole stage.
    // They must not repeat name or color, which are already given.
    TextField& field(const std::string& attributes) {
        return show(R"(<symbol name="main"><text name="t" color="white" )" + attributes +
                    "/></symbol>")
            .text("t");
    }
};

// Both renderers see the same stage after every frame, but rig.renderer still holds the frame
// before. The scene mixes what can leave traces behind: turning, fading, a moving mask, parts that
// come and go, a change of depth at frame 6 and a hidden shape at frame 10.
TEST_F(Drawing, RepaintingOnlyWhatChangedGivesTheSamePictureAsPaintingAfresh) {
    Clip& clip = show(R"(
        <symbol name="main" frames="12">
          <rect w="1280" h="800" fill="sky"/>
          <rect name="low" x="100" y="100" w="500" h="500" fill="coral" stroke="ink" strokeWidth="9"/>
          <rect x="300" y="300" w="600" h="450" fill="plum" frames="3-8"/>
          <circle r="60" fill="sun"><key frame="1" x="0" y="0"/><key frame="12" x="903" y="611"/></circle>
          <rect w="200" h="40" x="700" y="200" fill="blue" stroke="ink" strokeWidth="20">
            <key frame="1" rotation="0" alpha="1"/><key frame="12" rotation="200" alpha="0"/>
          </rect>
          <drawing src="a.svg" w="90" y="650"><key frame="1" x="10"/><key frame="12" x="333"/></drawing>
          <rect x="900" w="300" h="300" fill="grass" mask="hole"/>
          <circle name="hole" r="80" y="150"><key frame="1" x="850"/><key frame="12" x="1200"/></circle>
          <text name="t" x="500" y="600" w="300" size="60" outline="white"/>
        </symbol>)",
                      {{"a.svg", R"(<svg viewBox="0 0 9 9"><circle cx="4" cy="4" r="4"/></svg>)"}});
    Lines& lines = clip.add(std::make_unique<Lines>(stage, Color{0xFF0000}, 6));
    const std::array<std::string, 3> texts{"Ế jỹ Ộ", "나는 苹果", ""};
    constexpr PixelSize screen{700, 400};
    // The picture is compared before the tick, and 14 frames go past the clip's own 12.
    for (int frame = 1; frame <= 14; ++frame, rig.tick()) {
        clip.text("t").setText(texts[frame % 3]);
        // The line zigzags, from 80, 300 to 160, 0 and so on, and is wiped at frame 9, so its old
        // area has to be repainted as well.
        frame == 9 ? lines.clear() : lines.lineTo({frame * 80.0, frame % 2 * 300.0});
        if (frame == 6) clip.child("low").raise();
        clip.child("low").setVisible(frame != 10);
        EXPECT_EQ(pixelsThatDiffer(rig.renderer.snapshot(screen), Renderer(stage).snapshot(screen)),
                  0)
            << frame;
    }
}

// The hidden shape goes on moving through its key frames, and that alone must cause no drawing.
TEST_F(Drawing, AStillStageDrawsNothingAndASmallChangeLittle) {
    Clip& clip = show(R"(<symbol name="main" frames="5">
                           <rect w="1280" h="800" fill="#102030"/><rect name="dot" w="10" h="10" fill="sun"/>
                           <rect w="99" h="99" fill="sun" visible="false"><key x="0"/><key frame="5" x="99"/></rect>
                         </symbol>)");
    constexpr PixelSize screen{1920, 1080};
    const Picture picture = rig.renderer.snapshot(screen);
    // Column 95 is the last of the empty margin: (1920 - 1280 * 1.35) / 2 = 96.
    EXPECT_EQ(picture.rgbAt(95, 500), 0);
    EXPECT_EQ(picture.rgbAt(96, 500), 0x102030);
    EXPECT_EQ(rig.renderer.toStage({960, 540}), (Point{640, 400}));
    rig.tick(3);
    EXPECT_EQ(rig.renderer.drawChanges(screen), 0);
    clip.child("dot").setX(500);
    // The dot measures 13.5 screen pixels, so its old and new places together cover about 2 * 14 *
    // 14 = 392, well under the limit; repainting the whole screen would be two million.
    EXPECT_THAT(rig.renderer.drawChanges(screen), testing::AllOf(testing::Gt(0), testing::Lt(999)));
}

// Chinese may break between any of these letters, without blanks, while Korean breaks at its
// blanks. The last text holds an invisible mark and a byte that is not valid UTF-8; neither may
// add a line or throw the measuring out.
TEST_F(Drawing, TextWrapsBetweenWordsAndShrinksToFit) {
    TextField& wrapping = field(R"(w="200" size="40" wrap="true" align="right")");
    for (const auto& [text, lines] : std::map<std::string, int>{{"apple", 1},
                                                                {"a\nb", 2},
                                                                {"bananas bananas bananas", 3},
                                                                {"사과를 좋아해요 사과를", 3},
                                                                {"我喜欢苹果和香蕉", 2},
                                                                {"사\uFEFF과\xFF", 1}}) {
        wrapping.setText(text);
        EXPECT_EQ(wrapping.numLines(), lines) << text;
        EXPECT_LE(wrapping.textWidth(), 200) << text;
        EXPECT_NEAR(wrapping.textBounds().right(), 200, 0.01) << text;
    }
    TextField& shrinking = field(R"(w="200" size="40" shrink="true")");
    shrinking.setText("Tôi thích những quả táo");
    // Allows 180 to 200: the text must fit, but must not shrink much further than needed.
    EXPECT_NEAR(shrinking.textWidth(), 190, 10);
}

TEST_F(Drawing, AColouredRunColoursOnlyItsOwnLetters) {
    TextField& text = field(R"(size="200")");
    text.setText("一一");
    // The range counts bytes, not letters: each of these takes three in UTF-8, so 3 to 6 is the
    // second one.
    text.setColor(3, 6, Color{0xFF0000});
    const Picture picture = rig.renderer.snapshot();
    // Looks down one column for an exact colour, so the blended pixels at a letter's edge do not
    // count. Columns 100 and 300 run through the middle of the two letters, each 200 wide.
    const auto columnHas = [&](int x, unsigned rgb) {
        int y = 0;
        while (y < 250 && picture.rgbAt(x, y) != rgb) ++y;
        return y < 250;
    };
    EXPECT_TRUE(columnHas(100, 0xFFFFFF));
    EXPECT_TRUE(columnHas(300, 0xFF0000));
}

// The text is announced while another is showing, and a snapshot in between gives the renderer the
// chance to prepare it. Fields a and b look alike and c differs in colour alone, which must be
// enough to keep it from getting their picture.
TEST_F(Drawing, ATextLooksTheSameForeseenOrNotAndOnlyTextsThatLookAlikeShareAPicture) {
    Clip& clip = show(R"(<symbol name="main">
        <text name="a" w="600" size="50" color="white" outline="ink"/>
        <text name="b" y="100" w="600" size="50" color="white" outline="ink"/>
        <text name="c" y="200" w="600" size="50" color="coral" outline="ink"/>
      </symbol>)");
    TextField& a = clip.text("a");
    a.setText("One");
    a.foresee("Two apples");
    rig.renderer.snapshot();
    for (const char* name : {"a", "b", "c"}) clip.text(name).setText("Two apples");
    const Picture picture = rig.renderer.snapshot();
    EXPECT_EQ(pixelsThatDiffer(picture, Renderer(stage).snapshot()), 0);

    int same = 0;
    int coral = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 600; ++x) {
            // Black is left out, or the empty background would count as agreement and the test
            // would pass without any letters.
            same += picture.rgbAt(x, y) == picture.rgbAt(x, y + 100) && picture.rgbAt(x, y) != 0;
            coral += picture.rgbAt(x, y + 200) == picture.rgbAt(x, y) ? 0 : 1;
        }
    }
    EXPECT_GT(same, 1000);
    EXPECT_GT(coral, 1000);
}

TEST_F(Drawing, RoundShapesThatLookAlikeShareAPictureAndNoOthers) {
    // The first is the one the others are compared with; each of the others differs in one way.
    const std::array<std::string, 6> looks{
        R"(radius="30" fill="sun" stroke="ink" strokeWidth="6")",
        R"(radius="30" fill="sun" stroke="ink" strokeWidth="6")",
        R"(radius="20" fill="sun" stroke="ink" strokeWidth="6")",
        R"(radius="30" fill="coral" stroke="ink" strokeWidth="6")",
        R"(radius="30" fill="sun" stroke="plum" strokeWidth="6")",
        R"(radius="30" fill="sun" stroke="ink" strokeWidth="12")"};
    std::string symbol = R"(<symbol name="main">)";
    for (std::size_t i = 0; i < looks.size(); ++i) {
        symbol +=
            fmt::format(R"(<rect x="{}" y="20" w="150" h="100" {}/>)", 20 + 200 * i, looks[i]);
    }
    show(symbol + "</symbol>");
    const Picture picture = rig.renderer.snapshot();
    // The shapes stand 200 apart, so the same spot in another one is 200 * i further right. The
    // area of 180 x 140 takes in the widest outline, which reaches from 14 to 176.
    const auto sameAsFirst = [&](std::size_t i) {
        for (int y = 0; y < 140; ++y) {
            for (int x = 0; x < 180; ++x) {
                if (picture.rgbAt(x, y) != picture.rgbAt(x + 200 * static_cast<int>(i), y)) {
                    return false;
                }
            }
        }
        return true;
    };
    // This is the middle of the first shape, 20 + 75 across and 20 + 50 down. Without this check,
    // shapes that were all missing would pass as alike.
    EXPECT_EQ(picture.rgbAt(95, 70), 0xFFC83D) << "the fill shows";
    EXPECT_TRUE(sameAsFirst(1));
    for (std::size_t i = 2; i < looks.size(); ++i) EXPECT_FALSE(sameAsFirst(i)) << looks[i];
}

TEST_F(Drawing, PicturesAsLargeAsTheScreenAreMadeAndLetGoOfLikeSmallOnes) {
    // Eight pictures of the whole screen are more than are kept.
    const std::array<std::pair<const char*, unsigned>, 8> fills{{{"ink", 0x2B3350},
                                                                 {"paper", 0xFFF9EE},
                                                                 {"sky", 0xBFE8FA},
                                                                 {"grass", 0x7CC98A},
                                                                 {"coral", 0xFF6F61},
                                                                 {"sun", 0xFFC83D},
                                                                 {"blue", 0x3D9BE9},
                                                                 {"plum", 0x9B7BE8}}};
    std::string symbol = R"(<symbol name="main">)";
    for (const auto& [name, rgb] : fills) {
        symbol +=
            fmt::format(R"(<rect name="{0}" w="1280" h="800" radius="100" fill="{0}"/>)", name);
    }
    Clip& clip = show(symbol + R"(<rect x="500" y="300" w="80" h="80" radius="10" fill="white"/>
                                  </symbol>)");
    constexpr PixelSize screen{1920, 1080};
    // The second round comes back to fills whose pictures may have been let go of meanwhile, so
    // they must be made again correctly.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, rgb] : fills) {
            for (const auto& [other, _] : fills) clip.child(other).setVisible(other == name);
            rig.tick();
            const Picture picture = rig.renderer.snapshot(screen);
            EXPECT_EQ(picture.rgbAt(200, 540), rgb) << name;
            // Four pixels in from the left edge and three down, where the corner's radius is 100 *
            // 1.35 = 135 pixels, so the background must show.
            EXPECT_EQ(picture.rgbAt(100, 3), 0) << "outside the round corner";
            EXPECT_EQ(picture.rgbAt(800, 480), 0xFFFFFF);
        }
    }
}

TEST_F(Drawing, ADrawingMadeInBandsOnSeveralThreadsIsWholeAndInPlace) {
    show(R"(<symbol name="main"><drawing src="a.svg" w="1280" h="800"/></symbol>)",
         {{"a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 800">
                         <rect width="1280" height="800" fill="#FFEFD2"/>
                         <path d="M0 0L1280 800" stroke="#3D9BE9" stroke-width="40"/>
                       </svg>)"}});
    // The drawing takes 1728 x 1080 of the screen, from x = 96 on.
    const Picture picture = rig.renderer.snapshot({1920, 1080});
    // Steps of 7 rows sample the full height, so a band that is missing or shifted is met. The
    // line moves 1.6 columns for each row: at y = 540 it is at 96 + 864 = 960.
    for (int y = 5; y < 1080; y += 7) {
        const int x = 96 + y * 1728 / 1080;
        EXPECT_EQ(picture.rgbAt(x, y), 0x3D9BE9) << y;
        // The stroke is 54 pixels thick and reaches about 51 to either side along a row, so 100
        // away is plain background. The side is switched at 1000 to stay inside the drawing.
        EXPECT_EQ(picture.rgbAt(x < 1000 ? x + 100 : x - 100, y), 0xFFEFD2) << y;
    }
}

TEST_F(Drawing, AShapeMadeInBandsHasItsRoundCornersInPlace) {
    show(R"(<symbol name="main">
              <rect x="100" y="100" w="1080" h="600" radius="150" fill="coral"/>
            </symbol>)");
    // On the screen the shape is 1458 x 810 from 231, 135. Ten pixels in from its left, its
    // round corners leave it from 275 to 805 down; checked away from those edges.
    const Picture picture = rig.renderer.snapshot({1920, 1080});
    // The radius is 150 * 1.35 = 202.5. Ten pixels in, the curve begins 202.5 - sqrt(202.5² -
    // 192.5²), about 140, below the top edge, and 135 + 140 = 275; the lower end mirrors it at 945
    // - 140 = 805.
    for (int y = 3; y < 1080; y += 7) {
        if (std::abs(y - 275) < 10 || std::abs(y - 805) < 10) continue;
        EXPECT_EQ(picture.rgbAt(241, y) == 0xFF6F61, y > 275 && y < 805) << y;
    }
}

TEST_F(Drawing, APictureMadeInBandsIsWholeAndInPlace) {
    // Its red tells the column and its green the row.
    show(R"(<symbol name="main"><picture src="p.png" w="1280" h="800"/></symbol>)",
         {{"p.png", picturePng("color=s=256x160,format=rgb24,geq=r=X:g=Y:b=128")}});
    // The picture takes 1728 x 1080 of the screen, from x = 96 on: 6.75 pixels for each of its.
    const Picture picture = rig.renderer.snapshot({1920, 1080});
    constexpr double scale = 6.75;
    for (int y = 3; y < 1080; y += 11) {
        // Multiplying by 13 scatters the columns, so that rows and columns are checked together
        // and not just along one diagonal.
        const int x = 96 + (y * 13) % 1728;
        const unsigned rgb = picture.rgbAt(x, y);
        // A source pixel shows its pure value at its centre, hence the half taken off: at x = 771
        // the red should be 675 / 6.75 - 0.5 = 99.5. The clamp covers the outer half pixels, where
        // there is no neighbour to blend with.
        EXPECT_NEAR(rgb >> 16, std::clamp((x - 96) / scale - 0.5, 0.0, 255.0), 1.5)
            << x << "," << y;
        EXPECT_NEAR(rgb >> 8 & 0xFF, std::clamp(y / scale - 0.5, 0.0, 159.0), 1.5) << x << "," << y;
    }
}

// The shape stops changing size at frame 6 and the text at 12, so one comes to rest while the
// other still moves.
TEST_F(Drawing, WhatGrowsOrShrinksIsDrawnAtItsOwnSizeOnceItStops) {
    Clip& clip = show(R"(
        <symbol name="main" frames="12">
          <rect w="1280" h="800" fill="sky"/>
          <text name="t" x="100" y="100" w="900" size="70" color="ink" outline="white">
            <key frame="1" scale="0.5"/><key frame="8" scale="1.1"/><key frame="12" scale="1"/>
          </text>
          <rect x="300" y="400" w="500" h="200" radius="40" fill="coral" stroke="ink" strokeWidth="8">
            <key frame="1" scale="1"/><key frame="6" scale="0.7"/><key frame="12" scale="0.7"/>
          </rect>
        </symbol>)");
    clip.text("t").setText("Bananas and apples");
    constexpr PixelSize screen{1280, 800};
    // Taking a picture at each size matters: it leaves the renderer with pictures made for sizes
    // that no longer apply.
    for (int frame = 1; frame < 12; ++frame, rig.tick()) rig.renderer.snapshot(screen);
    // Still from here on.
    clip.gotoAndStop(12);
    // Gives the renderer three still frames to replace them before it is compared with a new one.
    for (int frame = 0; frame < 3; ++frame, rig.tick()) rig.renderer.snapshot(screen);
    EXPECT_EQ(pixelsThatDiffer(rig.renderer.snapshot(screen), Renderer(stage).snapshot(screen)), 0);
    // Once it is there, a still stage draws nothing more.
    rig.tick();
    EXPECT_EQ(rig.renderer.drawChanges(screen), 0);
}

/// The dark regions inside a white letter on black: its counters, as in "e", "a" or "o".
int holesIn(const Picture& picture, int width, int height) {
    // Walks the pixels as one row of numbers, at = y * width + x, so with a width of 400 the pixel
    // 805 is at 5, 2. The letter must lie wholly within the given area, or a counter cut by its
    // edge is taken for the outside.
    std::vector<char> seen(static_cast<std::size_t>(width * height), 0);
    const auto dark = [&](int x, int y) { return (picture.rgbAt(x, y) & 0xFF) < 128; };
    // Each dark region is filled from its first pixel; the one that touches the edge is outside.
    int holes = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[static_cast<std::size_t>(start)] || !dark(start % width, start / width)) continue;
        bool outside = false;
        std::vector<int> todo{start};
        // Marked when queued and not when visited, so no pixel enters the list twice.
        seen[static_cast<std::size_t>(start)] = 1;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % width;
            const int y = at / width;
            // A region found to touch the edge is still filled to its end; otherwise the rest of
            // it would be met later and counted as a hole.
            outside = outside || x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Corners do not connect, so a thin slanting stroke still separates the two sides.
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const auto next = static_cast<std::size_t>(ny * width + nx);
                if (seen[next] || !dark(nx, ny)) continue;
                seen[next] = 1;
                todo.push_back(ny * width + nx);
            }
        }
        holes += outside ? 0 : 1;
    }
    return holes;
}

// A letter whose outline is made of strokes that cross, as many of the reading face's are, is
// filled where they cross.
TEST_F(Drawing, LettersHaveTheirOwnCountersAndNoOthers) {
    TextField& text = field(R"(w="400" h="300" size="200" font="reading")");
    // The accents of "ế" and "ự" must add nothing, and "k" would gain a hole if the crossing of
    // its strokes were left empty.
    for (const auto& [letters, holes] : std::map<std::string, int>{
             {"e", 1}, {"k", 0}, {"y", 0}, {"a", 1}, {"B", 2}, {"ế", 1}, {"ự", 0}, {"g", 1}}) {
        text.setText(letters);
        EXPECT_EQ(holesIn(rig.renderer.snapshot(), 400, 300), holes) << letters;
    }
}

// Finds the caret by comparing with a picture of the same text without focus, so the letters
// cancel out.
TEST_F(Drawing, AFocusedFieldShowsItsCaretWhereTheNextLetterGoes) {
    TextField& text = field(R"(size="60" w="600" h="80" editable="true")");
    text.setText("ab");
    const Picture unfocused = rig.renderer.snapshot();
    // Where the focused picture differs, from the left and from the right.
    const auto changes = [&unfocused](const Picture& picture) {
        // Starts with the ends reversed. If nothing differs, left stays 1280 and the check against
        // the end of the text fails.
        std::pair<int, int> columns{1280, -1};
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 700; ++x) {
                if (picture.rgbAt(x, y) == unfocused.rgbAt(x, y)) continue;
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
            }
        }
        return columns;
    };
    stage.setFocus(&text);
    const auto [left, right] = changes(rig.renderer.snapshot());
    EXPECT_NEAR(left, text.textBounds().right(), 3);
    EXPECT_LE(right - left, 4);

    stage.takeKey(key::left);
    const auto [before, _] = changes(rig.renderer.snapshot());
    // One press of the left key must move the caret back over the "b", which at size 60 is wider
    // than ten pixels.
    EXPECT_LT(before, left - 10);
}

}  // namespace
}  // namespace vovo
