/*
 * Checks how a caption line in hanzi with pinyin is cut into syllables, and how these are laid out
 * as a row of blocks. The first test compares the cutting as text; the later ones build blocks on
 * a stage and measure them. Layout goes in steps: lineSyllables gives the syllables, layOutBlocks
 * places a block for each in the holder, and fitRow then breaks or shrinks the row to suit its
 * room. FchangeChiText is tested as the entry that takes a caption's items and positions the
 * holder as well.
 */
#include <fmt/format.h>

#include <set>

#include "core/SyllableBlockRow.h"
#include "course/Course.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

// Brackets around each syllable make empty ones visible: "[|]" is a syllable with neither hanzi
// nor pinyin.
std::string described(const std::vector<Syllable>& syllables) {
    std::string text;
    for (const auto& [hanzi, pinyin] : syllables) text += fmt::format("[{}|{}]", hanzi, pinyin);
    return text;
}

TEST(Syllables, AMarkBeforeAHanziBecomesASyllableOfItsOwn) {
    // A closing parenthesis ends an entry, so the first line gives "你(nǐ" and "，好(hǎo", and the
    // leading mark of the second becomes a syllable without pinyin. Text after the last
    // parenthesis is an entry too, even when empty, hence the closing "[|]". An ASCII comma or
    // full stop becomes the Chinese one. Of "啊，" or "。，" before a hanzi only the last mark
    // survives, while three dots stay with the hanzi.
    for (const auto& [line, syllables] : {
             std::pair{"你(nǐ)，好(hǎo", "[你|nǐ][，|][好|hǎo]"},
             {",好(hǎo", "[，|][好|hǎo]"},
             {"、一(yī)！二(èr)？三(sān", "[、|][一|yī][！|][二|èr][？|][三|sān]"},
             {"好(hǎo)。", "[好|hǎo][。|][|]"},
             {"好(hǎo).", "[好|hǎo][。|][|]"},
             {"好(hǎo)", "[好|hǎo][|]"},
             {"啊，好(hǎo", "[，|][好|hǎo]"},
             {"。，好(hǎo", "[，|][好|hǎo]"},
             {"...好(hǎo", "[...好|hǎo]"},
             {"(hǎo", "[|]"},
             {"好(hǎo(hào", "[好|hǎo]"},
             {"OK", "[OK|]"},
         }) {
        EXPECT_EQ(described(lineSyllables(chineseEntries(line))), syllables) << line;
    }
    // A word, unlike a line, gets neither a block for its closing mark nor an empty syllable at
    // the end.
    EXPECT_EQ(described(wordSyllables("苹(píng)果(guǒ)。")), "[苹|píng][果|guǒ]");
    EXPECT_EQ(described(wordSyllables("")), "");
}

TEST(SyllableBlockRow, ARowIsSpacedAndCentredAgainstItsAnchor) {
    Course course;
    Stage& stage = course.rig.stage;
    Clip& holder = stage.root().add(std::make_unique<Clip>(stage));
    TextField anchor(stage, {.text = "", .width = 600});
    anchor.setX(50);
    const double block = stage.make("chi_block_cls")->width();
    // Neighbouring blocks overlap by 34, so each block after the first adds its width less 34.
    // Three blocks are needed for two items, because the comma takes one of its own.
    const double row = block + 2 * (block - 34);
    // Far wider than the row, so that neither a break nor shrinking affects the positions.
    const RowRoom wide{-1000, 2000};

    const std::vector<std::string> line{"你(nǐ", "，好(hǎo"};
    const struct {
        std::vector<std::string> items;
        CaptionRowMode mode;
        int blocks;
        // The row is centred on the anchor, which starts at 50 and is 600 wide. Video adds a
        // block's width and 10; speaking along adds half of 200. Without items, video stays at the
        // anchor's 50, while speaking along still centres a row of no width: 50 + (600 + 200) / 2
        // = 450.
        double x;
    } cases[] = {
        {line, CaptionRowMode::video, 3, 50 + (600 - row) / 2 + block + 10},
        {line, CaptionRowMode::speakAlong, 3, 50 + (600 - row + 200) / 2},
        {{}, CaptionRowMode::video, 0, 50},
        {{}, CaptionRowMode::speakAlong, 0, 450},
    };
    for (const auto& [items, mode, blocks, x] : cases) {
        stage.handle([&, &items = items, mode = mode] {
            FchangeChiText(items, holder, anchor, mode, wide);
        });
        EXPECT_EQ(holder.numChildren(), blocks);
        EXPECT_DOUBLE_EQ(holder.x(), x);
    }

    const auto blocks = layOutBlocks(holder, lineSyllables(chineseEntries("好(hǎo)。")));
    const TextField& hanzi = blocks.at(0)->text("chi_txt");
    const TextField& stop = blocks.at(1)->text("chi_txt");
    EXPECT_EQ(blocks[0]->text("chi_eng_txt").text(), "hǎo");
    // The full stop sits lower and further right within its block than a hanzi does, and has a
    // size of its own.
    EXPECT_EQ(stop.position(), (Point{hanzi.x() + 16, hanzi.y() + 32}));
    EXPECT_EQ(stop.look().size, 41);
}

