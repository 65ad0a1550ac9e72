// A sentence's pieces on shuffled tiles, which are dragged onto the answer box in their order.
#pragma once

#include "steps/common/SentenceText.h"
#include "steps/drills/ExerciseBoard.h"

namespace vovo {

class UnscrambleBoard final : public ExerciseBoard {
public:
    explicit UnscrambleBoard(Clip& step);

    /// "/" separates the sentence's pieces.
    void Fquestion(std::string_view sentence, std::string_view choices, Language language) override;
    /// Takes the sentence and the tiles away too.
    void withdraw() override;
    void clear() override { text.clear(); }

private:
    struct Tile {
        Clip& clip;
        /// Where the artwork puts it.
        Point layoutPlace;
    };

    void cutIntoPieces(std::string_view sentence);
    void FsetExam();
    void FbtnDown(int piece);
    void FbtnUp(int piece, Point home);
    void FsetNextText();

    Stage& stage;
    SentenceText text;
    Clip& box_mc;
    Node& drag_txt_mc;
    Clip& exam_set_mc;
    Clip& click_snd;
    /// The n-th carries the n-th piece, wherever it lies.
    std::vector<Tile> tiles;

    Language language = Language::eng;
    std::vector<std::string> pieces;
    /// How many of them are placed.
    int nowIdx = 0;
    Handles presses;
    Handle dragEnd;
};

}  // namespace vovo
