/*
 * Checks the path of lesson data from file to screen text: XML is read into items with parallel
 * languages, a loader fetches the files of a month or a review one after another, and holders keep
 * them for the passes that read them. The reading tests parse XML written in place. The loader
 * tests use a fixture whose transport answers every request with the name of the requested folder,
 * so a holder's word tells which file filled it. The last test concerns the paths themselves.
 */
#include "core/ContentPaths.h"
#include "course/Course.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Each item as "eng|kor|chi|vie".
std::vector<std::string> texts(const std::vector<LessonItem>& items) {
    std::vector<std::string> found;
    found.reserve(items.size());
    for (const auto& [text, n, num] : items) {
        found.push_back(text.eng + "|" + text.kor + "|" + text.chi + "|" + text.vie);
    }
    return found;
}

TEST(WeekData, ItemsAreTheParallelEntriesOfAFamily) {
    // The families name their English entries differently: word, text in a sentence, or eng. The
    // first words element mixes the order of its languages, so entries have to be matched by their
    // place within a language.
    const XmlElement file = *parseXml(R"(<any>
        <words><word n="A1"> a </word><word>b</word><kor>가</kor><chi>甲</chi><vie>á</vie>
               <kor n="K2">나</kor><chi>乙</chi><vie>bê</vie></words>
        <pattern><sentence><text>Hi.</text><kor>안녕</kor><chi>嗨</chi><cuePoint>1/2</cuePoint></sentence>
                 <sentence><text>Bye.</text><kor>잘 가</kor><chi>拜</chi></sentence></pattern>
        <words><word>c</word><kor>다</kor><chi>丙</chi><vie>xê</vie></words>
        <dictation><eng num="7">(I) go.</eng><eng_exam>I/We</eng_exam><kor>가</kor><chi>去</chi></dictation>
    </any>)");
    const struct {
        std::string family;
        // Which element of the family to read, from 0. No value joins all of them in file order,
        // and an index past the end gives no items.
        std::optional<int> index;
        std::vector<std::string> items;
    } cases[] = {
        {"words", 0, {"a|가|甲|á", "b|나|乙|bê"}},
        {"words", 1, {"c|다|丙|xê"}},
        {"words", 2, {}},
        {"words", std::nullopt, {"a|가|甲|á", "b|나|乙|bê", "c|다|丙|xê"}},
        {"pattern", std::nullopt, {"Hi.|안녕|嗨|", "Bye.|잘 가|拜|"}},
        {"dictation", 0, {"(I) go.|가|去|"}},
        {"Song", std::nullopt, {}},
    };
    const auto complaints = diagnosticsOf([&] {
        for (const auto& [family, index, items] : cases) {
            EXPECT_EQ(texts(readItems(file, family, index)), items) << family;
        }
    });
    // pattern and dictation have no Vietnamese at all, and that is not reported; the texts are
    // just empty.
    EXPECT_THAT(complaints, ElementsAre());
    const auto words = readItems(file, "words");
    // The attribute n is kept for each language by itself, and a missing one is no value rather
    // than an empty text.
    EXPECT_EQ(words[0].n.eng, "A1");
    EXPECT_EQ(words[1].n.eng, std::nullopt);
    EXPECT_EQ(words[1].n.kor, "K2");
    EXPECT_EQ(readItems(file, "dictation")[0].num, "7");
}

TEST(WeekData, UnevenListsFollowTheCountedOneAndAreReported) {
    const XmlElement file = *parseXml(
        "<d><Song><eng>a</eng><eng>b</eng><kor>가</kor><chi>甲</chi><chi>乙</chi></Song></d>");
    // English is counted unless another language is named, so there are two items. The missing
    // second Korean text is left empty and reported, while the wholly absent Vietnamese is not.
    const auto complaints = diagnosticsOf(
        [&] { EXPECT_THAT(texts(readItems(file, "Song")), ElementsAre("a|가|甲|", "b||乙|")); });
    EXPECT_THAT(complaints, ElementsAre(testing::HasSubstr("1 kor entries for 2 items")));
    // Counted by its single Korean entry, the same element gives one item, and the second English
    // and Chinese texts are left out.
    EXPECT_THAT(texts(readItems(file, "Song", 0, Language::kor)), ElementsAre("a|가|甲|"));
}

