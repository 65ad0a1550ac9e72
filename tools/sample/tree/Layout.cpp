/*
 * Builds the paths under which the application looks for its content, out of data files and
 * relative links to the media. A Layout holds the roots of several parallel trees and works
 * through months and halves; a second entry point makes only what the hard tree has to hold
 * differently. Places are formed without a root and joined to each one, so the variants of a movie
 * lie at matching paths. Themes and their movies are picked by the same index, and numbered files
 * follow the order of the data file they belong to.
 */
#include "sample/tree/Layout.h"

#include <fmt/format.h>

#include "sample/movies/Movies.h"
#include "sample/tree/WeekData.h"

namespace vovo::sample {
namespace {

using media::Path;

constexpr int months = 12;
constexpr int highestLevel = 6;
constexpr int elementaryLevels = 3;

// Names the two weeks of a half: 0 gives weeks 1 and 2, any other value weeks 3 and 4.
const char* halfName(std::size_t half) {
    return half == 0 ? "12" : "34";
}

Path levelFolder(int level) {
    return fmt::format("Level_{}", level);
}

Path monthFolder(int level, int month) {
    return levelFolder(level) / fmt::format("Month_{}", month);
}

// Level 2, month 3 and half 1 give `Level_2/Month_3/3-34`. The path has no root, so one value
// serves for the plain, stream and iOS trees.
Path halfFolder(int level, int month, std::size_t half) {
    return monthFolder(level, month) / fmt::format("{}-{}", month, halfName(half));
}

// From 1 to 12, whatever the count has run to.
int calendarMonth(int month) {
    // Taking off one before the remainder keeps 12 as 12, where a bare remainder would give 0; 13
    // becomes 1 and 14 becomes 2.
    return (month - 1) % months + 1;
}

// Keeps references to the course, the lessons and the folder, which must outlive it. With an empty
// `tree` the roots are plain paths in the content folder.
class Layout {
public:
    // The trees are made inside `tree`.
    Layout(const Course& course, const Lessons& lessons, const ContentFolder& folder,
           const Path& tree = {})
        : tree(tree),
          root(tree / "contents_TOTAL/contents_BtoC_T"),
          streamRoot(tree / "contents_TOTAL/contents_BtoC_T_st"),
          elementaryRoot(tree / "contents_TOTAL/contents_BtoC_Ele_T"),
          iosRoot(tree / "contents_IOS/contents_BtoC_T_st"),
          phonicsPack(tree / "contents_Vovo/contents_BtoC/phonics"),
          course(course),
          lessons(lessons),
          folder(folder) {}

    void run() const {
        for (int month = 1; month <= months; ++month) {
            placeSongAndDanceMonth(month);
            for (std::size_t half = 0; half < halves; ++half) {
                placeStoryAndPlayHalf(month, half);
                placeElementaryHalf(month, half);
            }
        }
        for (int month = 3; month <= months; month += 3) placeQuarterSongs(month);
        placeGoodbyeSong();
        placeWords();
        placePhonics();
        placeSharedFolders();
    }

    // The first half of the hard month in each course, its quarter's songs and the goodbye song,
    // with the hard week's own movies. Returns the paths, within the tree, that it must not
    // take over.
    std::set<Path> runHard() const {
        // The ordinary links come first, and replaceLesson() then swaps three lessons for the hard
        // movies. Words, phonics and the shared folders are not made here, as mirror() shows them
        // from the rest of the content.
        placeSongAndDanceMonth(hardMonth);
        placeStoryAndPlayHalf(hardMonth, 0);
        placeElementaryHalf(hardMonth, 0);
        placeQuarterSongs(hardMonth);
        placeGoodbyeSong();

        // `olderStory` counts from 0, the folders from 1. No offset for the half is needed, since
        // this is half 0: an `olderStory` of 1 would give `04_Musical_Story_2`, the name that
        // placeStoryAndPlayHalf() has just used.
        const Path story =
            halfFolder(2, hardMonth, 0) / fmt::format("04_Musical_Story_{}", olderStory + 1);
        const std::string name = fmt::format("Musical_Story_{}_{}", hardMonth, olderStory + 1);
        replaceLesson(story, name, media::hardMovie("older_story"), {});
        const Path song = monthFolder(1, hardMonth) / "song";
        replaceLesson(song, "sing_and_dance", media::hardMovie("older_sing_and_dance"), {});
        const Path quarter = levelFolder(2) / quarterOf(hardMonth);
        // This lesson has a stream movie of its own, so all three links are made anew and its path
        // is not among those returned.
        replaceLesson(quarter, quarterSongNames[authoredSong], media::hardMovie("Story_Song"),
                      media::hardMovie("Story_Song_st"));
        // The older form cannot stream: without it the player takes the full movie.
        return {(streamRoot / story / (name + "_st.movie")).lexically_relative(tree),
                (streamRoot / song / "sing_and_dance_st.movie").lexically_relative(tree)};
    }

private:
    // The months after the first wrap round the year: 3 gives `Month_3_4_5_Song` and 12 gives
    // `Month_12_1_2_Song`.
    static std::string quarterOf(int month) {
        return fmt::format("Month_{}_{}_{}_Song", month, calendarMonth(month + 1),
                           calendarMonth(month + 2));
    }

