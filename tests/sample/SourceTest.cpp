#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "SampleSources.h"
#include "sample/source/CourseReader.h"
#include "sample/source/Element.h"
#include "support/TempFolder.h"

namespace vovo::sample {
namespace {

namespace fs = std::filesystem;
using enum Language;

TEST(Phrase, TakesTheFormOfEachReader) {
    const Phrase phrase{{"I / like | (green) / pears.", "", "不，/我/要|(绿)梨。", ""},
                        {"bù", "wǒ", "yào", "lǜ", "li"}};
    EXPECT_EQ(phrase.plain(eng), "I like green pears.");
    EXPECT_EQ(phrase.plain(eng, "#"), "I like#green pears.");
    EXPECT_EQ(phrase.inPieces(eng), "I/like/green/pears.");
    EXPECT_EQ(phrase.withGap(eng), "I like (green) pears.");
    EXPECT_EQ(phrase.answer(eng), "green");

    EXPECT_EQ(phrase.plain(chi, "#"), "不(bù)，我(wǒ)要(yào)绿(lǜ)梨(li)。");
    EXPECT_EQ(phrase.inPieces(chi), "不(bù)，/我(wǒ)/要(yào)/绿(lǜ)梨(li)。");
    EXPECT_EQ(phrase.withGap(chi), "不(bù)，我(wǒ)要(yào)[绿(lǜ)]梨(li)。");
    EXPECT_EQ(phrase.answer(chi), "绿(lǜ)");
    EXPECT_EQ(phrase.spoken(chi), "bu4, wo3 yao4 lv4 li5,");
}

TEST(Sources, AMistakeIsNamedWithItsFileAndLine) {
    constexpr const char* fruit = "sample/themes/fruit.xml";
    const struct {
        const char* file;
        const char* right;
        const char* wrong;
        const char* reason;
    } mistakes[] = {
        {fruit, R"( kor="바나나")", "", R"(<word> has no "kor")"},
        {fruit, "xiāng jiāo", "xiāng", "2 hanzi, but 1 syllables"},
        {fruit, R"(eng="pear" kor="배")", R"(eng="quince" kor="배")", R"(no picture "quince")"},
        {fruit, R"(on="hungry")", R"(on="thirsty")", R"(no word "thirsty")"},
        {fruit, R"(does="think")", R"(does="drive")", R"(unknown does="drive")"},
        {fruit, R"(size="260")", R"(sise="260")", R"(takes no "sise")"},
        {fruit, R"(x="450")", R"(x="left")", "not a number"},
        {fruit, "(apples)?", "apples?", "one answer in brackets"},
        {fruit, R"(eng="Apples falling on)", R"(eng="Apples falling down on)",
         "6 words, but notes for 5"},
        {fruit, "</dialogue>", "</dialog>", "mismatch"},
        {"art/data/phonics_words.txt", "koala", "kumquat", R"(no picture "kumquat")"},
    };

    const TempFolder copy;
    fs::copy(sampleSources().sample, copy.path / "sample", fs::copy_options::recursive);
    fs::copy(sampleSources().art, copy.path / "art", fs::copy_options::recursive);
    const Folders folders{copy.path / "sample", copy.path / "art", sampleSources().pictureSet};
    for (const auto& [file, right, wrong, reason] : mistakes) {
        const std::string sound = readFile(copy.path / file);
        const std::size_t at = sound.find(right);
        ASSERT_NE(at, std::string::npos) << right;
        copy.write(file, std::string(sound).replace(at, std::strlen(right), wrong));
        const auto line = 1 + std::ranges::count(sound.substr(0, at), '\n');
        EXPECT_THAT([&] { readCourse(folders); },
                    testing::ThrowsMessage<SourceError>(
                        testing::AllOf(testing::HasSubstr(fmt::format("{}:{}: ", file, line)),
                                       testing::HasSubstr(reason))));
        copy.write(file, sound);
    }
}

}  // namespace
}  // namespace vovo::sample
