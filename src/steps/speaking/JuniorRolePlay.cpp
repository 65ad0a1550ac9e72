/*
 * Moves through three passes over the same pages, with the pass, the page number and the page list
 * as shared state. Listening runs by itself: the cycle asks for a page, FwordImg loads the
 * picture, FloadSound the sound, and pageHeard goes to the next page or ends the pass. Recording
 * lets the learner turn pages and logs each turn, and playback repeats those turns beside the
 * recorded voice. The loading steps look at the pass to decide what to do, so a pass is entered
 * before its first page is shown.
 */
#include "steps/speaking/JuniorRolePlay.h"

#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

constexpr int startFrame = 10;
constexpr int nextTermFrameNum = 30;

SentenceLayout pageLayout() {
    return {.lineY = {.eng = {58, 32, 17}, .kor = {58, 32, 17}, .vie = {56, 30, 15}},
            .rowY = {80, 50},
            .lineMarks = true};
}

}  // namespace

JuniorRolePlay::JuniorRolePlay(MainShell& shell, Clip& clip)
    : shell(shell),
      clip(clip),
      picture(shell, clip.clip("motion_set_mc")),
      text(clip.clip("motion_set_mc.text_mc.split_loader_mc"), pageLayout(),
           clip.child("motion_set_mc.band_mc")),
      page_mc(clip.clip("page_mc")),
      lan_btn_mc(clip.clip("lan_btn_mc"), LanguageButtons::Kind::sentences, shell.state, *this),
      repeats(clip.clip("lan_btn_mc.playNum_btn"), 1),
      ques_con_set_mc(clip.clip("ques_con_set_mc"), shell.state, *this),
      start_txt_move_mc(clip.clip("start_txt_move_mc")),
      star_e_mc(clip.clip("star_e_mc"), start_txt_move_mc),
      listening_mc(clip.clip("listening_mc")),
      native_btn(clip.clip("native_btn")),
      record_btn(clip.clip("record_btn")),
      play_btn(clip.clip("play_btn")),
      cycle(clip, repeats),
      recorder(shell.stage, [this] { endPass(); }),
      turns(clip) {
    nowLan = shell.state.choiceLan;
    lan_btn_mc.show(nowLan);
    enter(Pass::listening);
    wiring += clip.onFrame(startFrame, [this] { FloadMovieInfor(); });
    wiring += endOnLastFrame(shell, clip);
}

void JuniorRolePlay::FloadMovieInfor() {
    shell.stage.load.textDecoding = TextDecoding::systemCodePage;
    pages = elementarySentences(shell);
    // Without sentences the clip is not stopped and no button is wired, so it runs on toward its
    // last frame, where endOnLastFrame waits.
    if (pages.empty()) return;

    clip.stop();
    picture.showBox();
    wiring += cycle.playDue.connect([this] { FwordImg(); });
    wiring += cycle.finished.connect([this] { pageHeard(); });
    wiring += native_btn.onClick([this] { Fnative(); });
    wiring += record_btn.onClick([this] { FrecordStart(); });
    wiring += play_btn.onClick([this] { FresultPlayMyVoice(); });
    Fnative();
}

// With no pass all covers are off, and in listening all three are on. Recording keeps layer_mc_1
// and layer_mc_2, and playback layer_mc_1 and layer_mc_3, so that its own button stays free to
// stop it.
void JuniorRolePlay::enter(Pass newPass) {
    pass = newPass;
    const auto coverUnless = [this](std::string_view cover, Pass own) {
        clip.child(cover).setVisible(pass != Pass::none && pass != own);
    };
    coverUnless("layer_mc_1", Pass::none);
    coverUnless("layer_mc_2", Pass::playback);
    coverUnless("layer_mc_3", Pass::recording);
    record_btn.gotoAndStop(pass == Pass::recording ? 2 : 1);
    play_btn.gotoAndStop(pass == Pass::playback ? 2 : 1);
    ques_con_set_mc.clip.setVisible(pass == Pass::recording);
    ques_con_set_mc.showPaused(false);
}

// Works from any pass. soundBytes changes only if a recording was open, so ending a playback keeps
// the voice for another one.
void JuniorRolePlay::endPass() {
    if (recorder.recordIng()) soundBytes = recorder.FrecordStop();
    myVoice.stop();
    turns.stop();
    enter(Pass::none);
}

