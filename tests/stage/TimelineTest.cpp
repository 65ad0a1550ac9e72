/*
 * Checks how clips move on a virtual clock: the order within a tick, jumps, the lives of children,
 * scenes, handlers that remove their own clip, and timers. Tests mostly build a clip from markup
 * with `show`, connect listeners that add words to `heard`, let ticks or time pass and compare
 * `news()`. That call hands over only what was heard since the previous one, so the order of the
 * checks matters.
 */
#include "StageTest.h"
#include "stage/FrameWait.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;

class Timeline : public StageTest {
protected:
    /// Notes each frame that the clip enters, as "a3".
    void follow(Clip& clip, const std::string& name) {
        wiring += clip.onEveryFrame(
            [this, &clip, name] { heard.push_back(name + std::to_string(clip.currentFrame())); });
    }
};

TEST_F(Timeline, ATickMovesAllClipsThenRunsScriptsOuterFirstThenListeners) {
    Clip& outer = show(R"(<symbol name="main" frames="3"><clip name="in" length="2"/></symbol>)");
    Clip& inner = outer.clip("in");
    Handle late;
    wiring += stage.onEnterFrame(note("tick"));
    // Bound before the outer clip, so the outer-first order in the result cannot come from the
    // order of binding.
    follow(inner, "in");
    follow(outer, "out");
    wiring += outer.onFrame(2, [&] {
        EXPECT_EQ(inner.currentFrame(), 2);
        // Connected in the middle of the first tick, this listener misses that tick: "late" is
        // heard from the second one on.
        late = stage.onEnterFrame(note("late"));
    });
    rig.tick(3);
    EXPECT_EQ(news(), "out2 in2 tick out3 in1 tick late out1 in2 tick late");
}

TEST_F(Timeline, AMoveRunsItsScriptAtOnceUnlessItIsTheFrameShownOrComesFromTheClipsOwnScript) {
    Clip& clip = show(R"(<symbol name="main" frames="9"/>)");
    follow(clip, "");
    clip.gotoAndPlay(4);
    EXPECT_EQ(news(), "4");
    clip.gotoAndStop(4);
    rig.tick();
    EXPECT_EQ(news(), "");

    wiring += clip.onFrame(6, [&] {
        // A jump from the clip's own script is put off until the script is done, so the next line
        // still reads 6.
        clip.gotoAndStop(2);
        heard.push_back("still" + std::to_string(clip.currentFrame()));
    });
    clip.gotoAndPlay(6);
    rig.tick();
    EXPECT_EQ(news(), "6 still6 2");
    // Targets outside the timeline are clamped: 99 becomes the last frame, 9, and -1 becomes 1.
    clip.gotoAndStop(99);
    clip.gotoAndStop(-1);
    EXPECT_EQ(news(), "9 1");
}

TEST_F(Timeline, ChildrenLiveOnTheirFramesAndStartAfreshButAddedOnesStay) {
    Clip& clip = show(R"(<symbol name="main" frames="3" stop="all">
                           <clip name="star" length="9" frames="2">
                             <rect name="dot"><key frame="1" x="0"/><key frame="9" x="80"/></rect>
                           </clip>
                           <rect name="cover"/>
                         </symbol>)");
    Node& added = clip.add(std::make_unique<Clip>(stage));
    EXPECT_FALSE(clip.find("star"));
    EXPECT_THROW(clip.child("star"), ArtError);
    clip.gotoAndStop(2);
    const Ref<Clip> star = clip.clip("star");
    EXPECT_THAT(clip.children(), testing::ElementsAre(star.get(), clip.find("cover"), &added));
    rig.tick(4);
    // Four ticks take the star from frame 1 to frame 5, half way between the keys at 1 and 9, so x
    // is 80 * 4 / 8 = 40.
    EXPECT_EQ(clip.child("star.dot").x(), 40);
    clip.gotoAndStop(3);
    EXPECT_FALSE(star);
    clip.gotoAndStop(2);
    EXPECT_EQ(clip.clip("star").currentFrame(), 1);
}

TEST_F(Timeline, ScenesCountTheirOwnFramesAndPlayIntoEachOther) {
    Clip& clip = show(R"(<symbol name="main">
                           <scene name="a" frames="2"/>
                           <scene name="b" frames="4"><label name="mid" frame="3"/></scene>
                         </symbol>)");
    wiring += clip.onFrame("b", 1, note("b1"));
    rig.tick(2);
    EXPECT_EQ(news(), "b1");
    clip.gotoAndStop("mid");
    EXPECT_EQ(clip.currentFrame(), 3);
    // A bare number means a frame of the current scene, so this is b1 and not a1, and the script
    // speaks again.
    clip.gotoAndStop(1);
    EXPECT_EQ(news(), "b1");
    clip.gotoAndStop(9, "a");
    EXPECT_EQ(clip.currentScene() + std::to_string(clip.currentFrame()), "a2");
}

TEST_F(Timeline, ANamedEventReachesOnlyItsOwnClipAtOnce) {
    Clip& clip = show(R"(<symbol name="main"><clip name="in"/></symbol>)");
    wiring += clip.on("end", note("outer"));
    wiring += clip.clip("in").on("end", note("inner"));
    clip.clip("in").dispatch("end");
    EXPECT_EQ(news(), "inner");
}

