// Walks the built content as the steps do: from each data file to the files that it leads to.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QProcess>
#include <pugixml.hpp>
#include <set>

#include "SampleSources.h"
#include "sample/source/Element.h"
#include "sample/source/Phrase.h"
#include "sample/tree/ContentFolder.h"
#include "support/TempFolder.h"

namespace vovo::sample {
namespace {

namespace fs = std::filesystem;
using fmt::format;

const fs::path content = VOVO_CONTENT_DIR;
const std::string root = "contents_TOTAL/contents_BtoC_T";
const std::string streamRoot = root + "_st";
const std::string iosRoot = "contents_IOS/contents_BtoC_T_st";
constexpr const char* codes[] = {"eng", "kor", "chi", "vie"};

void expectFile(const std::string& path) {
    EXPECT_TRUE(fs::is_regular_file(content / path)) << path;
}

void expectSounds(const std::string& folder, const std::string& name) {
    for (const char* language : codes) expectFile(format("{}/{}/{}.mp3", folder, language, name));
}

void expectLesson(const std::string& folder, const std::string& name,
                  const std::vector<std::string>& videos) {
    expectFile(format("{}/{}/{}.movie", root, folder, name));
    expectFile(format("{}/{}/{}_IOS.movie", iosRoot, folder, name));
    if (!videos.empty()) expectFile(format("{}/{}/{}_st.movie", streamRoot, folder, name));
    for (const auto& video : videos) expectFile(format("{}/{}/{}.flv", streamRoot, folder, video));
}

// The English texts that an XPath finds, once the other languages are seen to have as many.
std::vector<std::string> listOf(const std::string& file, const std::string& family,
                                const char* english) {
    pugi::xml_document data;
    EXPECT_TRUE(data.load_file((content / file).c_str())) << file;
    const auto select = [&](const char* list) {
        return data.select_nodes(format("/*/{}/{}", family, list).c_str());
    };
    std::vector<std::string> texts;
    for (const auto& item : select(english)) texts.emplace_back(item.node().child_value());
    EXPECT_FALSE(texts.empty()) << file << " " << family;
    for (const char* list : {"kor", "chi", "vie"})
        EXPECT_EQ(select(list).size(), texts.size()) << file << " " << family;
    return texts;
}

struct Half {
    int level;
    int month;
    int firstWeek;

