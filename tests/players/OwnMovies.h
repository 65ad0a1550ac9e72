// Small lesson movies of our own, signed as the sample course is, for the content server to send
// in place of the real ones.
#pragma once

#include <fmt/core.h>

#include "movie/Archive.h"
#include "movie/Signature.h"
#include "platform/Files.h"

namespace vovo {

inline Bytes signedMovie(const FileSet& files) {
    return *sign(*zipFiles(files), *readFile(VOVO_KEY ".key"));
}

/// What a speak-along lesson of 60 frames must hold, all at the origin, with `authored` left in
/// each of its caption texts, as a movie made elsewhere may have it.
inline std::string speakAlongParts(const std::string& authored = "") {
    return fmt::format(R"(
        <clip name='movie_mc' length='60'/>
        <clip name='caption_mc' length='60'>
            <clip name='text_mc'><text name='txt'>{0}</text></clip>
        </clip>
        <clip name='caption_mc_kor' length='60'><text name='kor_txt'>{0}</text></clip>
        <clip name='caption_mc_vie' length='60'>
            <text name='vie_txt'>{0}</text><text name='kor_txt'>{0}</text>
        </clip>
        <clip name='caption_mc_chi' length='60'>
            <text name='kor_txt' w='1000' h='80'>{0}</text><clip name='chi_loader_mc'/>
        </clip>
        <clip name='lan_btn_mc'/>
        <clip name='speak_set_mc'><clip name='mc' length='10'>
            <clip name='speak_box_mc'><rect w='800' h='100'/></clip>
            <text name='down_txt' w='800' h='100'/><text name='up_txt' w='800' h='100'/>
        </clip></clip>
        <clip name='star_mc' length='20'/> <clip name='star_effect_mc' length='30'/>
        <clip name='star_e_mc' length='30'/>
        <clip name='start_txt_move_mc'><clip name='mc'><text name='star_txt'/></clip></clip>)",
                       authored);
}

/// A speak-along lesson of two sentences, from frame 10 to 20 and from 30 to 40; the second has
/// no word cues. `timeline` comes first in its root: scenes, say.
inline Bytes speakAlongLesson(const std::string& timeline = "", const std::string& authored = "") {
    const std::string frames = timeline.empty() ? " frames='60'" : "";
    return signedMovie({
        {"movie.xml",
         "<movie kind='speakAlong' root='main'>"
         "<sentence first='10' last='20' words='11 15'/>"
         "<sentence first='30' last='40'/></movie>"},
        {"main.xml", "<symbols><symbol name='main'" + frames + ">" + timeline +
                         speakAlongParts(authored) + "</symbol></symbols>"},
    });
}

/// A lesson movie of the older form: a track of 600 frames for each language, which draws its
/// captions itself.
inline Bytes olderFormLesson() {
    std::string tracks;
    for (const char* track : {"eng_mc", "kor_mc", "chi_mc", "vie_mc"}) {
        tracks += fmt::format(R"(
            <clip name='{0}' length='600'>
                <rect y='80' w='1280' h='720' fill='grass'/>
                <text y='700' w='1280' h='80' align='center' size='40' color='white'>{0}</text>
                <rect y='650' w='100' h='100' fill='sun'>
                    <key frame='1' x='0'/><key frame='600' x='1180'/>
                </rect>
            </clip>)",
                              track);
    }
    return signedMovie({{"movie.xml", "<movie kind='lesson' root='main'/>"},
                        {"main.xml", "<symbols><symbol name='main' frames='3'>" + tracks +
                                         "</symbol></symbols>"}});
}

}  // namespace vovo