TEST_F(Timeline, AHandlerOfAnyKindMayRemoveItsOwnClip) {
    struct Behaviour {
        std::string name = "long enough to be kept on the heap";
        Handles wiring;
    };
    using Listener = Node::Listener;
    folder.write("a.txt", "text");
    const std::vector<std::function<Handle(Clip&, Listener)>> bindings{
        [](Clip& clip, Listener act) { return clip.onFrame(2, std::move(act)); },
        [](Clip& clip, Listener act) { return clip.clip("in").onFrame(2, std::move(act)); },
        [](Clip& clip, Listener act) { return clip.onEnterFrame(std::move(act)); },
        [](Clip& clip, Listener act) { return clip.clip("in").onPress(std::move(act)); },
        [](Clip& clip, Listener act) { return clip.on(Mouse::over, std::move(act)); },
        [this](Clip&, Listener act) { return stage.every(10ms, std::move(act)); },
        [this](Clip&, const Listener& act) {
            return stage.load.text("a.txt", [act](auto) { act(); });
        },
        [this](Clip&, const Listener& act) {
            return stage.load.bytes(
                "a.txt", [](auto) { FAIL(); }, [act](auto) { act(); });
        },
    };
    for (const auto& bind : bindings) {
        Clip& clip = show(R"(<symbol name="main" frames="2">
                               <clip name="in" length="2"><rect w="50" h="50"/></clip>
                             </symbol>)");
        auto& behaviour = clip.attach<Behaviour>();
        // The clip and the behaviour attached to it are both used after `remove()`, so they must
        // live until the running handler returns.
        const auto act = [this, &clip, &behaviour] {
            clip.remove();
            clip.gotoAndPlay(1);
            heard.push_back(behaviour.name);
        };
        behaviour.wiring += bind(clip, act);
        // The second binding must stay silent: the first call removes the clip, whose behaviour
        // holds both handles, so the name is heard once.
        behaviour.wiring += bind(clip, act);
        rig.tick(5);
        rig.point(PointerInput::Action::press, {10, 10});
        rig.point(PointerInput::Action::release, {10, 10});
        EXPECT_EQ(news(), Behaviour().name) << &bind - bindings.data();
        EXPECT_EQ(stage.root().numChildren(), 0);
    }
}

TEST_F(Timeline, AWidgetsScriptMaySendItsContainerAwayFromUnderIt) {
    Clip& box = show(R"(<symbol name="main" frames="2" stop="all">
                          <clip name="praise" length="3" frames="2"/>
                        </symbol>)");
    box.gotoAndStop(2);
    Clip& praise = box.clip("praise");
    follow(praise, "");
    wiring += praise.onFrame(3, [&] {
        // The jump to frame 1 is put off because this script is still running. The box then drops
        // the praise, so that frame is never entered and the news ends with 3.
        praise.gotoAndPlay(1);
        box.gotoAndStop(1);
    });
    rig.tick(6);
    EXPECT_EQ(news(), "2 3");
}

TEST_F(Timeline, TicksCatchUpAfterAHiccupAndANewRateTakesEffectAtOnce) {
    rig.clock.set(2s);
    stage.run();
    EXPECT_EQ(stage.ticks(), 60);
    // One tick in 100 seconds: the tick count stands still, while the timer goes by time and keeps
    // firing.
    stage.setFrameRate(0.01);
    wiring += stage.every(1s, note("second"));
    rig.wait(2500ms);
    EXPECT_EQ(stage.ticks(), 60);
    EXPECT_EQ(news(), "second second");
    // The tick that was due under the old rate is not awaited: 50 ticks follow within the next
    // second, from 60 to 110.
    stage.setFrameRate(50);
    rig.wait(1s);
    EXPECT_EQ(stage.ticks(), 110);
    EXPECT_EQ(news(), "second");

    // A rate of nothing, or of no number, neither stops the clock dead nor runs away with it.
    for (const double rate : {0.0, -5.0, std::nan("")}) stage.setFrameRate(rate);
    EXPECT_EQ(stage.frameRate(), 0.01);
    rig.wait(2s);
    EXPECT_EQ(stage.ticks(), 110);
    EXPECT_EQ(news(), "second second");
    // The rate is capped at one tick a millisecond, so 10 ms add 10 ticks. The timer of zero
    // seconds below keeps the same pace.
    stage.setFrameRate(1e9);
    rig.wait(10ms);
    EXPECT_EQ(stage.ticks(), 120);

    int fired = 0;
    const Handle eager = stage.every(0s, [&fired] { ++fired; });
    rig.wait(10ms);
    EXPECT_EQ(fired, 10);
}

TEST_F(Timeline, HeldClipsAndPausedWaitsDoNotCount) {
    Clip& clip = show(R"(<symbol name="main"><clip name="in" length="9"/></symbol>)");
    FrameWait wait(clip);
    wait.start(3, note("done"));
    for (const bool hold : {false, true}) {
        clip.setHeld(hold);
        wait.setPaused(hold);
        rig.tick(2);
    }
    EXPECT_EQ(clip.clip("in").currentFrame(), 3);
    EXPECT_EQ(news(), "");
    // Two of the three frames were counted before the pause. The clip is still held here, so the
    // wait heeds its own pause and not the hold.
    wait.setPaused(false);
    rig.tick();
    EXPECT_EQ(news(), "done");
}

}  // namespace
}  // namespace vovo
