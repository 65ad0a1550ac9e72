/*
 * Reads the XML sources and the phonics word list into the plain structures of a course, and
 * checks them on the way. Small functions read phrases, tunes and chords and report errors at the
 * element concerned. CourseReader follows the tree from course.xml to the theme files it names,
 * and passes backdrops down as defaults. The hard week is read last, from its own file, because it
 * borrows pictures and motions from the words of a finished course. The checks secure what the
 * recorders count on, such as notes for each word and a chord for each bar.
 */
#include "sample/source/CourseReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "sample/source/Element.h"
#include "sample/source/SceneReader.h"

namespace vovo::sample {
namespace {

// The matching game lays out five words of a half, and the pattern drill has eight stars.
constexpr std::size_t fewestWords = 10;
constexpr std::size_t mostSentences = 16;
constexpr std::size_t mostPieces = 12;
// The eighth beat of a line is a breath, in which a speak-along stops.
constexpr std::size_t mostNotes = 7;
constexpr std::size_t phonicsLevels = 4;
constexpr std::size_t unitsPerLevel = 24;

// Skips the count of syllables, for texts that cannot pass it yet, such as a chant's pattern whose
// gaps are still to be filled.
Phrase uncheckedPhrase(const Element& element) {
    Phrase phrase{.pinyin = split(element.get("pinyin", ""))};
    for (const Language language : languages) {
        phrase.texts[static_cast<std::size_t>(language)] = element[codeOf(language)];
    }
    return phrase;
}

// Hands the phrase back so that the check can wrap the place where it is made. A phrase without
// hanzi passes only without pinyin. The source serves just to say where the error is.
Phrase checked(Phrase phrase, const Element& source) {
    const std::size_t hanzi = countHanzi(phrase[Language::chi]);
    if (hanzi != phrase.pinyin.size()) {
        source.fail(
            fmt::format("{} hanzi, but {} syllables of pinyin", hanzi, phrase.pinyin.size()));
    }
    return phrase;
}

Phrase readPhrase(const Element& element) {
    return checked(uncheckedPhrase(element), element);
}

// Without its scene.
Sentence sentenceText(const Element& element) {
    const Phrase text = readPhrase(element);
    for (const Language language : languages) {
        const std::string& marked = text[language];
        // The count comes first: once there is exactly one bracket of each kind, comparing their
        // positions is enough to find a reversed pair.
        if (std::ranges::count(marked, '(') != 1 || std::ranges::count(marked, ')') != 1 ||
            marked.find(')') < marked.find('(')) {
            element.fail(fmt::format("\"{}\" needs one answer in brackets", codeOf(language)));
        }
        // Counted for each language by itself, so translations may be cut into different numbers
        // of pieces.
        if (split(marked, "/|").size() > mostPieces) {
            element.fail(fmt::format("\"{}\" has over {} pieces", codeOf(language), mostPieces));
        }
    }
    // The wrong answer is a phrase of its own, whose pinyin must match too, but it needs no
    // brackets. Number and scene keep their defaults until CourseReader::sentence and theme set
    // them.
    return {.text = text, .wrongAnswer = readPhrase(element.child("wrong"))};
}

Tune readTune(const Element& source, const std::string& text) {
    try {
        return Tune::parse(text);
    } catch (const std::runtime_error& error) {
        // The parser knows only the text, so its message is passed on with the element it came
        // from. Nothing is returned after this, so fail must not return.
        source.fail(error.what());
    }
}

std::vector<Chord> readChords(const Element& element, std::size_t bars) {
    std::vector<Chord> chords;
    for (const std::string& name : split(element["chords"])) {
        const bool minor = name.ends_with('m');
        // The octave is added to make a note that the tune parser can read: "Am" becomes "A4", key
        // 69, and minor.
        const Tune root = readTune(element, name.substr(0, name.size() - (minor ? 1 : 0)) + "4");
        // The name goes through a parser for whole tunes, so it could yield no note or several,
        // and only a single one can be a root.
        if (root.notes.size() != 1) element.fail("\"" + name + "\" is no chord");
        chords.push_back({root.notes.front().key, minor});
    }
    // playChords gives each chord a bar, so one too many or too few would shift or shorten the
    // accompaniment.
    if (chords.size() != bars) {
        element.fail(fmt::format("{} bars, but {} chords", bars, chords.size()));
    }
    return chords;
}

std::vector<std::vector<int>> readNotes(const Element& line, std::size_t words) {
    std::vector<std::vector<int>> notes;
    std::size_t total = 0;
    // Groups are parted by spaces and the notes of one word by hyphens: "C4 E4-G4 C5" gives {60},
    // {64, 67} and {72}, four notes for three words.
    for (std::string group : split(line["tune"])) {
        std::ranges::replace(group, '-', ' ');
        auto& keys = notes.emplace_back();
        // Only the keys are kept. A length written in the tune has no effect, as a song gives each
        // note one beat.
        for (const Note& note : readTune(line, group).notes) keys.push_back(note.key);
        // A word lasts as many beats as it has notes, so one without any would get no time to be
        // sung.
        if (keys.empty()) line.fail("a word has no note");
        total += keys.size();
    }
    // The recorder takes the spoken word with the same index as the group, so the two lists must
    // match one to one.
    if (notes.size() != words) {
        line.fail(fmt::format("{} words, but notes for {}", words, notes.size()));
    }
    if (total > mostNotes) line.fail(fmt::format("a line holds at most {} notes", mostNotes));
    return notes;
}

Music readMusic(const Element& element) {
    Music music{.tempo = element.number("tempo", 100), .melody = readTune(element, element.text())};
    // A melody of 32 beats needs 8 chords. An unfinished last bar is not counted, so 34 beats need
    // 8 as well.
    music.chords = readChords(element, static_cast<std::size_t>(music.melody.beats / 4));
    return music;
}

// Serves for a single read(), since the count of dialogues runs on through the whole course.
class CourseReader {
public:
    explicit CourseReader(const Folders& folders) : folders(folders), scenes(folders) {}

