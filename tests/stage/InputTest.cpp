/*
 * Feeds pointer, key and text input to a stage and checks which nodes and handlers answer.
 * Listeners append words to heard, and news() joins and empties them, so an expectation covers
 * only what came since the last one. Later steps of a test build on the state left by earlier
 * ones, so their order matters.
 */
#include "StageTest.h"
#include "container/support/controlStageText.h"
#include "stage/ScrollPane.h"

namespace vovo {
namespace {

using enum PointerInput::Action;
using Input = StageTest;

// The three large rects lie over both targets yet must let the pointer through: one ignores the
// mouse, one is invisible, and one is masked to a hole far from the points used. Rect b has alpha
// 0 and still counts as hit.
TEST_F(Input, ThePointerReachesTheTopmostNodeAndTheClipsAroundIt) {
    Clip& clip = show(R"(<symbol name="main">
                           <clip name="a" button="true"><rect name="face" w="99" h="99" sink="4"/></clip>
                           <rect name="b" x="50" w="99" h="99" alpha="0"/>
                           <rect w="999" h="999" mouse="false"/>
                           <rect w="999" h="999" visible="false"/>
                           <rect w="999" h="999" mask="hole"/><rect name="hole" x="500" w="9" h="9"/>
                         </symbol>)");
    for (const std::string name : {"a", "b"}) {
        wiring += clip.child(name).on(Mouse::over, note("over-" + name));
        wiring += clip.child(name).on(Mouse::out, note("out-" + name));
        wiring += clip.child(name).onPress(note("press-" + name));
        wiring += clip.child(name).onClick(note("click-" + name));
    }
    wiring += clip.onClick(note("click-main"));

    rig.point(press, {10, 10});
    EXPECT_TRUE(stage.pointer.overButton());
    EXPECT_EQ(clip.child("a.face").stageBounds().y, 4);
    rig.point(release, {10, 10});
    EXPECT_EQ(news(), "over-a press-a click-a click-main");

    rig.point(press, {10, 10});
    // Press and release hit different nodes, so neither is clicked, but main holds both and is.
    rig.point(release, {60, 10});
    EXPECT_EQ(news(), "press-a out-a over-b click-main");
    EXPECT_FALSE(stage.pointer.overButton());
    EXPECT_EQ(clip.child("a.face").stageBounds().y, 0);
}

TEST_F(Input, ADraggedNodeKeepsItsGripAndItsLimits) {
    Node& card =
        show(
            R"(<symbol name="main"><clip scale="2"><rect name="card" w="20" h="20"/></clip></symbol>)")
            .child("card");
    wiring += card.onPress([&] { stage.pointer.startDrag(card, Rect{0, 0, 100, 30}); });
    rig.point(press, {10, 10});
    rig.point(move, {110, 410});
    // The scale of 2 halves the way moved: 100 and 400 on the stage are 50 and 200 in the clip,
    // and the limit cuts 200 to 30.
    EXPECT_EQ(card.position(), (Point{50, 30}));
    card.remove();
    rig.point(release, {0, 0});
}

TEST_F(Input, AScrollPaneFollowsDragAndWheelWithinItsPicture) {
    ScrollPane pane(stage.root(), rig.renderer.snapshot({100, 300}), 200, 200);
    rig.point(press, {50, 150});
    rig.point(release, {70, 50});
    rig.point(move, {70, 10});
    EXPECT_EQ(pane.scrollPosition(), 100);
    stage.takePointer({wheel, {50, 50}, -99});
    // 400 is the end of the range: the 100 by 300 picture fitted to a width of 200 is 600 high,
    // and 200 of it show at once.
    EXPECT_EQ(pane.scrollPosition(), 400);
}

TEST_F(Input, AKeyHandlerIsAddedOnceAndMayHandOverToAnother) {
    for (int i = 0; i < 2; ++i) {
        // The name added twice yields one call, and step, added during that call, waits for the
        // next key.
        stage.keys.add("menu", [this](int) {
            stage.keys.remove("menu");
            stage.keys.add("step", [this](int) { heard.emplace_back("step"); });
            heard.emplace_back("menu");
        });
    }
    rig.key(key::enter);
    EXPECT_EQ(news(), "menu");
    rig.key(key::enter);
    EXPECT_EQ(news(), "step");
}

TEST_F(Input, AHeldKeyHandlerOutlivesTheScreenBeforeIt) {
    std::optional<Handle> before = stage.keys.hold("menu", [this](int) { note("old")(); });
    const Handle after = stage.keys.hold("menu", [this](int) { note("new")(); });
    rig.key(key::enter);
    // Dropping the older handle must not take away the newer handler of the same name.
    before.reset();
    rig.key(key::enter);
    EXPECT_EQ(news(), "new new");
}

TEST_F(Input, AFieldIsEditedByWholeCharactersAndThroughTheInputMethod) {
    TextField& field =
        show(R"(<symbol name="main"><text name="t" w="300" editable="true"/></symbol>)").text("t");
    rig.type("unheard");
    ASSERT_TRUE(ok(rig.click(field)));
    rig.type("aệ果");
    rig.key(key::left);
    rig.key(key::backspace);
    const double width = field.textWidth();
    stage.takeText({"", "하"});
    // 하 is still being composed, so it widens the drawn text without being part of text().
    EXPECT_EQ(field.text(), "a果");
    EXPECT_GT(field.textWidth(), width);
    stage.takeText({"한", ""});
    rig.key(key::home);
    rig.key(key::backspace);
    rig.key(key::forwardDelete);
    field.hide();
    rig.type("unheard");
    EXPECT_EQ(field.text(), "한果");
}

TEST_F(Input, TheNativeInputIsMadeOnceKeepsItsLimitsAndCanBeDisposedOfTwice) {
    controlStageText input;
    wiring += input.events.connect([this](std::string_view event) { heard.emplace_back(event); });
    input.init(stage, {10, 10, 200, 50}, 30, "id");
    input.init(stage, {0, 0, 1, 1}, 30, "other");
    input.maxChars(5);
    input.restrict("a-z0-9_");
    input.assignFocus();
    rig.type("A_ 7한xyz");
    stage.setFocus(nullptr);
    // The second init changed nothing, so id remains; A, the space and 한 are outside the allowed
    // set, and y and z would exceed five characters.
    EXPECT_EQ(input.text(), "id_7x");
    EXPECT_EQ(news(), "keyboradActive txtChange keyboradDeactive");

    input.assignFocus();
    stage.takeKeyboardClosed();
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_EQ(news(), "keyboradActive keyboradDeactive");

    input.assignFocus();
    input.dispose();
    input.dispose();
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_EQ(stage.root().numChildren(), 0);
}

}  // namespace
}  // namespace vovo
