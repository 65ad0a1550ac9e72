/*
 * Turns a theme or the whole course into the XML text of a data file. Each public function fills a
 * fresh document family by family and returns it as a string. Most text passes through one helper
 * that writes items language by language, while a small function passed to it picks the form, such
 * as plain, with a gap or in pieces. Families may repeat under one name, so their order has to be
 * kept; Layout numbers its files by the same order of sentences.
 */
#include "sample/tree/WeekData.h"

#include <pugixml.hpp>
#include <sstream>

namespace vovo::sample {
namespace {

// Holds the XML tree and its `data` root. The nodes it hands out are handles into that tree and
// must not be used after it is gone.
class Document {
public:
    pugi::xml_node add(const char* family) { return root.append_child(family); }

    std::string text() const {
        std::ostringstream stream;
        document.save(stream, "  ");
        return stream.str();
    }

private:
    pugi::xml_document document;
    // Must stay declared after `document`: members are initialised in that order, and this one
    // appends to it.
    pugi::xml_node root = document.append_child("data");
};

// The node is a handle, so the document changes although it is passed by value. pugixml copies
// both strings, so temporaries may be passed.
void addText(pugi::xml_node parent, const std::string& name, const std::string& text) {
    parent.append_child(name.c_str()).text() = text.c_str();
}

// One list for each language. Only the name of the English one differs between the families.
template <class Item, class Form>
void addLists(pugi::xml_node family, const char* english, const std::vector<Item>& items,
              Form form) {
    // The items become siblings, all those of one language before the next, so translations belong
    // together by position: with two words, the first and third elements are the same word.
    for (const Language language : languages) {
        const char* name = language == Language::eng ? english : codeOf(language);
        for (const Item& item : items) addText(family, name, form(item, language));
    }
}

constexpr auto plain = [](const auto& item, Language language) {
    return item.text.plain(language);
};

void addWords(Document& data, const std::vector<Word>& words) {
    addLists(data.add("words"), "word", words, plain);
}

void addCaptions(Document& data, const char* family, const Script& script) {
    addLists(data.add(family), "eng", script.lines, plain);
}

void addPattern(Document& data, const std::vector<Sentence>& sentences) {
    pugi::xml_node pattern = data.add("pattern");
    for (const Sentence& sentence : sentences) {
        const pugi::xml_node element = pattern.append_child("sentence");
        // A list of one item keeps a sentence's translations together in an element of its own,
        // beside its cue point.
        addLists(element, "text", std::vector{sentence}, plain);
        addText(element, "cuePoint", "0");
    }
}

void addConversation(Document& data, const Dialogue& dialogue) {
    pugi::xml_node conversation = data.add("conversation");
    conversation.append_attribute("repeatNum") = 2;
    addText(conversation, "q", "1");
    addText(conversation, "title", dialogue.title);
    addText(conversation, "cha", dialogue.characters[0] + "@" + dialogue.characters[1]);
    addText(conversation, "bgNum", std::to_string(dialogue.backgroundNumber));
    addLists(conversation.append_child("section"), "text", dialogue.lines,
             [](const Phrase& line, Language language) { return line.plain(language, "#"); });
}

// A sentence's sounds are numbered by its place in the week's patterns.
void numberSounds(pugi::xml_node family) {
    int number = 0;
    // Counts from 1 and sees only direct children named `eng`, so the caller must have given
    // addLists() that name for English. The other languages and the `eng_exam` elements get no
    // number.
    for (pugi::xml_node sentence : family.children("eng"))
        sentence.append_attribute("num") = ++number;
}

void addDictation(Document& data, const std::vector<Sentence>& sentences) {
    const pugi::xml_node dictation = data.add("dictation");
    addLists(dictation, "eng", sentences, [](const Sentence& sentence, Language language) {
        return sentence.text.withGap(language);
    });
    numberSounds(dictation);
    for (const Language language : languages) {
        for (const Sentence& sentence : sentences) {
            // The right answer stands before the slash, the wrong one after it.
            addText(dictation, codeOf(language) + std::string("_exam"),
                    sentence.text.answer(language) + "/" + sentence.wrongAnswer.plain(language));
        }
    }
}

void addUnscramble(Document& data, const std::vector<Sentence>& sentences) {
    const pugi::xml_node unscramble = data.add("unscramble");
    addLists(unscramble, "eng", sentences, [](const Sentence& sentence, Language language) {
        return sentence.text.inPieces(language);
    });
    numberSounds(unscramble);
}

}  // namespace

std::string kindergartenData(const Theme& theme, std::size_t half) {
    Document data;
    addWords(data, halfOf(theme.words, half));
    addPattern(data, halfOf(theme.sentences, half));
    // Either half lists every story of the theme, just as Layout links all of them in each half.
    // The elements share one name, so their order tells them apart.
    for (const Script& story : theme.stories) addCaptions(data, "Musical_Story", story);
    addConversation(data, theme.dialogues[half]);
    // The chant's lines also caption the song's video, so the two have the same words.
    addCaptions(data, "Song", theme.song);
    addCaptions(data, "Song_chant", theme.song);
    addCaptions(data, "Word_Chant", theme.wordChants[half]);
    return data.text();
}

std::string elementaryData(const Theme& theme) {
    Document data;
    for (std::size_t week = 0; week < halves; ++week) {
        // One list serves the patterns, the dictation and the unscrambling, so a sentence has the
        // same number in each, and the same as the files that Layout numbers through
        // beginningWith().
        const auto sentences = beginningWith(theme.sentences, week);
        addWords(data, beginningWith(theme.words, week));
        addLists(data.add("patterns"), "eng", sentences,
                 [](const Sentence& sentence, Language language) {
                     // The space keeps the words apart for a reader that only drops the mark.
                     return sentence.text.plain(language, " @");
                 });
        addDictation(data, sentences);
        addUnscramble(data, sentences);
    }
    return data.text();
}

std::string quarterSongData(const Course& course) {
    Document data;
    for (std::size_t i = 0; i < quarterSongNames.size(); ++i) {
        // Each name is also that of the movie that Layout places for the theme with this index.
        // at() throws std::out_of_range if the course has fewer themes than there are names.
        addCaptions(data, quarterSongNames[i], course.themes.at(i).song);
    }
    return data.text();
}

std::string goodbyeSongData(const Course& course) {
    Document data;
    addCaptions(data, "good_bye_song", course.goodbyeSong);
    return data.text();
}

}  // namespace vovo::sample
