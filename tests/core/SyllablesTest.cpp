#include <fmt/format.h>

#include "core/SyllableBlockRow.h"
#include "course/Course.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

std::string described(const std::vector<Syllable>& syllables) {
    std::string text;
    for (const auto& [hanzi, pinyin] : syllables) text += fmt::format("[{}|{}]", hanzi, pinyin);
    return text;
}

TEST(Syllables, AMarkBeforeAHanziBecomesASyllableOfItsOwn) {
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
    const double row = block + 2 * (block - 34);

    const std::vector<std::string> line{"你(nǐ", "，好(hǎo"};
    const struct {
        std::vector<std::string> items;
        CaptionRowMode mode;
        int blocks;
        double x;
    } cases[] = {
        {line, CaptionRowMode::video, 3, 50 + (600 - row) / 2 + block + 10},
        {line, CaptionRowMode::speakAlong, 3, 50 + (600 - row + 200) / 2},
        {{}, CaptionRowMode::video, 0, 50},
        {{}, CaptionRowMode::speakAlong, 0, 450},
    };
    for (const auto& [items, mode, blocks, x] : cases) {
        stage.handle(
            [&, &items = items, mode = mode] { FchangeChiText(items, holder, anchor, mode); });
        EXPECT_EQ(holder.numChildren(), blocks);
        EXPECT_DOUBLE_EQ(holder.x(), x);
    }

    const auto blocks = layOutBlocks(holder, lineSyllables(chineseEntries("好(hǎo)。")));
    const TextField& hanzi = blocks.at(0)->text("chi_txt");
    const TextField& stop = blocks.at(1)->text("chi_txt");
    EXPECT_EQ(blocks[0]->text("chi_eng_txt").text(), "hǎo");
    EXPECT_EQ(stop.position(), (Point{hanzi.x() + 16, hanzi.y() + 32}));
    EXPECT_EQ(stop.look().size, 41);
}

}  // namespace
}  // namespace vovo
