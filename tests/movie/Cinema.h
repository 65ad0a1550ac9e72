// A bare stage on the virtual clock, with the sample course's movies at hand.
#pragma once

#include "movie/MovieLoader.h"
#include "rig/Rig.h"
#include "support/Expect.h"

namespace vovo {

class Cinema : public testing::Test {
protected:
    /// `path` is below the sample's media folder, and without the extension.
    MovieFile sample(const std::string& path) {
        const auto file = readFile(media + path + ".movie");
        return checked(file ? MovieFile::open(*file, publicKey) : file.failure());
    }

    /// Throws, so that a test does not go on without its movie.
    static MovieFile checked(Result<MovieFile> movie) {
        if (!movie) throw std::runtime_error(movie.reason());
        return std::move(*movie);
    }

    /// The files of a movie whose root is the symbol "main".
    static FileSet draft(const std::string& kind, const std::string& symbols,
                         const std::string& table = "") {
        return {{"movie.xml", "<movie kind='" + kind + "' root='main'>\n" + table + "</movie>"},
                {"main.xml", "<symbols>" + symbols + "</symbols>"}};
    }

    /// The root of a lesson movie of 60 frames, around its holders.
    static std::string lessonAround(const std::string& holders) {
        return "<symbol name='main' frames='60'>" + holders + captionClips + "</symbol>";
    }

    static constexpr const char* captionClips = R"(
        <clip name='caption_mc' length='60'><clip name='text_mc'><text name='txt'/></clip></clip>
        <clip name='caption_mc_kor' length='60'><text name='kor_txt'/></clip>
        <clip name='caption_mc_vie' length='60'><text name='vie_txt'/></clip>
        <clip name='caption_mc_chi' length='60'>
            <text name='kor_txt'/><clip name='chi_loader_mc'/>
        </clip>
        <clip name='lan_btn_mc'/>)";

    /// How many times `node` has dispatched `event` from now on.
    const int& count(Node& node, std::string_view event) {
        int& times = counts.emplace_back();
        wiring += node.on(event, [&times] { ++times; });
        return times;
    }

    const std::string media = VOVO_CONTENT_DIR "/contents_media/";
    const std::string publicKey = *readFile(VOVO_KEY ".pub");
    Rig rig{*Library::read({}), {}};
    Clip& screen = rig.stage.root();
    std::deque<int> counts;
    Handles wiring;
};

}  // namespace vovo