/// A loader of its own beside the application's, whose files each hold one word: their folder.
class WeekDataLoaderTest : public testing::Test {
protected:
    // The transport's fault hook serves as a file server here. The folder is the last but one part
    // of the address, so a request ending in "3-12/data.xml" is answered with the word "3-12".
    WeekDataLoaderTest() {
        course.rig.transport.chooseFault = [](const Request& request) {
            const auto folders = split(request.address, "/");
            const std::string& half = folders[folders.size() - 2];
            return Fault{.reply = "<d><words><word>" + half +
                                  "</word><kor>사과</kor><chi/></words></d>"};
        };
        // Both signals write to one text, which records how often they came and in which order.
        wiring += loader.monthLoaded.connect([this] { signals += "month "; });
        wiring += loader.allLoaded.connect([this] { signals += "all"; });
    }

    /// The files that were asked for, from their level's folder on.
    std::vector<std::string> load(Level level, int month, int minus = 0) {
        state.choiceLevel = level;
        state.juniorState = level.elementary;
        state.choiceMonth = month;
        state.review_month_minus = minus;
        // Derived from the fields above, so it has to be set after them and before the load
        // starts.
        state.total_state = isReviewMonth(state);
        signals.clear();
        // Without this the files of earlier loads in the same test would be returned again.
        course.forgetEvents();
        loader.FloadXmlStart();
        course.rig.settle();
        return course.tails("load", "data.xml", "/Level_");
    }

    static std::string wordOf(const XmlElement& holder) {
        const auto items = readItems(holder, "words");
        return items.empty() ? "" : items[0].text.eng;
    }

    // Members are built in this order and destroyed in reverse. state and data stand before the
    // loader that is built from them, and wiring stands last, so it goes before the text that its
    // handlers write to.
    Course course;
    SessionState state = course.state;
    WeekData data;
    WeekDataLoader loader{course.rig.stage.load, state, data};
    std::string signals;
    Handles wiring;
};

TEST_F(WeekDataLoaderTest, AStudyMonthLoadsItsTwoHalves) {
    EXPECT_THAT(load(Level{2}, 3),
                ElementsAre("2/Month_3/3-12/data.xml ok", "2/Month_3/3-34/data.xml ok"));
    // The words are joined without a space: "3-12", "3-34" and nothing, as a study month leaves
    // dataXml_A_1 empty.
    EXPECT_EQ(wordOf(data.dataXml_A) + wordOf(data.dataXml_B) + wordOf(data.dataXml_A_1),
              "3-123-34");
    EXPECT_EQ(signals, "month all");

    // June is a review month for the academy's kindergarten course, but this level is elementary,
    // so just its own two halves are loaded.
    state.orgMode = OrgMode::ACA;
    EXPECT_THAT(load(Level::step(7), 6),
                ElementsAre("2/Month_6/6-12/data.xml ok", "2/Month_6/6-34/data.xml ok"));
}

TEST_F(WeekDataLoaderTest, AReviewMonthFillsTheHoldersThatItsPassesRead) {
    state.orgMode = OrgMode::ACA;
    state.reviewChoice = ReviewChoice::ALL;
    // A study month goes first, so that the holders are not empty when the review is loaded.
    load(Level{3}, 3);
    for (const int minus : {0, 2}) {
        // Three reviewed months with two halves each. The minus shifts which months these are, not
        // how many.
        EXPECT_EQ(load(Level{3}, 2, minus).size(), 6U);
        for (int number = 1; number <= 6; ++number) {
            const ContentPass pass = ReviewMonthRule(state, ReviewRotation::sixPass, number);
            // The loader and the pass rule have to agree: the holder that a pass reads must
            // contain that pass's own month and half.
            EXPECT_EQ(wordOf(data.holder(pass)),
                      fmt::format("{}-{}", pass.nMonth, toString(pass.folderName)));
        }
    }
    EXPECT_EQ(signals, "month month month all");
    // Nothing of the March load may remain, since a leftover "3-12" would show in the joined text.
    EXPECT_EQ(wordOf(data.dataXml_A) + wordOf(data.dataXml_A_1) + wordOf(data.dataXml_B_3),
              "9-1211-34");
    std::string merged;
    for (const LessonItem& item : data.mergedItems(state, "words")) merged += item.text.eng + " ";
    // The merged items follow the order of the passes: month by month, the first half before the
    // second.
    EXPECT_EQ(merged, "9-12 9-34 10-12 10-34 11-12 11-34 ");
}

