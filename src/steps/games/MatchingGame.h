// A memory game: five words and their pictures are shown, turned over and shuffled, and the learner
// finds the pairs.
#pragma once

#include <deque>

#include "core/widgets/EffectContainer.h"
#include "core/widgets/LanguageButtons.h"
#include "core/widgets/StarBurst.h"
#include "stage/FrameWait.h"
#include "steps/common/PictureBox.h"
#include "steps/games/MatchingCard.h"
#include "steps/games/PreviewTimer.h"

namespace vovo {

class MatchingGame final : public LessonStep {
public:
    static constexpr std::string_view symbol = "_27_Words2_874";

    MatchingGame(MainShell& shell, Clip& clip);

    void FremoveEvent() override;
    void Fchoieclan() override;
    bool canChangeLan() const override { return picturesLoaded; }

private:
    /// A numbered place on the table. The slots stay where they are; the cards move under them.
    struct Slot {
        Clip& frame_mc;
        Node& choice_frame_mc;
        Clip& num_txt;
    };
    struct Pick {
        const Slot& slot;
        MatchingCard& card;
    };

    void FstartCardGame();
    void FloadImg(std::size_t index);
    void FgameStart();
    MatchingCard* FgetHitNum(const Slot& slot);
    void FclickNumBox(const Slot& slot);
    void keepPair();
    void turnBack();
    void end();

    MainShell& shell;
    Clip& clip;
    Clip& frame_mc;
    Clip& num_txt_mc;
    Clip& up_snd;
    Clip& ok_snd;
    Clip& whisle_snd_mc;
    PreviewTimer timer;
    EffectContainer effect_mc;
    LanguageButtons lan_btn_mc;
    StarCounter start_txt_move_mc;
    StarBurst star_e_mc;

    std::vector<Word> words;
    /// A word card for each word, and then a picture card for each.
    std::deque<MatchingCard> cardBoxAry;
    std::deque<PictureBox> pictures;
    std::deque<Slot> slots;
    /// The cards that are turned in this try.
    std::vector<Pick> clickBoxAry;
    int score = 0;
    bool picturesLoaded = false;

    FrameWait wait;
    Handles wiring;
};

}  // namespace vovo
