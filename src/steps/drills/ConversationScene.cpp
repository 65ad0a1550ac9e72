/*
 * Acts out a dialogue with two characters, a caption and a voice. The character library loads
 * first, then the background, and then startLine sets up one line at a time. The end of a voice
 * starts a wait of some frames, after which afterGap repeats the line, goes on to the next, begins
 * the second run or ends the scene. `nowNum` ties the steps together: at 0 no line is on, and
 * skipping, captions and voice changes leave the dialogue alone.
 */
#include "steps/drills/ConversationScene.h"

#include "core/ContentPaths.h"
#include "stage/Bitmap.h"
#include "steps/common/StepEnd.h"

namespace vovo {
namespace {

constexpr int termFrameNum = 40;
// One frame in 100 seconds, which all but halts the stage while a voice is paused.
constexpr double frozenFrameRate = 0.01;

using enum CharacterLibraryMovie::View;

/// How the two are seen on each frame of `ani_mc`. The first speaks on the first five.
constexpr int compositionsEach = 5;
constexpr std::array<std::array<CharacterLibraryMovie::View, 2>, 2 * compositionsEach> compositions{
    {
        {front, front},
        {front, front},
        {side, front},
        {side, front},
        {front, back},
        {front, front},
        {front, front},
        {front, side},
        {front, side},
        {back, front},
    }};

}  // namespace

ConversationScene::ConversationScene(MainShell& shell, Clip& clip, const LessonStep& host,
                                     LanguageButtons& lan_btn_mc, int reviewNum)
    : shell(shell),
      clip(clip),
      host(host),
      lan_btn_mc(lan_btn_mc),
      ani_mc(clip.clip("ani_mc")),
      caption(clip),
      ques_con_set_mc(clip.clip("ques_con_set_mc"), shell.state, *this),
      pass(ReviewMonthRule(shell.state, ReviewRotation::sixPass, reviewNum)),
      dialogue(Dialogue::in(shell.weekData.holder(pass))),
      over(dialogue.lines.empty()),
      failedLoad(shell),
      gap(clip) {
    shell.stage.load.textDecoding = TextDecoding::systemCodePage;
    // A dialogue without lines is over from the start. Nothing loads, "complete" is not
    // dispatched, and the host finds out through isOver.
    if (over) return;
    // Neither the library's address nor the names in it are shown while it loads: they would tell
    // a developer what came, and a child nothing. A failure has its line on standard error.
    loading = shell.movies.load(contentRoot(shell.state) + "/etc/conversation/character",
                                {MovieKind::characterLibrary}, [this](Result<MovieFile> file) {
                                    if (!file) return waitOnLoadingDisplay(this->shell);
                                    characters.emplace(std::move(*file));
                                    loadBackground();
                                });
}

void ConversationScene::loadBackground() {
    if (shell.state.isTablet()) shell.loading_mc.show();
    loading = shell.stage.load.picture(
        fmt::format("{}/etc/conversation/bg/{}.jpg", contentRoot(shell.state), dialogue.bgNum),
        [this](const Result<Picture>& picture) {
            if (!picture) return waitOnLoadingDisplay(shell);
            shell.loading_mc.hide();
            ani_mc.clip("bg_img_loader")
                .add(std::make_unique<Bitmap>(shell.stage, *picture, 1920, 1080));
            // The first line waits for both the library and the picture, so compose can count on
            // `characters` being set.
            startLine(1);
        },
        shell.loading_mc.Floading());
}

void ConversationScene::startLine(int number) {
    nowNum = number;
    // Only a new line resets the count. A change of voice goes through loadVoice alone and keeps
    // the plays already heard.
    nowRepeatNum = 0;
    Fchoieclan();
    loadVoice();
    compose();
}

void ConversationScene::compose() {
    const int speaking = (nowNum - 1) % 2;
    const int composition =
        speaking * compositionsEach + shell.stage.random.below(compositionsEach);
    ani_mc.gotoAndStop(composition + 1);
    for (const int who : {0, 1}) {
        Clip& holder = ani_mc.clip(fmt::format("character_{}", who + 1));
        holder.removeChildren();
        Clip& view = holder.add(
            characters->make(shell.stage, dialogue.cha[who], compositions[composition][who]));
        if (who == speaking) speaker = view;
    }
    speaker->gotoAndStop(CharacterLibraryMovie::speakingFrame);
}

void ConversationScene::loadVoice() {
    failedLoad.end();
    // A wait left over from the previous voice would otherwise run afterGap and count a play
    // against the new one.
    gap.cancel();
    sh.stop();
    const std::string folder =
        contentRoot(shell.state) + monthHalfFolder(shell.state.choiceLevel, pass);
    loading = shell.stage.load.sound(
        fmt::format("{}/08_Conversation/mp3/{}/{}.mp3", folder, toString(host.nowLan), nowNum),
        [this](const Result<Sound>& sound) {
            if (!sound) {
                // On an earlier line the learner goes on with the next button.
                if (nowNum == std::ssize(dialogue.lines)) failedLoad.begin();
                return;
            }
            voice = *sound;
            playVoice();
        });
}

void ConversationScene::playVoice() {
    caption.animate();
    sh = voice.play();
    // The learner may have paused while the voice was loading. It is started and held at once, so
    // that resuming has a channel to continue.
    if (isPaused()) sh.pause();
    sh.onEnd([this] { gap.start(termFrameNum, [this] { afterGap(); }); });
}

void ConversationScene::afterGap() {
    // With a `totalRepeatNum` of 2, the first play makes the count 1 and the line is heard again;
    // the second makes it 2 and the dialogue moves on. Over both runs that is four plays a line.
    if (++nowRepeatNum < dialogue.totalRepeatNum) return playVoice();
    if (nowNum < std::ssize(dialogue.lines)) return startLine(nowNum + 1);
    // The exchange yields false the first time the last line ends, which starts the second run,
    // and true the next time, which lets the ending below happen.
    if (!std::exchange(secondRun, true)) return startLine(1);
    speaker->gotoAndStop(CharacterLibraryMovie::stillFrame);
    FremoveEvent();
    // Set before the dispatch, so that whoever hears "complete" already finds the scene over.
    over = true;
    clip.dispatch("complete");
}

void ConversationScene::skip(int by) {
    if (nowNum == 0 || nowNum + by < 1 || nowNum + by > std::ssize(dialogue.lines)) return;
    setPaused(false);
    startLine(nowNum + by);
}

void ConversationScene::Fchoieclan() {
    if (nowNum > 0) caption.show(dialogue.lines[nowNum - 1], host.nowLan);
}

void ConversationScene::FchangeVoice() {
    setPaused(false);
    // Set outright, because setPaused returns early when nothing was paused and would leave the
    // rate as it was.
    shell.stage.setFrameRate(standardFrameRate);
    if (nowNum > 0) loadVoice();
}

void ConversationScene::setPaused(bool paused) {
    if (paused == isPaused()) return;
    gap.setPaused(paused);
    ques_con_set_mc.showPaused(paused);
    // Between two plays there is no voice to hold, and pausing the wait is enough. Otherwise the
    // channel is paused and the frame rate drops with it.
    if (gap.running()) return;
    paused ? sh.pause() : sh.resume();
    shell.stage.setFrameRate(paused ? frozenFrameRate : standardFrameRate);
}

bool ConversationScene::Fmp3StopAndPlay() {
    if (over) return false;
    setPaused(!isPaused());
    return true;
}

// Restores the frame rate first, since a scene removed during a pause would leave the stage nearly
// frozen.
void ConversationScene::FremoveEvent() {
    shell.stage.setFrameRate(standardFrameRate);
    loading.cancel();
    gap.cancel();
    sh.stop();
    nowNum = 0;
}

}  // namespace vovo