    std::string folder() const {
        return format("Level_{0}/Month_{1}/{1}-{2}{3}", level, month, firstWeek, firstWeek + 1);
    }
};

std::vector<Half> halvesOf(std::initializer_list<int> levels) {
    std::vector<Half> all;
    for (const int level : levels) {
        for (int month = 1; month <= 12; ++month)
            all.insert(all.end(), {{level, month, 1}, {level, month, 3}});
    }
    return all;
}

TEST(ContentTree, EveryWeekOfLevelOneIsWhole) {
    for (const Half& half : halvesOf({1})) {
        const std::string data = format("{}/{}/data.xml", root, half.folder());
        for (const std::string& word : listOf(data, "words", "word")) {
            expectFile(format("{}/Level_1/word_swf/{}.movie", root, word));
            expectSounds(root + "/words/mp3", capitalized(word));
        }
        EXPECT_EQ(listOf(data, "Song", "eng").size(), listOf(data, "Song_chant", "eng").size());
        listOf(data, "Word_Chant", "eng");
        const std::string song = format("Level_1/Month_{}/song", half.month);
        expectLesson(song, "story_song", {"story_song"});
        expectLesson(song, "story_chant", {"story_chant_new"});
        expectLesson(song, "sing_and_dance", {"sing_and_dance_new"});
        expectFile(format("{}/{}/story_song_st.movie", root, song));
        expectFile(format("{}/{}/story_song.flv", root, song));
        expectLesson(half.folder() + "/04_Word_Chant", "word_chant", {});
        expectLesson(half.folder() + "/04_Word_Chant", "word_dance", {"word_dance_new"});
    }
    listOf(root + "/Level_1/good_bye_song/data.xml", "good_bye_song", "eng");
    expectLesson("Level_1/good_bye_song", "good_bye_song", {});
}

TEST(ContentTree, EveryWeekOfTheStoryLevelsIsWhole) {
    for (const Half& half : halvesOf({2, 3, 4, 5, 6})) {
        const std::string folder = root + "/" + half.folder();
        const std::string data = folder + "/data.xml";
        for (const std::string& word : listOf(data, "words", "word")) {
            expectFile(format("{}/02_Theme_Words/jpg/{}.jpg", folder, word));
            expectSounds(root + "/words/mp3", capitalized(word));
        }
        for (auto n = listOf(data, "pattern/sentence", "text").size(); n > 0; --n) {
            expectFile(format("{}/03_Pattern_Practice/jpg/{}.jpg", folder, n));
            expectSounds(folder + "/03_Pattern_Practice/mp3", std::to_string(n));
        }
        for (auto n = listOf(data, "conversation/section", "text").size(); n > 0; --n) {
            expectSounds(folder + "/08_Conversation/mp3", std::to_string(n));
        }
        pugi::xml_document document;
        document.load_file((content / data).c_str());
        expectFile(format("{}/etc/conversation/bg/{}.jpg", root,
                          document.select_node("//bgNum").node().child_value()));
        for (const int story : {0, 1}) {
            listOf(data, format("Musical_Story[{}]", story + 1), "eng");
            const std::string name =
                format("Musical_Story_{}_{}", half.month, half.firstWeek + story);
            expectLesson(format("{}/04_Musical_Story_{}", half.folder(), half.firstWeek + story),
                         name, {name});
        }
    }
}

TEST(ContentTree, EveryElementaryWeekIsWhole) {
    for (const std::string elementary :
         {"contents_TOTAL/contents_BtoC_Ele_T", "contents_TOTAL/contents_BtoC_Ele_ACA"}) {
        for (const Half& half : halvesOf({1, 2, 3})) {
            const std::string folder = elementary + "/" + half.folder();
            const std::string data = folder + "/data.xml";
            for (const int group : {1, 2}) {
                const int week = half.firstWeek + group - 1;
                const auto words = listOf(data, format("words[{}]", group), "word");
                EXPECT_GE(words.size(), 10U);
                for (std::size_t i = 0; i < words.size(); ++i) {
                    expectFile(format("{}/01_Word_{}/jpg/{}.jpg", folder, week, words[i]));
                    expectSounds(elementary + "/words/mp3", capitalized(words[i]));
                    EXPECT_TRUE(fs::equivalent(
                        content / format("{}/01_Word_{}/mp3/chi/{}.mp3", folder, week, i + 1),
                        content /
                            format("{}/words/mp3/chi/{}.mp3", elementary, capitalized(words[i]))));
                }
                const auto sentences = listOf(data, format("patterns[{}]", group), "eng").size();
                EXPECT_EQ(listOf(data, format("dictation[{}]", group), "eng[@num]").size(),
                          sentences);
                EXPECT_EQ(listOf(data, format("dictation[{}]", group), "chi_exam").size(),
                          sentences);
                EXPECT_EQ(listOf(data, format("unscramble[{}]", group), "eng[@num]").size(),
                          sentences);
                for (auto n = sentences; n > 0; --n) {
                    const std::string patterns = format("{}/02_Patterns_{}", folder, week);
                    expectFile(format("{}/jpg/{}-{}.jpg", patterns,
                                      half.month % 2 == 1 ? week : week + 4, n));
                    expectSounds(patterns + "/mp3", std::to_string(n));
                }
            }
        }
        for (const int guide : {1, 2, 3})
            expectFile(format("{}/guide/step_{}.jpg", elementary, guide));
    }
}

TEST(ContentTree, TheCollectionHasItsSongsAndThumbnails) {
    const auto expectThumbnails = [](const char* list, int level, int month, const char* names) {
        for (const std::string& name : split(names)) {
            expectFile(format("{}/storage_thumnail/{}/Level_{}/{}/{}.png", root, list, level, month,
                              name));
        }
    };
    for (int month = 1; month <= 12; ++month) {
        expectThumbnails("song", 1, month, "song chant word_1 word_2");
        expectThumbnails("dance", 1, month, "chant word_1 word_2 sing");
    }
    for (int level = 2; level <= 6; ++level) {
        for (const std::string& months : split("3_4_5 6_7_8 9_10_11 12_1_2")) {
            for (const char* list : {"song", "dance"})
                expectThumbnails(list, level, std::stoi(months), "1 2 3");
            const std::string folder = format("Level_{}/Month_{}_Song", level, months);
            for (const std::string& song : split("Musical_Song Story_Song Sing_And_Dance")) {
                listOf(format("{}/{}/Month_{}_Song.xml", root, folder, months), song, "eng");
                expectLesson(folder, song, {song + "_ani", song + "_dance_new"});
            }
        }
    }
}

TEST(ContentTree, EveryPhonicsUnitHasItsMovieAndWords) {
    const std::string pack = "contents_Vovo/contents_BtoC/phonics";
    expectFile(pack + "/Level2/check.png");
    for (const Half& half : halvesOf({2, 3, 4, 5})) {
        for (const std::string& folder : {pack, root + "/phonics"}) {
            expectFile(format("{}/Level{}/Phonics_{}_{}{}.movie", folder, half.level, half.month,
                              half.firstWeek, half.firstWeek + 1));
        }
    }
    for (const std::string& word :
         split(readFile(sampleSources().art / "data/phonics_words.txt"), ",\n")) {
        expectFile(format("{}/words/jpg/{}.jpg", root, word));
        for (const std::string& name : {word, capitalized(word)})
            expectFile(format("{}/words/mp3/eng/{}.mp3", root, name));
    }
}

TEST(ContentTree, AnyThreeMonthsRunningDiffer) {
    for (int month = 0; month < 12; ++month) {
        std::set<std::string> firstWords;
        for (int i = 0; i < 3; ++i) {
            const Half half{2, (month + i) % 12 + 1, 1};
            firstWords.insert(
                listOf(format("{}/{}/data.xml", root, half.folder()), "words", "word").at(0));
        }
        EXPECT_EQ(firstWords.size(), 3U) << month;
    }
}

std::vector<std::string> probe(const fs::path& file, const char* options) {
    QProcess ffprobe;
    ffprobe.start("ffprobe", QString(options).split(' ') << "-v"
                                                         << "warning"
                                                         << "-of"
                                                         << "csv=p=0" << file.c_str());
    EXPECT_TRUE(ffprobe.waitForFinished(-1));
    EXPECT_EQ(ffprobe.readAllStandardError().toStdString(), "") << file;
    return split(ffprobe.readAllStandardOutput().toStdString(), "\n");
}

TEST(ContentTree, FfprobeAcceptsTheMedia) {
    const fs::path video =
        content / streamRoot / "Level_2/Month_3/3-12/04_Musical_Story_1/Musical_Story_3_1.flv";
    EXPECT_THAT(probe(video, "-show_entries stream=codec_name,width,height,start_time"),
                testing::ElementsAre("h264,1280,720,0.000000", "mp3,0.000000"));
    auto keyFrames = probe(video, "-select_streams v -show_entries packet=pts_time,flags");
    std::erase_if(keyFrames, [](const std::string& packet) { return !packet.ends_with("K_"); });
    EXPECT_THAT(keyFrames.at(1), testing::StartsWith("5.000"));

    for (const char* sound : {"etc/mp3/BGM.mp3", "words/mp3/vie/Apple.mp3"}) {
        EXPECT_THAT(probe(content / root / sound, "-show_entries stream=codec_name"),
                    testing::ElementsAre("mp3"));
    }
}

TEST(ContentFolder, ReplacesOldContentOnlyWhenPublishedAndCanBeMoved) {
    const TempFolder temp;
    temp.write("bin/program", "stays");
    temp.write("bin/contents_A/stale.txt", "old");
    ContentFolder(temp.path / "bin").write("contents_A/abandoned.txt", "half");
    EXPECT_EQ(readFile(temp.path / "bin/contents_A/stale.txt"), "old");
    {
        const ContentFolder folder(temp.path / "bin");
        folder.write("contents_B/real.txt", "new");
        folder.link("contents_A/deep/link.txt", "contents_B/real.txt");
        folder.publish();
    }
    fs::rename(temp.path / "bin", temp.path / "moved");

    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(temp.path / "moved")) {
        entries.push_back(entry.path().filename());
    }
    EXPECT_THAT(entries, testing::UnorderedElementsAre("program", "contents_A", "deep", "link.txt",
                                                       "contents_B", "real.txt"));
    EXPECT_EQ(readFile(temp.path / "moved/contents_A/deep/link.txt"), "new");
}

}  // namespace
}  // namespace vovo::sample