void JuniorRolePlay::FwordImg() {
    // Listening passes on all addresses and keeps the picture of each page. Later passes use only
    // the first and fall back on the kept picture, which at() requires to be there. With no pass
    // the picture is shown without going on to the sound; silent is fixed at the call, before the
    // pass can change.
    const bool cached = pass != Pass::listening;
    const std::span addresses(page().picture);
    picture.FwordImg(cached ? addresses.first(1) : addresses,
                     [this, cached, silent = pass == Pass::none](const Result<Picture>& loaded) {
                         if (!loaded && !cached) return waitOnLoadingDisplay(shell);
                         if (!loaded) picture.show(imgAry.at(nowNum));
                         if (!cached) imgAry.insert_or_assign(nowNum, *loaded);
                         if (!silent) FloadSound();
                     });
}

void JuniorRolePlay::FloadSound() {
    page_mc.show(nowNum + 1, pages.size());
    cycle.FloadSound(page().sound[nowLan], [this](bool loaded) {
        if (pass != Pass::listening) return showText();
        if (!loaded) {
            text.clear();
            return waitOnLoadingDisplay(shell);
        }
        showText();
        cycle.play();
    });
}

void JuniorRolePlay::showPageAtOnce(int number) {
    cycle.stop();
    nowNum = number;
    page_mc.show(nowNum + 1, pages.size());
    showText();
    FwordImg();
}

void JuniorRolePlay::awardStar() {
    // A burst that has only just begun would not enter its counting frame again.
    star_e_mc.reset();
    star_e_mc.play();
    start_txt_move_mc.play();
}

void JuniorRolePlay::restStars() {
    star_e_mc.reset();
    start_txt_move_mc.reset();
}

void JuniorRolePlay::Fchoieclan() {
    if (!pages.empty()) Fnative();
}

void JuniorRolePlay::Fnative() {
    endPass();
    shell.stage.sounds.stopAll();
    restStars();
    imgAry.clear();
    enter(Pass::listening);
    nowNum = 0;
    cycle.start();
}

void JuniorRolePlay::pageHeard() {
    awardStar();
    if (nowNum + 1 < std::ssize(pages)) {
        return cycle.after(nextTermFrameNum, [this] {
            ++nowNum;
            cycle.start();
        });
    }
    restStars();
    for (Clip* button : {&native_btn, &record_btn, &play_btn}) button->setAlpha(1);
    endPass();
}

void JuniorRolePlay::FrecordStart() {
    if (pass == Pass::recording) return endPass();
    if (!recorder.FrecordStart()) return;
    enter(Pass::recording);
    showPageAtOnce(0);
    turns.startLogging();
}

void JuniorRolePlay::turnPage(int by) {
    // Refused turns are not logged, so a replay, which also starts on page 0, stays within the
    // pages: with three, +1 on page 2 and -1 on page 0 do nothing.
    if (pass != Pass::recording || nowNum + by < 0 || nowNum + by >= std::ssize(pages)) return;
    turns.log(by);
    cycle.stop();
    nowNum += by;
    ques_con_set_mc.showPaused(false);
    if (by > 0) {
        awardStar();
    } else {
        start_txt_move_mc.add(-1);
        restStars();
    }
    picture.bounce();
    if (nowLan == Language::chi) text.clear();
    FwordImg();
}

void JuniorRolePlay::FresultPlayMyVoice() {
    shell.stage.sounds.stopAll();
    // Runs on a click and also when the voice ends, so a call during playback closes it. Replayed
    // turns come on later frames, so page 0 is in place before the first one counts from it.
    if (pass == Pass::playback) {
        endPass();
    } else {
        enter(Pass::playback);
        myVoice = recorder.play(soundBytes);
        myVoice.onEnd([this] { FresultPlayMyVoice(); });
        turns.startReplay([this](int by) { showPageAtOnce(nowNum + by); });
    }
    showPageAtOnce(0);
}

void JuniorRolePlay::FremoveEvent() {
    // The wiring goes first, so that no click or cycle signal can start a pass during the
    // clean-up. The page list is cleared last, because the loading steps index into it.
    wiring.cancel();
    endPass();
    picture.cancel();
    cycle.stop();
    shell.stage.sounds.stopAll();
    restStars();
    pages.clear();
}

}  // namespace vovo
