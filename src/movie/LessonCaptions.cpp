/*
 * Binds the caption clips and fields of a lesson movie once, then writes lines into them and
 * announces these by events. `beginLine` and `endLine` form a pair through `lineShows`, and
 * `foresee` hands over the coming texts early. Which clip is visible is set apart from the texts,
 * so the language can change in the middle of a line.
 */
#include "movie/LessonCaptions.h"

#include <array>

#include "platform/Text.h"

namespace vovo {

LessonCaptions::LessonCaptions(Clip& movie)
    : caption_mc(movie.clip("caption_mc")),
      caption_mc_kor(movie.clip("caption_mc_kor")),
      caption_mc_chi(movie.clip("caption_mc_chi")),
      caption_mc_vie(movie.clip("caption_mc_vie")),
      chi_loader_mc(movie.clip("caption_mc_chi.chi_loader_mc")),
      lan_btn_mc(movie.child("lan_btn_mc")),
      eng_txt(movie.text("caption_mc.text_mc.txt")),
      kor_txt(movie.text("caption_mc_kor.kor_txt")),
      chi_txt(movie.text("caption_mc_chi.kor_txt")),
      vie_txt(movie.text("caption_mc_vie.vie_txt")) {
    // A movie made elsewhere may come with text left in them, which would show until its first
    // line.
    for (TextField* field : {&eng_txt, &kor_txt, &chi_txt, &vie_txt,
                             movie.find<TextField>("caption_mc_vie.kor_txt")}) {
        // The last field is looked up with `find`, which may give null; the other four are
        // references.
        if (field) field->setText("");
    }
}

Clip& LessonCaptions::clipOf(Language language) const {
    const std::array clips{&caption_mc, &caption_mc_kor, &caption_mc_chi, &caption_mc_vie};
    return *clips.at(static_cast<std::size_t>(language));
}

TextField& LessonCaptions::textOf(Language language) const {
    const std::array fields{&eng_txt, &kor_txt, &chi_txt, &vie_txt};
    return *fields.at(static_cast<std::size_t>(language));
}

std::string LessonCaptions::line(Language language, int number) const {
    const auto& list = lines[language];
    // With three lines, 1 to 3 give a text, while 0 and 4 give an empty one.
    return 1 <= number && number <= std::ssize(list) ? list[number - 1] : "";
}

// Without a language no comparison holds, and every clip is hidden.
void LessonCaptions::showOnly(std::optional<Language> language) {
    caption_mc.setVisible(language == Language::eng);
    caption_mc_kor.setVisible(language == Language::kor);
    caption_mc_chi.setVisible(language == Language::chi);
    caption_mc_vie.setVisible(language == Language::vie);
    // Players show the Chinese clip and fill its row whatever the language.
    chi_loader_mc.setVisible(language == Language::chi);
}

// Chinese has no part in this, as its line goes into `ary` and not into a field.
void LessonCaptions::foresee(int number) {
    eng_txt.foresee(line(Language::eng, number));
    kor_txt.foresee(line(Language::kor, number));
    vie_txt.foresee(line(Language::vie, number));
}

void LessonCaptions::beginLine(int number) {
    // A jump can begin a line while another shows. That one gets its "removeEvent" first.
    endLine();
    lineShows = true;
    eng_txt.setText(line(Language::eng, number));
    kor_txt.setText(line(Language::kor, number));
    vie_txt.setText(line(Language::vie, number));
    if (const auto chinese = line(Language::chi, number); !chinese.empty()) {
        ary = split(chinese, ")");
    }
    // The events go out last, so that a listener finds the texts and `ary` already filled.
    caption_mc.dispatch("setStartFnEvent_eng");
    caption_mc_kor.dispatch("setStartFnEvent_kor");
    caption_mc_vie.dispatch("setStartFnEvent_vie");
    caption_mc_chi.dispatch("chiEvent");
}

void LessonCaptions::endLine() {
    // A second call does nothing, so callers may end a line freely and "removeEvent" is sent once
    // for each line begun.
    if (!std::exchange(lineShows, false)) return;
    for (TextField* field : {&eng_txt, &kor_txt, &vie_txt}) field->setText("");
    ary.clear();
    caption_mc_chi.dispatch("removeEvent");
}

}  // namespace vovo