    void replaceLesson(const Path& place, const std::string& name, const Path& fullMovie,
                       const Path& streamMovie) const {
        // All three old links have to go first. placeLesson() makes no stream link when
        // `streamMovie` is empty, so the ordinary one would otherwise stay and show another movie
        // than the full variant.
        for (const Path& variant :
             {root / place / (name + ".movie"), iosRoot / place / (name + "_IOS.movie"),
              streamRoot / place / (name + "_st.movie")}) {
            folder.remove(variant);
        }
        placeLesson(place, name, Lesson{.streamMovie = streamMovie, .fullMovie = fullMovie});
    }

    // March has the first theme.
    std::size_t themeIndex(int month) const {
        // Adding 12 before taking off 3 keeps January and February from going below zero ahead of
        // the cast. With three themes March gives 12 % 3 = 0, April 1 and January 10 % 3 = 1.
        // March gets index 0 as long as the number of themes divides 12, and there must be at
        // least one theme.
        return static_cast<std::size_t>(month + months - 3) % course.themes.size();
    }
    const Theme& themeOf(int month) const { return course.themes[themeIndex(month)]; }
    // Shares its index with themeOf(), so `lessons.themes` must have the order of `course.themes`
    // and be at least as long.
    const ThemeLessons& lessonsOf(int month) const { return lessons.themes[themeIndex(month)]; }

    // The three variants of a lesson movie.
    void placeLesson(const Path& place, const std::string& name, const Lesson& lesson) const {
        folder.link(root / place / (name + ".movie"), lesson.fullMovie);
        // The iOS variant is the full movie again, under another name.
        folder.link(iosRoot / place / (name + "_IOS.movie"), lesson.fullMovie);
        if (lesson.streamMovie.empty()) return;
        folder.link(streamRoot / place / (name + "_st.movie"), lesson.streamMovie);
    }

    // Videos lie beside the stream movies. Their names may differ from the lesson's, as
    // `story_chant_new.flv` does beside `story_chant_st.movie`.
    void placeVideo(const Path& place, const std::string& name, const Path& video) const {
        folder.link(streamRoot / place / (name + ".flv"), video);
    }

    // Each level and quarter shows another line, so that a page of the collection has few twins.
    void placeThumbnail(const char* list, int level, int month, const std::string& name,
                        const Path& video) const {
        const Path place =
            root / "storage_thumnail" / list / levelFolder(level) / std::to_string(month);
        // The quarter counts from March: March to May give 0, December to February 3. Level 2 in
        // June with the name `1` gives 4 + 1 + 1 = 6. The length of the name sets `song` and
        // `chant` one line apart.
        const auto line =
            static_cast<std::size_t>(2 * level + (month + months - 3) % months / 3) + name.size();
        folder.link(place / (name + ".png"), media::thumbnail(video, line));
    }