    Course read() {
        const Element root = Element::rootOf(folders.sample / "course.xml");
        // The goodbye song belongs to no theme, so there is no backdrop to pass down to it.
        Course course{.goodbyeSong = song(root.child("song"), {}),
                      .backgroundMusic = readMusic(root.child("music")),
                      .songDance = scenes.scene(root.child("songDance")),
                      .chantDance = scenes.scene(root.child("chantDance")),
                      .phonics = phonics(root.child("phonics"))};
        // As many as a review has months, and a quarter songs.
        for (const Element& entry : root.exactly(3, "theme")) {
            // The order of the entries decides the order of the themes and, with it, the numbers
            // of their dialogues.
            course.themes.push_back(theme(Element::rootOf(folders.sample / entry["src"])));
        }
        for (const Element& entry :
             Element::rootOf(folders.sample / "guides.xml").exactly(3, "guide")) {
            course.guides.push_back(guide(entry));
        }
        return course;
    }

private:
    Theme theme(const Element& root) {
        // The theme's backdrop is the default for its song, sentences, stories and chants.
        // Dialogues bring their own.
        const Backdrop backdrop = scenes.backdrop(root);
        Theme theme{.name = root["name"],
                    .color = root["color"],
                    .song = song(root.child("song"), backdrop)};
        for (const Element& word : root.children("word")) {
            // The picture is looked up by the English word. The motion comes from the word, else
            // from the theme, else it is "bounce".
            theme.words.push_back({readPhrase(word), scenes.picture(word, word["eng"]),
                                   word.get("motion", root.get("motion", "bounce"))});
        }
        if (theme.words.size() < fewestWords) {
            root.fail(fmt::format("a theme needs at least {} words", fewestWords));
        }
        for (const Element& element : root.children("sentence")) {
            theme.sentences.push_back(sentence(element, backdrop));
            // Taken after the sentence was added, so the first one gets 1.
            theme.sentences.back().number = static_cast<int>(theme.sentences.size());
        }
        // With fewer than two sentences the first half would be empty, because halfOf rounds the
        // middle down.
        if (theme.sentences.size() < halves || theme.sentences.size() > mostSentences) {
            root.fail(fmt::format("a theme needs {} to {} sentences", halves, mostSentences));
        }
        // Runs after the words are read, because the chants use them: of 11 words the first chant
        // gets 5 and the second 6.
        for (std::size_t i = 0; i < halves; ++i) {
            theme.dialogues[i] = dialogue(root.exactly(halves, "dialogue")[i]);
            theme.stories[i] = script(root.exactly(halves, "story")[i], backdrop);
            theme.wordChants[i] =
                wordChant(root.exactly(halves, "chant")[i], halfOf(theme.words, i), backdrop);
        }
        return theme;
    }

