// The few words on a choice or a tile, which has a field for each script.
#pragma once

#include "core/Syllables.h"
#include "movie/Language.h"
#include "stage/Clip.h"
#include "stage/TextField.h"

namespace vovo {

/// Chinese loses its pinyin. Tells the field that shows the text; the others are emptied.
inline TextField& showExamText(Clip& exam, std::string_view text, Language language) {
    constexpr PerLanguage<std::string_view> fields{
        .eng = "exam_txt", .kor = "exam_txt", .chi = "exam_txt_chi", .vie = "exam_txt_vie"};
    for (const Language each : allLanguages) exam.text(fields[each]).setText("");
    TextField& field = exam.text(fields[language]);
    field.setText(language == Language::chi ? hanziOnly(text) : std::string(text));
    return field;
}

}  // namespace vovo
