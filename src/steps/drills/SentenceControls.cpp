/*
 * Ties the language buttons, the repeat count, the pause display and the stars around a sentence
 * to one cycle of plays. The chosen language is kept in the host step: startPass writes it there
 * and the buttons show it.
 */
#include "steps/drills/SentenceControls.h"

namespace vovo {
namespace {

constexpr int usualPlays = 2;

}  // namespace

SentenceControls::SentenceControls(Clip& step, const SessionState& state, LessonStep& host)
    : lan_btn_mc(step.clip("lan_btn_mc"), LanguageButtons::Kind::sentences, state, host),
      repeatCount(lan_btn_mc.clip.clip("playNum_btn"), usualPlays),
      ques_con_set_mc(step.clip("ques_con_set_mc"), state, host),
      start_txt_move_mc(step.clip("start_txt_move_mc")),
      star_e_mc(step.clip("star_e_mc"), start_txt_move_mc),
      cycle(step, repeatCount),
      state(state),
      host(host) {
    // The host thus has a language and a repeat count before the step's first pass begins.
    startPass();
}

void SentenceControls::startPass() {
    host.nowLan = state.choiceLan;
    lan_btn_mc.show(host.nowLan);
    repeatCount.set(usualPlays);
}

void SentenceControls::playAfresh() {
    // Stopped first, so that the end of a pause has no sound to take up.
    cycle.stop();
    cycle.setPaused(false);
    ques_con_set_mc.showPaused(false);
    cycle.start();
}

void SentenceControls::winStar() {
    star_e_mc.play();
    start_txt_move_mc.play();
}

void SentenceControls::restStars() {
    star_e_mc.reset();
    start_txt_move_mc.reset();
}

}  // namespace vovo
