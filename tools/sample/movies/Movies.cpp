/*
 * Makes the signed movies of the lessons, words, phonics units, intro and characters, and those of
 * the hard week. Each movie is a job with a MovieDraft of its own: a function here fills the draft
 * with shared symbols and the movie's own files, describes its root as XML, and signs it, and the
 * job writes the result to the content folder. The lessons supply the timing and the videos'
 * paths, so the videos have to be in the folder before the jobs run.
 */
#include "sample/movies/Movies.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <pugixml.hpp>
#include <sstream>

#include "sample/Jobs.h"
#include "sample/movies/PhonicsFilm.h"
#include "sample/source/Element.h"

namespace vovo::sample {
namespace {

// A full movie carries its video as a file inside it. A stream movie has the same holder with an
// empty video attribute.
enum class Variant { stream, full };

// Decides the kind a lesson movie is signed as: these three become "speakAlong", the others
// "lesson".
bool servesSpeakAlong(LessonKind kind) {
    return kind == LessonKind::story || kind == LessonKind::storySong ||
           kind == LessonKind::wordChant;
}

// The text of an XML element.
std::string xmlOf(const pugi::xml_node& node) {
    std::ostringstream stream;
    node.print(stream, "  ", pugi::format_default, pugi::encoding_utf8, 1);
    return stream.str();
}

// One element for each timed line, in frames. A line from 24 to 60 whose words start at 24 and 40
// gets first 24, last 60 and words "24 40".
std::string timingTable(const Lesson& lesson) {
    std::string table;
    for (const auto& [first, last, words] : lesson.timing.lines) {
        table += fmt::format("  <sentence first=\"{}\" last=\"{}\" words=\"{}\"/>\n", first, last,
                             fmt::join(words, " "));
    }
    return table;
}

// Adds a holder of the lesson's frames, with its video inside the movie in the full variant.
void addHolder(pugi::xml_node parent, const char* name, const Lesson& lesson,
               const media::Path& video, Variant variant, MovieDraft& draft,
               const ContentFolder& folder) {
    // A lesson without this video, such as one with no second video, gets no holder for it.
    if (video.empty()) return;
    // Only the file's name is kept, not its folder, so two different videos in one movie need
    // different names, or the later would replace the earlier.
    const std::string file = variant == Variant::full ? video.filename().string() : "";
    if (!file.empty()) draft.add(file, sample::readFile(folder.file(video)));
    pugi::xml_node holder =
        parent.append_child(lesson.kind == LessonKind::wordChant ? "nested_holder" : "holder");
    holder.append_attribute("name") = name;
    holder.append_attribute("y") = 80;
    holder.append_attribute("last") = lesson.timing.frames;
    holder.append_attribute("video") = file.c_str();
}

// Gathers what every lesson movie is made of, and adds its root, "main", of the lesson's length.
pugi::xml_node startLesson(MovieDraft& draft, pugi::xml_document& symbols, const char* element,
                           const char* length, const Lesson& lesson) {
    // The returned node belongs to `symbols`, so the caller's document has to live until the node
    // has been turned into text.
    draft.addKitAndStars();
    draft.addSymbols("lesson.xml");
    pugi::xml_node root = symbols.append_child(element);
    root.append_attribute("name") = "main";
    root.append_attribute(length) = lesson.timing.frames;
    return root;
}

// `authored` is what a movie made elsewhere may have left in its caption fields.
Bytes lessonMovie(MovieDraft draft, const Lesson& lesson, Variant variant,
                  const ContentFolder& folder, const Phrase& authored = {}) {
    pugi::xml_document symbols;
    pugi::xml_node root = startLesson(draft, symbols, "lesson", "last", lesson);
    // The song and word chant players move the stars 60 to the left; the role play leaves them.
    const bool starsMove =
        lesson.kind == LessonKind::storySong || lesson.kind == LessonKind::wordChant;
    // Of the 156, the 60 that those players take away leave 96, which is where the stars of the
    // other lessons stand from the start.
    root.append_attribute("starsX") = starsMove ? 156 : 96;
    for (const Language language : languages) {
        const std::string& text = authored[language];
        // An empty text leaves its attribute out altogether. makeMovies() passes no texts, so its
        // lesson movies have none of these attributes.
        if (!text.empty()) root.append_attribute(codeOf(language)) = text.c_str();
    }
    addHolder(root, "movie_mc", lesson, lesson.video, variant, draft, folder);
    addHolder(root, "movie_mc2", lesson, lesson.secondVideo, variant, draft, folder);
    return draft.sign(servesSpeakAlong(lesson.kind) ? "speakAlong" : "lesson", "main",
                      timingTable(lesson), xmlOf(root));
}

// The older form: a track for each language, each with the video and its captions drawn in.
Bytes olderLessonMovie(MovieDraft draft, const Lesson& lesson, const Script& script,
                       const ContentFolder& folder) {
    pugi::xml_document symbols;
    pugi::xml_node root = startLesson(draft, symbols, "symbol", "frames", lesson);
    for (const Language language : languages) {
        pugi::xml_node track = root.append_child("clip");
        track.append_attribute("name") = fmt::format("{}_mc", codeOf(language)).c_str();
        track.append_attribute("length") = lesson.timing.frames;
        // Each track names the same video, and the draft files it under the same name each time,
        // so the movie holds it once.
        addHolder(track, "movie_mc", lesson, lesson.video, Variant::full, draft, folder);
        // Timing and captions are matched by position, and the shorter list ends the loop: with
        // five timed lines and four script lines, the fifth gets no caption.
        for (std::size_t i = 0; i < lesson.timing.lines.size() && i < script.lines.size(); ++i) {
            const TimedLine& timed = lesson.timing.lines[i];
            pugi::xml_node caption = track.append_child("drawn_caption");
            // pugixml copies the text into the document, so the temporary string may go at the end
            // of the statement.
            caption.append_attribute("frames") =
                fmt::format("{}-{}", timed.first, timed.last).c_str();
            caption.append_attribute("text") = script.lines[i].text[language].c_str();
            if (language == Language::chi) caption.append_attribute("font") = "chinese";
            if (language == Language::kor) caption.append_attribute("font") = "title";
        }
    }
    return draft.sign("lesson", "main", timingTable(lesson), xmlOf(root));
}

// Each word's picture goes in under the one name "picture.svg", so the same word.xml can serve all
// words. The root is an element named after the word's motion, coloured like the theme.
Bytes wordMovie(MovieDraft draft, const Theme& theme, const Word& word) {
    draft.add("picture.svg", sample::readFile(word.picture));
    draft.addSymbols("word.xml");
    return draft.sign(
        "word", "main", "",
        fmt::format("  <{} name=\"main\" color=\"{}\"/>\n", word.motion, theme.color));
}

// The root is "intro", not "main", and no symbols of its own are passed, so that root has to come
// from the gathered files.
Bytes introMovie(MovieDraft draft) {
    draft.addKitAndStars();
    draft.addSymbols("intro.xml");
    return draft.sign("intro", "intro", "", "");
}

// Each attribute comes with a space before it, so the result can follow another attribute
// directly. `except` is the one the caller uses up in the name it puts together.
std::string attributesOf(const Element& element, std::string_view except) {
    std::string text;
    for (const auto& [name, value] : element.attributes()) {
        if (name != except) text += fmt::format(" {}=\"{}\"", name, value);
    }
    return text;
}

// Each character is combined with each view: three characters and two views give six persons. A
// person's name is the character's with the view's suffix behind it, and a view without a suffix
// leaves the name as it is.
Bytes characterMovie(MovieDraft draft, const Element& cast) {
    draft.addDrawings("characters");
    draft.addSymbols("characters/person.xml");
    std::string views;
    for (const Element& character : cast.children("character")) {
        for (const Element& view : cast.children("view")) {
            views += fmt::format("  <person name=\"{}{}\"{}{}/>\n", character["name"],
                                 view.get("suffix", ""), attributesOf(character, "name"),
                                 attributesOf(view, "suffix"));
        }
    }
    return draft.sign("characterLibrary", "", "", views);
}

}  // namespace

void makeMovies(const Course& course, const Lessons& lessons, MovieSources& sources,
                const ContentFolder& folder) {
    // The jobs refer to the arguments of this function instead of copying them, so they have to be
    // done before it returns.
    Jobs jobs;
    // The path and the maker are stored in the job, since both may be gone when it runs. The draft
    // is created inside the job, so no two movies share files.
    const auto add = [&](const media::Path& path, std::function<Bytes(MovieDraft)> make,
                         Jobs::Order order = Jobs::Order::any) {
        jobs.add(
            [&, path, make = std::move(make)] { folder.write(path, make(MovieDraft(sources))); },
            order);
    };

    for (const Lesson& lesson : lessons.all()) {
        for (const Variant variant : {Variant::full, Variant::stream}) {
            const auto& path = variant == Variant::full ? lesson.fullMovie : lesson.streamMovie;
            if (path.empty()) continue;
            // The lesson and the variant are copied, as the loop's own variables do not last until
            // the job runs.
            add(path, [=, &folder](MovieDraft draft) {
                return lessonMovie(std::move(draft), lesson, variant, folder);
            });
        }
    }
    for (const Theme& theme : course.themes) {
        for (const Word& word : theme.words) {
            // References are enough here: the theme and the word live in the course, not in the
            // loop.
            add(media::wordMovie(word),
                [&](MovieDraft draft) { return wordMovie(std::move(draft), theme, word); });
        }
    }
    for (const PhonicsUnit& unit : course.phonics) {
        // It speaks.
        add(
            media::phonicsMovie(unit),
            [&](MovieDraft draft) { return phonicsMovie(std::move(draft), unit, folder); },
            Jobs::Order::added);
    }
    add(media::introMovie(), introMovie);
    // The cast is read inside the job, so a failure to read it is a failure of that job.
    add(media::characterMovie(), [&](MovieDraft draft) {
        return characterMovie(std::move(draft),
                              Element::rootOf(sources.find("characters/cast.xml")));
    });
    jobs.run("movies");
}

// The older movies take their captions from the hardened course but their timing and video from
// the lessons, and the two are matched line by line. at() throws if a theme or story that the
// constants point to does not exist.
void makeHardMovies(const Course& hard, const HardWeek& week, const Lessons& lessons,
                    MovieSources& sources, const ContentFolder& folder) {
    const Lesson& song = lessons.themes.at(authoredSong).quarterSong;
    const Lesson& story = lessons.themes.at(hardTheme).stories.at(olderStory);
    Jobs jobs;
    for (const Variant variant : {Variant::full, Variant::stream}) {
        // The variant is the loop's own and must be copied; the song is part of `lessons` and can
        // stay a reference.
        jobs.add([&, variant] {
            folder.write(
                media::hardMovie(variant == Variant::full ? "Story_Song" : "Story_Song_st"),
                lessonMovie(MovieDraft(sources), song, variant, folder, week.authored));
        });
    }
    const Theme& theme = hard.themes.at(hardTheme);
    jobs.add([&] {
        folder.write(
            media::hardMovie("older_story"),
            olderLessonMovie(MovieDraft(sources), story, theme.stories.at(olderStory), folder));
    });
    jobs.add([&] {
        folder.write(
            media::hardMovie("older_sing_and_dance"),
            olderLessonMovie(MovieDraft(sources), lessons.themes.at(hardTheme).singAndDance,
                             theme.song, folder));
    });
    jobs.run("movies of the hard week");
}

}  // namespace vovo::sample
