/*
 * Runs the effects, the answer clock and the cues tick by tick, and checks when they sound, when
 * they signal their end and how they rest afterwards. Signals land in the log as a name and the
 * ticks since listening began, so time spent paused or idle is part of the number. The tests also
 * cover what happens when one effect replaces another, when a pause falls into one, and when a
 * listener starts a new effect from within a signal.
 */
#include <set>

#include "WidgetTest.h"
#include "core/widgets/AnswerClock.h"
#include "core/widgets/CheerSound.h"
#include "core/widgets/Congratulation.h"
#include "core/widgets/EffectClip.h"
#include "core/widgets/EffectContainer.h"
#include "core/widgets/ReadyCue.h"

namespace vovo {
namespace {

using Feedback = WidgetTest;

TEST_F(Feedback, EveryEffectSoundsAndEndsOnItsFrameWithItsSignalsInOrder) {
    // "own" is the inner clip's signal, which comes before those of the container and while the
    // inner clip is still in place. The second container gives effectCompleteEvent alone.
    const struct {
        const char* container;
        int frame;
        Log signals;
    } cases[] = {
        {"Symbol8_752", 2, {"own", "effect_end@70", "effectCompleteEvent@70"}},
        {"Symbol8_752", 3, {"own", "effect_end@59", "effectCompleteEvent@59"}},
        {"Symbol8_752", 4, {"own", "effect_end@64", "effectCompleteEvent@64"}},
        {"Symbol8_752", 5, {"effect_end@49", "effectCompleteEvent@49"}},
        {"Symbol8copy3_725", 2, {"effectCompleteEvent@40"}},
        {"Symbol8copy3_725", 3, {"effectCompleteEvent@37"}},
        {"Symbol8copy3_725", 5, {"effectCompleteEvent@49"}},
    };
    for (const auto& [symbol, frame, signals] : cases) {
        SCOPED_TRACE(testing::Message() << symbol << " frame " << frame);
        const EffectContainer effect(place(symbol));
        effect.clip.gotoAndStop(frame);
        listen(effect.clip, "effect_end");
        listen(effect.clip, "effectCompleteEvent");
        const Handle own = effect.clip.child("mc").on("effect_end", [&] {
            log.push_back(effect.clip.find("mc") ? "own" : "own, but already removed");
        });

        // Runs all 100 ticks, more than the 70 of the longest effect, so the signals are complete
        // when compared.
        EXPECT_TRUE(soundsWithin(100));
        EXPECT_EQ(std::exchange(log, {}), signals);
        EXPECT_EQ(effect.clip.numChildren(), 0);
    }
}

TEST_F(Feedback, TheEndOfAPraiseIsHeardOnlyByWhoListenedToThatPraise) {
    for (const char* symbol : {"Symbol8_752", "Symbol8copy3_725"}) {
        SCOPED_TRACE(symbol);
        EffectContainer effect(place(symbol));
        const bool longPraise = symbol == std::string("Symbol8_752");
        int heard = 0;
        const auto listen = [&] {
            return effect.praiseEnded.connect([&] {
                EXPECT_NE(effect.clip.find("mc"), nullptr);
                ++heard;
            });
        };
        effect.praise();
        // Listening starts after praise(), because a listener belongs to the praise that is
        // running at that moment.
        Handle ending = listen();
        rig.tick(100);
        EXPECT_EQ(heard, longPraise ? 1 : 0);

        // Neither the next praise nor one that a wrong answer cut short.
        effect.praise();
        // The old listener is still held here, yet the end of this second praise does not reach
        // it.
        rig.tick(100);
        effect.praise();
        ending = listen();
        effect.wrong();
        effect.praise();
        rig.tick(100);
        EXPECT_EQ(heard, longPraise ? 1 : 0);
    }
}

TEST_F(Feedback, PraiseIsAnyOfThreeAndLetsThePointerThrough) {
    const Clip& button = place("문제재생컨트롤_631", {}, {640, 380}).clip("stop_btn");
    EffectContainer effect(place("Symbol8_752"));
    std::set<int> frames;
    for (int i = 0; i < 30; ++i) {
        effect.praise();
        // Twelve ticks are fewer than the 59 of the shortest praise, so the frame read is still
        // the praise's own. With even odds, 30 draws would miss one of the three about twice in
        // 100,000 runs.
        rig.tick(12);
        frames.insert(effect.clip.currentFrame());
        ASSERT_TRUE(ok(rig.reach(button)));
    }
    EXPECT_EQ(frames, (std::set{2, 3, 4}));
}

TEST_F(Feedback, AResetSignalsOnlyFromAnEffectAndBothSignalsOutliveANewEffect) {
    EffectContainer effect(place("Symbol8_752"));
    listen(effect.clip, "effect_end");
    listen(effect.clip, "effectCompleteEvent");
    effect.reset();
    EXPECT_EQ(log, Log{});

    effect.praise();
    // This listener starts a new effect in the middle of the reset. The second signal still has to
    // come, and the reset must not clear the new effect, which is on frame 5.
    const Handle next = effect.clip.on("effect_end", [&] { effect.wrong(); });
    effect.reset();
    EXPECT_EQ(log, (Log{"effect_end@0", "effectCompleteEvent@0"}));
    EXPECT_EQ(effect.clip.currentFrame(), 5);
}

TEST_F(Feedback, APauseHoldsTheEffectButNotTheNextOne) {
    EffectContainer effect(place("Symbol8_752"));
    listen(effect.clip, "effectCompleteEvent");
    effect.wrong();
    effect.setPaused(true);
    // The 100 paused ticks do not count for the effect, whose 49 ticks then end it at 149.
    rig.tick(100);
    effect.setPaused(false);
    rig.tick(100);

    effect.setPaused(true);
    // The pause was set before this effect began and does not hold it: it starts at tick 200 and
    // ends at 249.
    effect.wrong();
    rig.tick(100);
    EXPECT_EQ(log, (Log{"effectCompleteEvent@149", "effectCompleteEvent@249"}));
}

TEST_F(Feedback, TheCornerMascotsSendTheClipAroundThemBackToIdle) {
    Clip& holder = place("star_row");
    holder.gotoAndStop(2);
    Clip& mascots = holder.add(rig.stage.make("Tibo좌우모서리에서튀어나오는모션__775"));
    mascots.attach<EffectClip>(mascots);
    // The holder stays on its frame through 47 ticks and goes back to frame 1 on the 48th.
    rig.tick(47);
    EXPECT_EQ(holder.currentFrame(), 2);
    rig.tick();
    EXPECT_EQ(holder.currentFrame(), 1);
}

TEST_F(Feedback, TheClockTicksOnlyWhileItRunsAndSignalsOnce) {
    AnswerClock clock(place("clock_mc_736"));
    listen(clock.clip, "timeSndCompleteEvent");
    EXPECT_FALSE(soundsWithin(200) || clock.clip.visible());

    clock.start();
    EXPECT_TRUE(soundsWithin(20) && clock.clip.visible());
    clock.setPaused(true);
    // Silence is asked for only from the third tick after the pause on, and in the same way after
    // the reset below.
    rig.tick(2);
    EXPECT_FALSE(soundsWithin(98));
    clock.setPaused(false);
    EXPECT_TRUE(soundsWithin(400));
    // Of the 417 ticks, 200 passed before the start and 100 in the pause, which leaves 20 before
    // the pause and 97 after it.
    EXPECT_EQ(log, Log{"timeSndCompleteEvent@417"});

    clock.start();
    rig.tick(20);
    clock.reset();
    rig.tick(2);
    EXPECT_FALSE(soundsWithin(200));
    // The reset ended the second run without a signal, so the one entry is still that of the
    // first.
    EXPECT_EQ(log.size(), 1U);
}

TEST_F(Feedback, TheCongratulationAndTheReadyCuePlayOnceAndRest) {
    Congratulation congratulation(place("con_snd_702"));
    ReadyCue cue(place("레디스타트효과_바로시작_653"));
    listen(congratulation.clip, "complete");
    listen(cue.clip, "NO_ACTION_EVENT");
    EXPECT_FALSE(soundsWithin(10));

    congratulation.play();
    cue.play();
    EXPECT_TRUE(soundsWithin(300));
    // Both were started at tick 10, so the cue took 4 ticks and the congratulation 122.
    EXPECT_EQ(log, (Log{"NO_ACTION_EVENT@14", "complete@132"}));
    EXPECT_EQ(congratulation.clip.currentFrame(), 1);
    EXPECT_FALSE(cue.isShowing());
}

TEST_F(Feedback, OneCheerClipNeverPicksItsLastFrameAndTheOtherNeverItsFirst) {
    const auto framesPicked = [this](const char* symbol) {
        std::set<int> frames;
        // Each draw uses a new clip. The sets compared below show both that three frames do come
        // up and that the fourth does not.
        for (int i = 0; i < 30; ++i) {
            Clip& cheer = place(symbol);
            pickCheer(cheer);
            frames.insert(cheer.currentFrame());
        }
        return frames;
    };
    EXPECT_EQ(framesPicked("추임새효과음_738"), (std::set{1, 2, 3}));
    EXPECT_EQ(framesPicked("추임새효과음복사본_626"), (std::set{2, 3, 4}));
}

}  // namespace
}  // namespace vovo
