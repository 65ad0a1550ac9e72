#include "sample/movies/Movies.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "sample/Jobs.h"
#include "sample/movies/PhonicsFilm.h"
#include "sample/source/Element.h"

namespace vovo::sample {
namespace {

enum class Variant { stream, full };

bool servesSpeakAlong(LessonKind kind) {
    return kind == LessonKind::story || kind == LessonKind::storySong ||
           kind == LessonKind::wordChant;
}

Bytes lessonMovie(MovieDraft draft, const Lesson& lesson, Variant variant,
                  const ContentFolder& folder) {
    draft.addKitAndStars();
    draft.addSymbols("lesson.xml");
    const auto holder = [&](const char* name, const media::Path& video) {
        if (video.empty()) return std::string();
        const std::string file = variant == Variant::full ? video.filename().string() : "";
        if (!file.empty()) draft.add(file, sample::readFile(folder.file(video)));
        return fmt::format("    <{} name=\"{}\" y=\"80\" last=\"{}\" video=\"{}\"/>\n",
                           lesson.kind == LessonKind::wordChant ? "nested_holder" : "holder", name,
                           lesson.timing.frames, file);
    };
    // The song and word chant players move the stars 60 to the left; the role play leaves them.
    const bool starsMove =
        lesson.kind == LessonKind::storySong || lesson.kind == LessonKind::wordChant;
    const std::string root =
        fmt::format("  <lesson name=\"main\" last=\"{}\" starsX=\"{}\">\n{}{}  </lesson>\n",
                    lesson.timing.frames, starsMove ? 156 : 96, holder("movie_mc", lesson.video),
                    holder("movie_mc2", lesson.secondVideo));

    std::string table;
    for (const auto& [first, last, words] : lesson.timing.lines) {
        table += fmt::format("  <sentence first=\"{}\" last=\"{}\" words=\"{}\"/>\n", first, last,
                             fmt::join(words, " "));
    }
    return draft.sign(servesSpeakAlong(lesson.kind) ? "speakAlong" : "lesson", "main", table, root);
}

Bytes wordMovie(MovieDraft draft, const Theme& theme, const Word& word) {
    draft.add("picture.svg", sample::readFile(word.picture));
    draft.addSymbols("word.xml");
    return draft.sign(
        "word", "main", "",
        fmt::format("  <{} name=\"main\" color=\"{}\"/>\n", word.motion, theme.color));
}

Bytes introMovie(MovieDraft draft) {
    draft.addKitAndStars();
    draft.addSymbols("intro.xml");
    return draft.sign("intro", "intro", "", "");
}

std::string attributesOf(const Element& element, std::string_view except) {
    std::string text;
    for (const auto& [name, value] : element.attributes()) {
        if (name != except) text += fmt::format(" {}=\"{}\"", name, value);
    }
    return text;
}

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
    Jobs jobs;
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
            add(path, [=, &folder](MovieDraft draft) {
                return lessonMovie(std::move(draft), lesson, variant, folder);
            });
        }
    }
    for (const Theme& theme : course.themes) {
        for (const Word& word : theme.words) {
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
    add(media::characterMovie(), [&](MovieDraft draft) {
        return characterMovie(std::move(draft),
                              Element::rootOf(sources.find("characters/cast.xml")));
    });
    jobs.run("movies");
}

}  // namespace vovo::sample
