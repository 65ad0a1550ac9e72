// The four caption clips of a lesson movie, and the lines that they show.
#pragma once

#include "movie/Language.h"
#include "stage/Clip.h"
#include "stage/TextField.h"

namespace vovo {

/// Element i of each list is the same line.
using CaptionLines = PerLanguage<std::vector<std::string>>;

/// Their texts hold nothing but the lines that the player gave. A line is written in all four
/// languages, whichever one shows. Then `caption_mc` dispatches "setStartFnEvent_eng",
/// `caption_mc_kor` "setStartFnEvent_kor", `caption_mc_vie` "setStartFnEvent_vie" and
/// `caption_mc_chi` "chiEvent". `caption_mc` dispatches "cuePoint" as each English word begins,
/// and `caption_mc_chi` "removeEvent" when the line ends.
class LessonCaptions {
public:
    explicit LessonCaptions(Clip& movie);

    Clip& caption_mc;
    Clip& caption_mc_kor;
    Clip& caption_mc_chi;
    Clip& caption_mc_vie;
    /// The player fills it with the blocks of `ary`. It shows only with Chinese captions.
    Clip& chi_loader_mc;
    /// The movie's own language button. It is there from the start, and so are the captions.
    Node& lan_btn_mc;

    /// The Chinese line cut at each ")": a hanzi, "(" and its pinyin, and at last what is left.
    std::vector<std::string> ary;

    Clip& clipOf(Language language) const;
    /// `text_mc.txt`, `kor_txt` or `vie_txt`; for Chinese the empty field to centre the row on.
    TextField& textOf(Language language) const;
    /// Counted from 1; empty if the player gave no such line.
    std::string line(Language language, int number) const;

private:
    friend class LessonMovie;

    void showOnly(std::optional<Language> language);
    /// The line that is to begin next, so that its text is ready when it does.
    void foresee(int number);
    void beginLine(int number);
    void endLine();

    TextField& eng_txt;
    TextField& kor_txt;
    TextField& chi_txt;
    TextField& vie_txt;
    CaptionLines lines;
    bool lineShows = false;
};

}  // namespace vovo
