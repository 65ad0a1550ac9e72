// The learner hears the week's sentences, records them all in one go while turning the pages, and
// watches the pages turn to their own voice. Nothing is scored, and it never ends by itself.
#pragma once

#include "core/widgets/LanguageButtons.h"
#include "core/widgets/QuestionControl.h"
#include "core/widgets/StarBurst.h"
#include "steps/common/PageCounter.h"
#include "steps/common/SentenceCycle.h"
#include "steps/common/SentencePicture.h"
#include "steps/common/SentenceText.h"
#include "steps/common/Sentences.h"
#include "steps/speaking/ListeningSign.h"
#include "steps/speaking/PageTurnLog.h"
#include "steps/speaking/SampleRecorder.h"

namespace vovo {

class JuniorRolePlay final : public LessonStep {
public:
    static constexpr std::string_view symbol = "_28_Role_Play_mc_880";

    JuniorRolePlay(MainShell& shell, Clip& clip);

    void FremoveEvent() override;
    void FprevQues() override { turnPage(-1); }
    void FnextQues() override { turnPage(+1); }
    /// The control shows only during a recording, which goes on: a pause just swaps its buttons.
    bool Fmp3StopAndPlay() override { return true; }
    void FchangeRepeatNum() override { repeats.next(); }
    void Fchoieclan() override;

private:
    enum class Pass { none, listening, recording, playback };

    void FloadMovieInfor();
    /// Covers the buttons that the pass does not use.
    void enter(Pass newPass);
    void endPass();

    const Sentence& page() const { return pages[nowNum]; }
    void FwordImg();
    void FloadSound();
    void showPageAtOnce(int number);
    void showText() { text.show(page().text[nowLan], nowLan); }
    void awardStar();
    void restStars();

    void Fnative();
    void pageHeard();

    void FrecordStart();
    void turnPage(int by);

    void FresultPlayMyVoice();

    MainShell& shell;
    Clip& clip;
    SentencePicture picture;
    SentenceText text;
    PageCounter page_mc;
    LanguageButtons lan_btn_mc;
    RepeatCount repeats;
    QuestionControl ques_con_set_mc;
    StarCounter start_txt_move_mc;
    StarBurst star_e_mc;
    ListeningSign listening_mc;
    Clip& native_btn;
    Clip& record_btn;
    Clip& play_btn;
    Pass pass = Pass::none;

    std::vector<Sentence> pages;
    /// The page that is showing, from 0.
    int nowNum = 0;
    /// The pictures of the last listening pass, by page.
    std::map<int, Picture> imgAry;
    SentenceCycle cycle;
    SampleRecorder recorder;
    Samples soundBytes;
    PageTurnLog turns;
    Channel myVoice;
    Handles wiring;
};

}  // namespace vovo