TEST_F(WeekDataLoaderTest, TheFirstBadFileEndsTheChain) {
    // A broken reply is the two characters "<d>"; no reply is a lost connection.
    const struct {
        const char* file;
        bool broken;
        // How many files are asked for until the chain ends: a bad first file keeps the second
        // from being requested.
        std::size_t requests;
        const char* signals;
    } cases[] = {
        {"3-12", false, 1, ""},
        {"3-12", true, 1, ""},
        {"3-34", false, 2, ""},
        {"3-34", true, 2, "month "},
    };
    // A lost second file gives no signal, whereas a broken one has arrived and still gives "month
    // ". Neither leads to "all".
    for (const auto& each : cases) {
        course.rig.transport.clearFaults();
        Fault fault;
        if (each.broken)
            fault.reply = "<d>";
        else
            fault.fail = true;
        course.rig.transport.inject(each.file, fault);
        EXPECT_EQ(load(Level{2}, 3).size(), each.requests);
        EXPECT_EQ(signals, each.signals);
        // The second half's holder stays empty in every case, whether its file was lost,
        // unreadable or not requested.
        EXPECT_EQ(wordOf(data.dataXml_B), "");
    }
}

TEST_F(WeekDataLoaderTest, ANewLoadDropsTheEarlierChain) {
    // The delay applies only to addresses with Month_3, so the first load is still waiting when
    // the second one starts.
    course.rig.transport.inject("Month_3", {.delay = 1s});
    load(Level{2}, 3);
    load(Level{2}, 4);
    // Long enough for the delayed reply to arrive if it were still wanted. Month 4 must stay in
    // the holders, with no further signal.
    course.rig.wait(3s);
    EXPECT_EQ(wordOf(data.dataXml_A) + wordOf(data.dataXml_B), "4-124-34");
    EXPECT_EQ(signals, "month all");
}

TEST_F(WeekDataLoaderTest, Utf8IsReadAsSuchInEveryDecodingMode) {
    // The loader's general text mode is set to the system's code page, and the lesson XML must
    // still come out as UTF-8 Korean, for both a plain level and an elementary step.
    course.rig.stage.load.textDecoding = TextDecoding::systemCodePage;
    for (const Level level : {Level{2}, Level::step(5)}) {
        load(level, 3);
        EXPECT_EQ(readItems(data.dataXml_A, "words").at(0).text.kor, "사과");
    }
}

TEST(ContentPaths, ANameFromADataFileCannotLeadOutOfItsRoot) {
    for (const std::string product : {"BtoC_device", "BtoC_online"}) {
        Course course({"productType=" + product});
        // The empty detour is the control that must load. The second leaves the root and returns
        // to the same folder, and is refused even so. The third does the like with backslashes,
        // which some systems treat as separators.
        for (const std::string detour : {"", "/../contents_BtoC_T", "/etc\\..\\."}) {
            std::optional<bool> loaded;
            const Handle load = course.rig.stage.load.bytes(
                contentRoot(course.state) + detour + "/etc/mp3/BGM.mp3",
                [&loaded](const Result<Bytes>& file) { loaded = bool(file); });
            course.rig.settle();
            // An optional without a value equals neither true nor false, so a load that never
            // reports its result fails here as well.
            EXPECT_EQ(loaded, detour.empty()) << product << detour;
        }
    }
}

}  // namespace
}  // namespace vovo
