// One card of the matching game: it shows a word or its picture, and can be turned over.
#pragma once

#include "movie/Language.h"
#include "stage/Clip.h"

namespace vovo {

/// Its place and its side change at once. Only the drawing inside it takes time to follow.
class MatchingCard {
public:
    explicit MatchingCard(Clip& clip);
    MatchingCard(const MatchingCard&) = delete;

    /// Puts it back on its first place, face down and unmarked.
    void layOut();
    bool isFaceUp() const;
    void turnUp();
    void turnDown();
    void markPaired();
    /// Shows it going from `from` into a pile with the others, and out again to where it lies now.
    void showDeal(Point from, Point pile);

    /// Writes on a word card.
    void FsetText(const std::string& text, Language language);

    Clip& clip;
    /// Two cards are a pair if this is the same on both.
    std::string word;

private:
    void land();

    Clip& mc;
    Clip& paired_mc;
    const Point firstPlace;
    Handle dealing;
};

}  // namespace vovo