    void placeSongAndDanceMonth(int month) const {
        const ThemeLessons& theme = lessonsOf(month);
        const Path song = monthFolder(1, month) / "song";
        placeLesson(song, "story_song", theme.storySong);
        placeLesson(song, "story_chant", theme.storyChant);
        placeLesson(song, "sing_and_dance", theme.singAndDance);
        placeVideo(song, "story_song", theme.storySong.video);
        placeVideo(song, "story_chant_new", theme.storyChant.video);
        placeVideo(song, "sing_and_dance_new", theme.singAndDance.video);
        // Song Play looks for the stream variant under the plain root.
        folder.link(root / song / "story_song_st.movie", theme.storySong.streamMovie);
        folder.link(root / song / "story_song.flv", theme.storySong.video);

        placeThumbnail("song", 1, month, "song", theme.storySong.video);
        // The chant has two videos: the song list shows a picture of the second, the dance list
        // one of the first.
        placeThumbnail("song", 1, month, "chant", theme.storyChant.secondVideo);
        placeThumbnail("dance", 1, month, "chant", theme.storyChant.video);
        placeThumbnail("dance", 1, month, "sing", theme.singAndDance.video);

        for (std::size_t half = 0; half < halves; ++half) {
            const Path place = halfFolder(1, month, half);
            folder.write(root / place / "data.xml", kindergartenData(themeOf(month), half));
            placeLesson(place / "04_Word_Chant", "word_chant", theme.wordChants[half]);
            placeLesson(place / "04_Word_Chant", "word_dance", theme.wordDances[half]);
            placeVideo(place / "04_Word_Chant", "word_dance_new", theme.wordDances[half].video);
            const std::string name = fmt::format("word_{}", half + 1);
            placeThumbnail("song", 1, month, name, theme.wordChants[half].video);
            placeThumbnail("dance", 1, month, name, theme.wordDances[half].video);
        }
    }

    void placeStoryAndPlayHalf(int month, std::size_t half) const {
        const Theme& theme = themeOf(month);
        const Path place = halfFolder(2, month, half);
        folder.write(root / place / "data.xml", kindergartenData(theme, half));
        folder.link(root / place / "02_Theme_Words/jpg", media::words() / "jpg");
        // Files are numbered in the order of halfOf(), which kindergartenData() also uses for its
        // pattern. Both must take the same half, or sentence n would get the picture and sounds of
        // another.
        placeSentences(root / place / "03_Pattern_Practice", "", theme,
                       halfOf(theme.sentences, half));
        folder.link(root / place / "08_Conversation/mp3", media::dialogueSounds(theme, half));

        std::size_t week = 2 * half;
        for (const Lesson& story : lessonsOf(month).stories) {
            // The number is raised here and used again in the name below, so folder and file
            // agree: two stories in half 1 get 3 and 4.
            const Path storyFolder = place / fmt::format("04_Musical_Story_{}", ++week);
            const std::string name = fmt::format("Musical_Story_{}_{}", month, week);
            placeLesson(storyFolder, name, story);
            placeVideo(storyFolder, name, story.video);
        }
    }

    void placeElementaryHalf(int month, std::size_t half) const {
        const Theme& theme = themeOf(month);
        const Path place = elementaryRoot / halfFolder(1, month, half);
        // Both halves of a month get the same text, as its two weeks serve for weeks 1 and 2 and
        // again for 3 and 4.
        folder.write(place / "data.xml", elementaryData(theme));
        for (std::size_t group = 0; group < halves; ++group) {
            const std::size_t week = 2 * half + group + 1;
            const Path words = place / fmt::format("01_Word_{}", week);
            folder.link(words / "jpg", media::words() / "jpg");
            int number = 0;
            // elementaryData() lists the words through beginningWith() with the same group, so
            // file n is the sound of the n-th word there. The count starts again in each week's
            // folder.
            for (const Word& word : beginningWith(theme.words, group)) {
                folder.link(words / fmt::format("mp3/chi/{}.mp3", ++number),
                            media::wordSound(word, Language::chi));
            }
            // Odd months use picture sets 1 to 4, even months 5 to 8: week 3 of April has
            // `7-1.jpg`, `7-2.jpg` and so on. The sounds take no such prefix.
            const std::size_t pictureSet = month % 2 == 1 ? week : week + 4;
            placeSentences(place / fmt::format("02_Patterns_{}", week),
                           fmt::format("{}-", pictureSet), theme,
                           beginningWith(theme.sentences, group));
        }
    }

    void placeSentences(const Path& place, const std::string& picturePrefix, const Theme& theme,
                        const std::vector<Sentence>& sentences) const {
        int number = 0;
        for (const Sentence& sentence : sentences) {
            folder.link(place / fmt::format("jpg/{}{}.jpg", picturePrefix, ++number),
                        media::sentencePicture(theme, sentence));
            for (const Language language : languages) {
                // The number was already raised for the picture, so the sounds of every language
                // share it.
                folder.link(place / fmt::format("mp3/{}/{}.mp3", codeOf(language), number),
                            media::sentenceSound(theme, sentence, language));
            }
        }
    }

