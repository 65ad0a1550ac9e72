/*
 * Turns parsed week files into lesson items by position: the n-th entry of each language's list
 * fills the n-th item. One language's list sets the number of items; shorter lists leave gaps and
 * longer ones are cut. The month's data picks the document to read by review set and half, and
 * joins six of them in a review month.
 */
#include "core/WeekData.h"

#include <algorithm>
#include <iterator>

#include "platform/Diagnostics.h"

namespace vovo {
namespace {

/// The English list has a different name in different families.
bool belongsTo(const XmlElement& entry, Language language) {
    return entry.name == toString(language) ||
           (language == Language::eng && (entry.name == "word" || entry.name == "text"));
}

// Entries inside a sentence join the same lists, in the order of the document. The lists hold
// pointers into it, so it must outlive them.
void gather(const XmlElement& element, PerLanguage<std::vector<const XmlElement*>>& lists) {
    for (const XmlElement& entry : element.children) {
        if (entry.name == "sentence") gather(entry, lists);
        for (const Language language : allLanguages) {
            if (belongsTo(entry, language)) lists[language].push_back(&entry);
        }
    }
}

}  // namespace

std::vector<LessonItem> readItems(std::span<const XmlElement* const> elements, Language counted) {
    PerLanguage<std::vector<const XmlElement*>> lists;
    for (const XmlElement* element : elements) gather(*element, lists);

    // With 5 counted entries and 4 in another language, there are 5 items, and the last has no
    // text in that language.
    std::vector<LessonItem> items(lists[counted].size());
    for (const Language language : allLanguages) {
        const auto& list = lists[language];
        // A course that is not sold in Vietnam has no Vietnamese at all.
        if (list.size() != items.size() && !(language == Language::vie && list.empty())) {
            // `elements[0]` exists here: without elements every list is empty, and no sizes
            // differ.
            diagnose("week data: <{}> on line {} has {} {} entries for {} items", elements[0]->name,
                     elements[0]->line, list.size(), toString(language), items.size());
        }
        for (std::size_t i = 0; i < std::min(list.size(), items.size()); ++i) {
            items[i].text[language] = list[i]->text;
            items[i].n[language] = list[i]->attribute("n");
            if (language == Language::eng) items[i].num = list[i]->attribute("num");
        }
    }
    return items;
}

std::vector<LessonItem> readItems(const XmlElement& file, std::string_view family,
                                  std::optional<int> index, Language counted) {
    const auto elements = file.all(family);
    if (!index) return readItems(elements, counted);
    // An index past the last element gives no items rather than an error.
    if (*index >= std::ssize(elements)) return {};
    return readItems(std::span(elements).subspan(*index, 1), counted);
}

XmlElement& WeekData::holder(std::optional<int> reviewSet, MonthHalf half) {
    const std::array holders{&dataXml_A,   &dataXml_B,   &dataXml_A_1, &dataXml_B_1,
                             &dataXml_A_2, &dataXml_B_2, &dataXml_A_3, &dataXml_B_3};
    // No review set counts as -1 and so picks the first pair; set 1 with the second half gives 2 *
    // 2 + 1 = 5, `dataXml_B_2`. The order of the array must match this sum, and `at` throws for a
    // set beyond it.
    return *holders.at(2 * (reviewSet.value_or(-1) + 1) + static_cast<int>(half));
}

std::vector<LessonItem> WeekData::mergedItems(const SessionState& state, std::string_view family) {
    if (!state.total_state) {
        return readItems(holder(std::nullopt, halfOfWeek(state.choiceWeekNum)), family);
    }
    std::vector<LessonItem> merged;
    // Set by set and half by half, so the joined items keep the order of the months.
    for (const int set : {0, 1, 2}) {
        for (const MonthHalf half : {MonthHalf::weeks12, MonthHalf::weeks34}) {
            std::ranges::move(readItems(holder(set, half), family), std::back_inserter(merged));
        }
    }
    return merged;
}

}  // namespace vovo