    Sentence sentence(const Element& element, const Backdrop& backdrop) const {
        Sentence sentence = sentenceText(element);
        sentence.scene = scenes.scene(element, backdrop);
        return sentence;
    }

    Dialogue dialogue(const Element& element) {
        const auto characters = split(element["between"]);
        if (characters.size() != 2) element.fail("a dialogue is between two characters");
        Dialogue dialogue{.title = element["title"],
                          .characters = {characters[0], characters[1]},
                          .backgroundNumber = ++dialogues,
                          .backdrop = scenes.backdrop(element)};
        for (const Element& line : linesOf(element)) dialogue.lines.push_back(readPhrase(line));
        return dialogue;
    }

    Script script(const Element& element, const Backdrop& usualBackdrop) const {
        // A line falls back on the backdrop of its script, and the script on the one passed in.
        const Backdrop backdrop = scenes.backdrop(element, usualBackdrop);
        Script script{.title = element["title"]};
        // Without the attribute the default of Script stays. A fraction is cut off, so 2.5 becomes
        // 2.
        script.keyFrameSeconds =
            static_cast<int>(element.number("keyFrameSeconds", script.keyFrameSeconds));
        for (const Element& line : linesOf(element)) {
            // Stories and songs share this list, so tune and chords pass here too, although only
            // song() reads them.
            line.allowOnly("eng kor chi pinyin vie by backdrop travels tune chords");
            const Phrase text = readPhrase(line);
            script.lines.push_back(
                {text, scenes.scene(line, backdrop, split(text.plain(Language::eng)))});
        }
        return script;
    }

    Script song(const Element& element, const Backdrop& usualBackdrop) const {
        Script song = script(element, usualBackdrop);
        auto line = song.lines.begin();
        // Goes through the same lines that script() has just read, in the same order, so the
        // iterator stays in step with the sources.
        for (const Element& source : linesOf(element)) {
            line->notes = readNotes(source, split(line->text.plain(Language::eng)).size());
            // Two bars, the eight beats that recordSong allows for a line.
            line->chords = readChords(source, 2);
            // Replaces what the scene said about speaking: in a song the actors sing together and
            // other figures stay silent.
            for (Figure& figure : line->scene.figures) figure.speaks = figure.isActor();
            ++line;
        }
        return song;
    }

    // One line for each word. Each time that the word is said, its picture takes the next place.
    Script wordChant(const Element& element, const std::vector<Word>& words,
                     const Backdrop& backdrop) const {
        // The pattern still has gaps where the word belongs, so its syllables are counted only
        // after filling.
        const Phrase pattern = uncheckedPhrase(element);
        const Scene cast = scenes.scene(element, backdrop);
        const auto patternWords = split(pattern[Language::eng]);
        Script chant{.title = element["title"]};
        for (const Word& word : words) {
            // Each word starts from a fresh copy of the cast, so the pictures added for one do not
            // show up in the next line.
            Line line{checked(pattern.filledWith(word.text), element), cast};
            auto place = wordPlaces.begin();
            // Gaps take the places in turn while i counts every word: gaps at words 0, 1 and 3
            // give those cues to the first, second and third place. Gaps beyond the third add no
            // picture.
            for (std::size_t i = 0; i < patternWords.size() && place != wordPlaces.end(); ++i) {
                if (!patternWords[i].starts_with('{')) continue;
                Figure& figure = line.scene.figures.emplace_back(*place++);
                figure.picture = word.picture;
                figure.cue = i;
            }
            chant.lines.push_back(line);
        }
        return chant;
    }