    void placeQuarterSongs(int month) const {
        const std::string quarter = quarterOf(month);
        const Path place = levelFolder(2) / quarter;
        folder.write(root / place / (quarter + ".xml"), quarterSongData(course));
        for (std::size_t i = 0; i < quarterSongNames.size(); ++i) {
            const std::string name = quarterSongNames[i];
            // Chosen by the song's place in the list and not by the month, so each quarter has the
            // same songs. quarterSongData() pairs names and captions by the same index; at()
            // throws if there are fewer themes than names.
            const Lesson& song = lessons.themes.at(i).quarterSong;
            placeLesson(place, name, song);
            placeVideo(place, name + "_ani", song.video);
            placeVideo(place, name + "_dance_new", song.secondVideo);
            // Thumbnails lie outside the level folders, so the links that lead levels 3 to 6 to
            // level 2 do not cover them and each level needs its own.
            for (int level = 2; level <= highestLevel; ++level) {
                placeThumbnail("song", level, month, std::to_string(i + 1), song.video);
                placeThumbnail("dance", level, month, std::to_string(i + 1), song.secondVideo);
            }
        }
    }

    void placeGoodbyeSong() const {
        const Path place = levelFolder(1) / "good_bye_song";
        folder.write(root / place / "data.xml", goodbyeSongData(course));
        placeLesson(place, "good_bye_song", lessons.goodbyeSong);
    }

    void placeWords() const {
        for (const Theme& theme : course.themes) {
            for (const Word& word : theme.words) {
                folder.link(root / levelFolder(1) / "word_swf" / (word.name() + ".movie"),
                            media::wordMovie(word));
            }
        }
        // Shadowing asks for a phonics word in lower case, every other step with a capital.
        for (const Word& word : allWords(course)) {
            const Path sound = media::wordSound(word, Language::eng);
            const Path asListed = sound.parent_path() / (word.name() + ".mp3");
            // Where the file already has the listed name, the link would point to itself.
            if (asListed != sound) folder.link(asListed, sound);
        }
    }

    void placePhonics() const {
        for (const PhonicsUnit& unit : course.phonics) {
            // Two units make a month, from March on: units 1 and 2 give month 3 with the halves
            // `12` and `34`, units 19 and 20 give month 12, and unit 21 gives 13, which becomes 1.
            // After 24 units the names within a level would repeat.
            const int month = calendarMonth((unit.number + 1) / 2 + 2);
            folder.link(phonicsPack / fmt::format("Level{}/Phonics_{}_{}.movie", unit.level + 1,
                                                  month, halfName(unit.number % 2 == 1 ? 0 : 1)),
                        media::phonicsMovie(unit));
        }
        folder.link(phonicsPack / "Level2/check.png", media::phonicsMarker());
    }

    void placeSharedFolders() const {
        // Guides and phonics words are read from whichever root was chosen last.
        for (const Path& place : {root, elementaryRoot}) {
            folder.link(place / "words", media::words());
            folder.link(place / "guide", media::guides());
        }
        folder.link(root / "etc", media::etc());
        folder.link(root / "phonics", phonicsPack);
        for (const Path& place : {root, streamRoot, iosRoot}) {
            // Each higher level is a link to the whole folder of level 2 in the same tree, so
            // whatever is placed there shows in all of them.
            for (int level = 3; level <= highestLevel; ++level) {
                folder.link(place / levelFolder(level), place / levelFolder(2));
            }
        }
        for (int level = 2; level <= elementaryLevels; ++level) {
            folder.link(elementaryRoot / levelFolder(level), elementaryRoot / levelFolder(1));
        }
        // The path has no `tree` before it: only run() leads here, and it is called on a Layout
        // whose tree is empty.
        folder.link("contents_TOTAL/contents_BtoC_Ele_ACA", elementaryRoot);
    }

    const Path tree;
    const Path root;
    const Path streamRoot;
    const Path elementaryRoot;
    const Path iosRoot;
    const Path phonicsPack;

    const Course& course;
    const Lessons& lessons;
    const ContentFolder& folder;
};

}  // namespace

void layOut(const Course& course, const Lessons& lessons, const ContentFolder& folder) {
    Layout(course, lessons, folder).run();
}

void layOutHard(const Course& hard, const Lessons& lessons, const ContentFolder& folder) {
    // The argument is evaluated before mirror() begins, so the hard tree already holds its own
    // files when the remaining places are filled with links.
    folder.mirror(hardTree, Layout(hard, lessons, folder, hardTree).runHard());
}

}  // namespace vovo::sample
