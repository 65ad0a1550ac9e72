// Stops a lesson movie after each sentence and plays that sentence once more for the learner to
// speak along with. In English each word turns blue as it is spoken.
#pragma once

#include <span>

#include "core/widgets/ReadyCue.h"
#include "movie/LessonMovie.h"

namespace vovo {

/// How many words of a sentence are blue `frameNum` frames into its replay, if they began at
/// `cues`, in order, in its first play. The count begins at 1, so that a word that begins with
/// the sentence turns blue with the next.
std::size_t wordsSpoken(std::span<const int> cues, int frameNum);

/// It is attached to the movie's clip.
class SpeakAlongReplay {
public:
    enum class Start { withReadyCue, afterReadyCue };

    /// Where a player puts the movie's speak box and stars. These are the role play's, which the
    /// lesson movies are drawn for, and the other players keep.
    struct Layout {
        double speak_set_mc_y = 638.9;
        double star_mc_y = 699.7;
        double star_e_mc_y = 19.85;
        double start_txt_move_mc_y = 26.55;
        /// The movie has its star burst and counter 60 to the right of where they are to stand.
        bool movesStarsLeft = false;
    };

    /// `step` holds the speaker, the Chinese row, and the Korean and Vietnamese lines.
    SpeakAlongReplay(LessonMovie& movie, Clip& step, ReadyCue& e_mc, Start start,
                     const Layout& layout);

    /// The speak box is showing.
    bool running() const { return parts.speak_set_mc.visible(); }

private:
    void arrangeParts(const Layout& layout);
    /// The learner's own line keeps inside the movie's speak box.
    void fitIntoSpeakBox(TextField& line) const;
    void FchiEvent();
    void FremoveChiEvent();
    void FrepeatTimeStart();
    void showSentence();
    void fitText();
    void showChineseRow();
    void FwaitFrameEvent();
    void FspeakTextCationMotion();
    void colorWords(std::size_t count);
    void playStars();
    void FnextSen();

    LessonMovie& movie;
    LessonCaptions& captions;
    SpeakAlongParts& parts;
    const Language nowLan;
    ReadyCue& e_mc;
    Clip& speaker_mc;
    Clip& chi_loader_mc;
    TextField& kor_txt;
    TextField& vie_txt;
    const double chineseRowY;
    /// The frame of the ready cue on which a replay begins.
    const int readyFrame;

    /// How many frames into the sentence each word began in its first play.
    std::vector<int> captionArray;
    int sentenceLength = 0;
    std::size_t wordsColored = 0;
    Handle ticking;
    Handles wiring;
};

}  // namespace vovo