TEST(SyllableBlockRow, ARowBreaksEvenlyAndAfterAMarkNearTheMiddleButNeverBeforeOne) {
    const auto marksAt = [](std::set<std::size_t> marks) {
        return [marks](std::size_t i) { return marks.contains(i); };
    };
    // The result is the number of syllables in the first row, while marks are given by index from
    // 0. An odd count puts the extra syllable in the first row: 7 gives 4 and 3.
    EXPECT_EQ(rowBreak(10, marksAt({})), 5);
    EXPECT_EQ(rowBreak(7, marksAt({})), 4);
    // "，" after the fourth syllable ends the first row.
    EXPECT_EQ(rowBreak(10, marksAt({3})), 4);
    // A break at the middle, 5, would start the second row with the mark at index 5. One more
    // syllable goes into the first row, which then ends with that mark.
    EXPECT_EQ(rowBreak(10, marksAt({5})), 6);
    // One too far from the middle does not.
    EXPECT_EQ(rowBreak(40, marksAt({5})), 20);
}

/// A line of `count` syllables, with a mark in the places given.
std::vector<Syllable> syllables(std::size_t count, std::set<std::size_t> marks = {}) {
    std::vector<Syllable> line;
    for (std::size_t i = 0; i < count; ++i) {
        line.push_back(marks.contains(i) ? Syllable{"，", ""} : Syllable{"好", "hǎo"});
    }
    // The empty syllable with which a line ends when nothing follows its last parenthesis. Blocks
    // therefore number one more than count, and the checks below look only at the first `shown` of
    // them.
    line.push_back({"", ""});
    return line;
}

TEST(SyllableBlockRow, ALongRowBreaksInTwoBeforeItShrinksMuchAndStaysInItsRoom) {
    Course course;
    Stage& stage = course.rig.stage;
    Clip& holder = stage.root().add(std::make_unique<Clip>(stage));
    holder.setPosition({40, 700});
    const RowRoom room{.left = 40, .right = 1240};
    const struct {
        std::size_t shown;
        std::set<std::size_t> marks;
        std::size_t rows;
        /// In the first row, and how far their scale is below 1.
        std::size_t first;
        // Whether the scale comes out below 1. Rows may break and shrink as well: 40 syllables
        // with a mark at index 18 give a first row of 19, and still have to shrink.
        bool shrinks;
    } cases[] = {
        {10, {}, 1, 10, false},
        // A little less than full size reads better than two short rows.
        {18, {}, 1, 18, true},
        {22, {}, 2, 11, false},
        {40, {18}, 2, 19, true},
        {60, {}, 2, 30, true},
    };
    for (const auto& [shown, marks, rows, first, shrinks] : cases) {
        SCOPED_TRACE(shown);
        const auto blocks = layOutBlocks(holder, syllables(shown, marks));
        const RowFit fit = fitRow(holder, blocks, room);
        EXPECT_EQ(fit.rows, rows);
        EXPECT_EQ(fit.shrink < 1, shrinks);
        // Blocks at the same height as the first one form the first row, so counting them gives
        // its length.
        EXPECT_EQ(std::ranges::count(std::span(blocks).first(shown), blocks.front()->y(), &Node::y),
                  first);
        for (const Clip* block : std::span(blocks).first(shown)) {
            const Rect box = block->stageBounds();
            EXPECT_GE(box.x, room.left - 0.01);
            EXPECT_LE(box.right(), room.right + 0.01);
            // The rows rise from where the one row stood.
            EXPECT_LE(box.bottom(), 780.01);
        }
        // Two rows at scale s stand 2s block heights tall, and one row at full size stands 1, so
        // the rise is the difference. At full size that is one whole block height; at a scale of
        // 0.75 it is half of one.
        const double height = blocks.front()->height();
        EXPECT_NEAR(riseOf(holder), fit.rows == 1 ? 0 : height * (2 * fit.shrink - 1), 4);
    }

    // A row that fits is left as it was laid. In a low room two rows shrink more, and are taken
    // only if they still come out clearly bigger than one.
    const auto blocks = layOutBlocks(holder, syllables(10));
    EXPECT_EQ(fitRow(holder, blocks, room).shrink, 1);
    // Blocks stand one width less the overlap of 34 apart, so the fourth starts at three such
    // steps.
    EXPECT_EQ(blocks[3]->position(), (Point{3 * (blocks[3]->width() - 34), 0}));
    const RowRoom low{.left = 40, .right = 1240, .height = 120};
    const auto tall = layOutBlocks(holder, syllables(30));
    EXPECT_EQ(fitRow(holder, tall, low).rows, 2);
    // With 30 syllables the two rows are shrunk until they just fill the height of 120.
    EXPECT_NEAR(holder.stageBounds().height, 120, 0.01);
    // 22 syllables took two rows at full size in the higher room above. Here two rows would gain
    // too little over one, so the row stays whole.
    const auto shorter = layOutBlocks(holder, syllables(22));
    EXPECT_EQ(fitRow(holder, shorter, low).rows, 1);
}

}  // namespace
}  // namespace vovo
