/*
 * Turns the course into files in two rounds, first sounds and pictures, then videos. Each round
 * queues its work as jobs and then runs them, so a queued function must own what it needs or refer
 * to things that outlive the round, such as the course and the painter. Songs and stories are
 * recorded while the jobs are being queued, and the jobs do the painting and encoding. The paths
 * come from `media`, and the lessons returned at the end tie videos, timings and movie names
 * together.
 */
#include "sample/Studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "sample/picture/Film.h"
#include "sample/picture/GuidePage.h"
#include "sample/picture/Stills.h"
#include "sample/picture/Video.h"
#include "sample/recording/Band.h"
#include "sound/AudioFile.h"

namespace vovo::sample {
namespace {

using media::Path;

constexpr QSize thumbnailSize(480, 270);
constexpr const char* phonicsColor = "#FFE7A8";
// A word drill plays a word again after this time, whether it has ended or not.
constexpr double wordSeconds = 22.0 / framesPerSecond;

Tongue tongueOf(Language language) {
    // Indexed by the value of Language, so the entries must keep the order of that enum, and a new
    // language needs its entry at the same position.
    constexpr std::array tongues{Tongue::english, Tongue::korean, Tongue::mandarin,
                                 Tongue::vietnamese};
    return tongues[static_cast<std::size_t>(language)];
}

// Only the start of the name counts, so `girl2` speaks as a girl. A name that matches nothing here
// gets the man's voice.
Speaker speakerOf(const std::string& character) {
    if (character.starts_with("boy")) return Speaker::boy;
    if (character.starts_with("girl")) return Speaker::girl;
    if (character.starts_with("gm")) return Speaker::grandma;
    return character.starts_with("woman") ? Speaker::teacher : Speaker::man;
}

// `name` has no extension: `story_1` becomes `story_1_st.movie` and `story_1.movie`. The stream
// movie's path stays empty for the two kinds that have none.
Lesson lesson(LessonKind kind, const Path& name, const Recording& recording, const Path& video,
              const Path& secondVideo = {}) {
    const bool streams = kind != LessonKind::wordChant && kind != LessonKind::goodbyeSong;
    return {.kind = kind,
            .timing = recording.timing,
            .video = video,
            .secondVideo = secondVideo,
            .streamMovie = streams ? name.string() + "_st.movie" : "",
            .fullMovie = name.string() + ".movie"};
}

}  // namespace

Studio::Studio(const Course& course, const std::filesystem::path& art, const ContentFolder& folder,
               bool keepVideos)
    : course(course),
      folder(folder),
      keepVideos(keepVideos),
      painter(art / "drawings/mascot"),
      music(playRound(course.backgroundMusic)) {}

void Studio::makeSoundsAndPictures() {
    int number = 0;
    for (const Guide& guide : course.guides) {
        addPicture(media::guides() / fmt::format("step_{}.jpg", ++number),
                   [&] { return guidePage(painter, guide); });
    }
    addPicture(media::phonicsMarker(), [&] {
        // Needs a first phonics unit with at least one word.
        return painter.sprites().fitted(course.phonics.front().words.front().picture, 32);
    });
    // Quiet, since it plays under the voices of a drill.
    jobs.add([&] {
        // Works on a copy, because recordStory() is given the same music at its full level.
        writeAudio(Audio(music).normalize(0.16F), folder.file(media::etc() / "mp3/BGM.mp3"));
    });
    addWords();
    for (const Theme& theme : course.themes) {
        addSentences(theme);
        for (std::size_t half = 0; half < halves; ++half) addDialogue(theme, half);
    }
    // Blocks until the files are written, and throws if a job has failed.
    jobs.run("sounds and pictures");
}

void Studio::addWords() {
    for (const Word& word : allWords(course)) {
        // The first theme that has the word gives its colour. A word found only in the phonics
        // units takes the phonics colour.
        const auto theme = std::ranges::find_if(course.themes, [&](const Theme& candidate) {
            return std::ranges::count(candidate.words, word.name(), &Word::name) > 0;
        });
        const std::string color = theme == course.themes.end() ? phonicsColor : theme->color;
        addPicture(media::wordPicture(word),
                   [=, this] { return wordPicture(painter, word.picture, color); });
        for (const Language language : languages) {
            // A word may lack a text in some language, and then it gets no sound there.
            if (word.text[language].empty()) continue;
            const auto say = [=, file = folder.file(media::wordSound(word, language))] {
                const Voice voice{.tongue = tongueOf(language)};
                // The limit is 22 / 30, or about 0.73 seconds.
                writeAudio(speakWithin(word.text.spoken(language), voice, wordSeconds).audio, file);
            };
            // Speech runs in the order it was added, so the order of the loops and calls that add
            // it is part of the result.
            jobs.add(say, Jobs::Order::added);
        }
    }
}

void Studio::addSentences(const Theme& theme) {
    for (const Sentence& sentence : theme.sentences) {
        // One picture serves all languages, while each language gets its own sound.
        addPicture(media::sentencePicture(theme, sentence),
                   [&] { return sentencePicture(painter, sentence.scene); });
        for (const Language language : languages) {
            addSpeech(media::sentenceSound(theme, sentence, language), sentence.text, language);
        }
    }
}

void Studio::addDialogue(const Theme& theme, std::size_t half) {
    const Dialogue& dialogue = theme.dialogues[half];
    addPicture(media::etc() / fmt::format("conversation/bg/{}.jpg", dialogue.backgroundNumber),
               [&] { return dialogueBackground(painter, dialogue.backdrop); });
    for (std::size_t i = 0; i < dialogue.lines.size(); ++i) {
        for (const Language language : languages) {
            // The two characters take turns: the third line has i = 2, so it goes to `3.mp3` and
            // is spoken by the first character.
            addSpeech(media::dialogueSounds(theme, half) / codeOf(language) /
                          fmt::format("{}.mp3", i + 1),
                      dialogue.lines[i], language,
                      {.speaker = speakerOf(dialogue.characters[i % 2]), .pace = 1.1});
        }
    }
}

void Studio::addSpeech(const Path& path, const Phrase& phrase, Language language, Voice voice) {
    // The language decides the tongue, whatever the caller put there, so callers choose only
    // speaker and pace.
    voice.tongue = tongueOf(language);
    const auto say = [file = folder.file(path), text = phrase.spoken(language), voice] {
        writeAudio(speak(text, voice).audio, file);
    };
    jobs.add(say, Jobs::Order::added);
}

void Studio::addPicture(const Path& path, std::function<QImage()> paint) {
    // The file is settled now, but `paint` runs later on a pool thread. Whatever it refers to must
    // last until jobs.run() returns.
    jobs.add([file = folder.file(path), paint = std::move(paint)] { savePicture(paint(), file); });
}

Lessons Studio::makeVideos() {
    Lessons lessons;
    for (const Theme& theme : course.themes) lessons.themes.push_back(addLessons(theme));
    const Recording goodbye = recordSong(course.goodbyeSong);
    const Path name = media::etc() / "goodbye/song";
    // addVideo() gives back its path at once, so the lesson is complete before its video exists.
    // The videos are written by the run below.
    lessons.goodbyeSong = lesson(LessonKind::goodbyeSong, name, goodbye,
                                 addVideo(name.string() + ".flv", course.goodbyeSong, goodbye));
    jobs.run("videos");
    return lessons;
}

// Three videos serve the four song lessons: the animation, the dance and the chanted dance. All
// four take their timing from the one recording of the song, so the drummed and chanted versions
// rely on their lines falling on the same frames.
ThemeLessons Studio::addLessons(const Theme& theme) {
    using enum LessonKind;
    const Path home = media::folderOf(theme);
    const Recording song = recordSong(theme.song);
    const Path animation = addVideo(home / "song.flv", theme.song, song);
    const Path dance =
        addVideo(home / "song_dance.flv", danced(theme.song, course.songDance), withDrums(song));
    const Path chant = addVideo(home / "chant_dance.flv", danced(theme.song, course.chantDance),
                                recordSongAsChant(theme.song));
    ThemeLessons lessons{
        .quarterSong = lesson(quarterSong, home / "quarter_song", song, animation, dance),
        .storySong = lesson(storySong, home / "story_song", song, animation),
        .storyChant = lesson(storyChant, home / "story_chant", song, chant, animation),
        .singAndDance = lesson(singAndDance, home / "sing_and_dance", song, dance)};

    for (std::size_t i = 0; i < halves; ++i) {
        // The video and the movies of a lesson share one stem, so the first word chant has
        // `word_chant_1.flv` beside `word_chant_1.movie`.
        const auto filmed = [&](LessonKind kind, const char* stem, const Script& script,
                                const Recording& recording) {
            const Path name = home / fmt::format("{}_{}", stem, i + 1);
            return lesson(kind, name, recording,
                          addVideo(name.string() + ".flv", script, recording));
        };
        const Script& words = theme.wordChants[i];
        // Recorded once for two videos, so the chant and its dance have the same sound and timing.
        const Recording chanted = recordWordChant(words);
        lessons.stories[i] =
            filmed(story, "story", theme.stories[i], recordStory(theme.stories[i], music));
        lessons.wordChants[i] = filmed(wordChant, "word_chant", words, chanted);
        lessons.wordDances[i] =
            filmed(wordDance, "word_dance",
                   danced(words, i == 0 ? course.songDance : course.chantDance), chanted);
    }
    return lessons;
}

Path Studio::addVideo(const Path& path, const Script& script, const Recording& recording) {
    // The film is built now, on the calling thread, and only its writing waits for the pool. The
    // shared pointer lets the job be copied, as std::function requires, without copying the film.
    jobs.add([this, path, film = std::make_shared<const Film>(painter, script, recording)] {
        // The folder is asked to keep an earlier video only if that was wished for. The thumbnails
        // are made again in either case.
        if (!keepVideos || !folder.keep(path)) writeVideo(*film, folder.file(path));
        for (std::size_t i = 0; i < media::thumbnailsPerVideo; ++i) {
            const QImage still = film->still(i % film->script.lines.size());
            savePicture(
                still.scaled(thumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                folder.file(media::thumbnail(path, i)));
        }
    });
    return path;
}

}  // namespace vovo::sample
