// The texts of the chosen month, from which every step takes its words and sentences.
#pragma once

#include <span>

#include "core/Calendar.h"
#include "platform/Xml.h"

namespace vovo {

/// One word, sentence or caption line, in the four languages.
struct LessonItem {
    PerLanguage<std::string> text;
    /// The names of its sounds, where the file gives them.
    PerLanguage<std::optional<std::string>> n;
    /// Its sound number, where the file gives one.
    std::optional<std::string> num;
};

/// The items of a family: the n-th entries of its lists, over all of `elements`. The list of
/// `counted` tells how many there are; what the other lists lack is empty.
std::vector<LessonItem> readItems(std::span<const XmlElement* const> elements,
                                  Language counted = Language::eng);

/// The same for all elements named `family` in a file, or only for the one at `index`.
std::vector<LessonItem> readItems(const XmlElement& file, std::string_view family,
                                  std::optional<int> index = std::nullopt,
                                  Language counted = Language::eng);

/// A file that has not arrived is an empty document.
struct WeekData {
    /// Weeks 1-2 and weeks 3-4 of the chosen month.
    XmlElement dataXml_A, dataXml_B;
    /// In a review month instead: the same of the three reviewed months, the oldest first.
    XmlElement dataXml_A_1, dataXml_B_1, dataXml_A_2, dataXml_B_2, dataXml_A_3, dataXml_B_3;

    XmlElement& holder(std::optional<int> reviewSet, MonthHalf half);
    XmlElement& holder(const ContentPass& pass) { return holder(pass.reviewSet, pass.folderName); }

    /// A family's items for a step that makes one pass whatever the month: those of the chosen
    /// half, or in a review month those of all six halves, joined.
    std::vector<LessonItem> mergedItems(const SessionState& state, std::string_view family);
};

}  // namespace vovo