    std::vector<PhonicsUnit> phonics(const Element& element) const {
        std::vector<PhonicsUnit> units;
        int level = 0;
        for (const Element& source : element.exactly(phonicsLevels, "level")) {
            // The units of a level are written in one text, parted by spaces, and their order
            // gives them their numbers.
            const auto letters = split(source.text());
            if (letters.size() != unitsPerLevel) {
                source.fail(fmt::format("a level has {} units", unitsPerLevel));
            }
            ++level;
            int number = 0;
            // The number starts again at 1 in each level, while the units form one list of 96.
            for (const std::string& unit : letters) units.push_back({level, ++number, unit});
        }

        const auto file = folders.art / "data/phonics_words.txt";
        std::istringstream lists(readFile(file));
        long lineNumber = 0;
        for (PhonicsUnit& unit : units) {
            std::string list;
            std::getline(lists, list);
            ++lineNumber;
            for (const std::string& name : split(list, ",")) {
                const auto picture = scenes.pictures().find(name);
                if (!picture) {
                    // The list is no XML, so the place of the error is given by file and line
                    // instead of by an element.
                    throw SourceError(file, lineNumber, "there is no picture \"" + name + "\"");
                }
                // Only the first text is filled, which is the English one, and there is no pinyin.
                unit.words.push_back({{.texts = {name}}, *picture});
            }
            if (unit.words.empty()) throw SourceError(file, lineNumber, "a unit has no words");
        }
        return units;
    }

    Guide guide(const Element& element) const {
        Guide guide{element["title"], element["lead"], scenes.scene(element)};
        for (const Element& source : element.children("section")) {
            // Only the exact value "true" numbers the cards. Anything else, or no attribute,
            // leaves them without numbers.
            GuideSection section{source["title"], source["color"],
                                 source.get("numbered", "") == "true"};
            for (const Element& card : source.children("card")) {
                // The "button" attribute holds the color. Left out, it stays empty, which makes
                // the card show a picture and not an icon.
                section.cards.push_back({scenes.picture(card, card["picture"]),
                                         card.get("button", ""), card["title"], card.text()});
            }
            guide.sections.push_back(section);
        }
        return guide;
    }

    // Ensures at least one line for the dialogues, stories and songs that read through it.
    static std::vector<Element> linesOf(const Element& element) {
        auto lines = element.children("line");
        if (lines.empty()) element.fail(fmt::format("<{}> has no <line>", element.name()));
        return lines;
    }

    // Filled from the first on: two smaller places left and right, then a large one between them
    // that hops.
    const std::array<Figure, 3> wordPlaces{{{.x = 570, .y = 300, .size = 170},
                                            {.x = 1110, .y = 330, .size = 170},
                                            {.x = 840, .size = 330, .does = Motion::hop}}};
    Folders folders;
    SceneReader scenes;
    int dialogues = 0;
};

}  // namespace

Course readCourse(const Folders& folders) {
    return CourseReader(folders).read();
}

// Needs a course that has been read already, since hard.xml gives neither pictures nor motions for
// its words.
HardWeek readHardWeek(const Folders& folders, const Course& course) {
    const Element root = Element::rootOf(folders.sample / "hard.xml");
    HardWeek week;
    std::vector<Word> known;
    for (const Theme& theme : course.themes)
        known.insert(known.end(), theme.words.begin(), theme.words.end());
    for (const Element& element : root.children("word")) {
        // Compares the English names exactly. If two themes share a word, the earlier theme's is
        // found.
        const auto word = std::ranges::find(known, element["eng"], &Word::name);
        if (word == known.end()) element.fail("names none of the themes' words");
        // The texts come from hard.xml itself, so they may differ from the theme's in the other
        // languages.
        week.words.push_back({readPhrase(element), word->picture, word->motion});
    }
    if (week.words.size() < fewestWords) {
        root.fail(fmt::format("the week needs at least {} words", fewestWords));
    }
    for (const Element& element : root.children("sentence")) {
        // These keep number 0 and an empty scene, unlike the sentences of a theme.
        week.sentences.push_back(sentenceText(element));
    }
    for (const Element& element : root.children("line")) week.lines.push_back(readPhrase(element));
    for (const Element& element : root.children("talk")) week.talk.push_back(readPhrase(element));
    // Read without the check, so its pinyin may be left out even if it has hanzi.
    week.authored = uncheckedPhrase(root.child("authored"));
    // The loops above accept a list without entries, so a missing one is caught here. Words have
    // had their own minimum.
    for (const char* list : {"sentence", "line", "talk"}) {
        if (root.children(list).empty()) root.fail(fmt::format("<hard> has no <{}>", list));
    }
    return week;
}

}  // namespace vovo::sample
