// Which files a player asks for, and in which order, by its mode, the product and the system.
#include <fmt/core.h>

#include <map>

#include "steps/common/LessonMovieFallback.h"
#include "support/Expect.h"

namespace vovo {
namespace {

using enum LoadChainMode;

// The two things besides the mode that decide which files are asked for.
struct System {
    ProductType product;
    const char* os;
};

// The names in movies and video are keys into the tables of addresses in the test. An empty video
// means that the chain's video is not compared.
struct Case {
    LoadChainMode mode;
    System system;
    /// "stream", "full", "ios" or "plain" for each movie, in the order they are tried.
    std::vector<std::string> movies;
    /// Where its video lies, if it needs one.
    const char* video;
};

// The system is told by its name alone. iPad and iPadDevice differ in product as well, which shows
// whether the product or the system wins.
constexpr System windows{ProductType::BtoC_online, "Windows 10"};
constexpr System android{ProductType::BtoC_device, "Android 13"};
constexpr System device{ProductType::BtoB_device, "Android 9"};
constexpr System iPad{ProductType::BtoC_online, "iPad OS 16"};
constexpr System iPadDevice{ProductType::BtoB_device, "iPhone OS 15"};

// In DeviceFullMode the system goes before the product: iPadDevice gets "ios" although its product
// is the one that otherwise gets only "full". PlainRootMode does the reverse and treats an iPad
// like Windows, with only BtoB_device set apart. FullOnlyMode and StreamOnlyMode give the same
// answer for each system listed.
const Case cases[] = {
    {StreamFirstMode, windows, {"stream", "full"}, "stream"},
    {StreamFirstMode, android, {"stream", "full"}, "stream"},
    {StreamFirstMode, device, {"stream", "full"}, "stream"},
    {StreamFirstMode, iPad, {"ios"}, ""},
    {StreamFirstMode, iPadDevice, {"ios"}, ""},
    {DeviceFullMode, windows, {"stream", "full"}, "stream"},
    {DeviceFullMode, device, {"full"}, ""},
    {DeviceFullMode, iPad, {"ios"}, ""},
    {DeviceFullMode, iPadDevice, {"ios"}, ""},
    {FullOnlyMode, windows, {"full"}, ""},
    {FullOnlyMode, device, {"full"}, ""},
    {FullOnlyMode, iPad, {"full"}, ""},
    {FullOrIosMode, android, {"full"}, ""},
    {FullOrIosMode, device, {"full"}, ""},
    {FullOrIosMode, iPad, {"ios"}, ""},
    {StreamOnlyMode, windows, {"stream"}, "stream"},
    {StreamOnlyMode, device, {"stream"}, "stream"},
    {StreamOnlyMode, iPad, {"stream"}, "stream"},
    {PlainRootMode, windows, {"plain", "full"}, "plain"},
    {PlainRootMode, device, {"full"}, ""},
    {PlainRootMode, iPad, {"plain", "full"}, "plain"},
};

TEST(LoadChain, EachModeAsksForItsFilesByProductAndSystem) {
    const std::string root = "http://cdn/contents_TOTAL/contents_BtoC_T";
    const std::string folder = "/Level_2/Month_5/5-34/04_Musical_Story_3";
    // "stream" adds _st to both the root folder and the file name, "plain" to the file name only,
    // and "full" to neither. "ios" lies in a separate tree, whose folder also ends in _st, and its
    // file name ends in _IOS.
    const std::map<std::string, std::string> files{
        {"stream", root + "_st" + folder + "/Musical_Story_5_3_st"},
        {"full", root + folder + "/Musical_Story_5_3"},
        {"ios",
         "http://cdn/solution/contents_IOS/contents_BtoC_T_st" + folder + "/Musical_Story_5_3_IOS"},
        {"plain", root + folder + "/Musical_Story_5_3_st"},
    };
    // A video lies in the same folder as the movie of the same key, but its name never takes the
    // _st.
    const std::map<std::string, std::string> videos{
        {"stream", root + "_st" + folder + "/Musical_Story_5_3.flv"},
        {"plain", root + folder + "/Musical_Story_5_3.flv"},
    };
    for (const auto& [mode, system, movies, video] : cases) {
        SessionState state;
        // This address ends in a slash and the one passed to LessonMovieFallback does not, yet the
        // expected addresses have a single slash in either case.
        state.fileUrl = "http://cdn/";
        state.rootFolader = "contents_TOTAL/contents_BtoC_T";
        state.productType = system.product;
        state.nowOsName = system.os;
        const LoadChain chain = LessonMovieFallback(
            mode, {folder, "Musical_Story_5_3", "Musical_Story_5_3"}, state, "http://cdn");

        std::vector<std::string> expected;
        expected.reserve(movies.size());
        // A misspelt key makes at throw, so a mistake in the table cannot pass unnoticed as an
        // empty address.
        for (const std::string& movie : movies) expected.push_back(files.at(movie));
        const auto trace = fmt::format("mode {}, {} on {}", static_cast<int>(mode),
                                       toString(system.product), system.os);
        // Comparing whole vectors checks the order as well as the files, since a later movie is
        // tried only after an earlier one. For PlainRootMode on Windows, "plain" must come before
        // "full".
        EXPECT_EQ(chain.movies, expected) << trace;
        // A player fetches the video only for a movie that comes without it.
        if (*video) {
            EXPECT_EQ(chain.video, videos.at(video)) << trace;
        }
    }
}

}  // namespace
}  // namespace vovo
