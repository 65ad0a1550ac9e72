/*
 * Places single controls on a stage, presses them by pointer and reads from a log what they told
 * their host. The host notes its language with each call, so the log also shows whether a control
 * changed the language before or after calling. Its willing flag plays a host that refuses, in
 * which case a control has to keep its look. The session state is passed in by the test and
 * decides on Vietnamese and on the key hints.
 */
#include "WidgetTest.h"
#include "core/widgets/LanguageButtons.h"
#include "core/widgets/QuestionControl.h"

namespace vovo {
namespace {

using Kind = LanguageButtons::Kind;

/// Logs each call with the language that the step has at that moment.
struct Host : LessonStep {
    // The log is held by reference, so that two hosts can write into one list and show the order
    // of their calls.
    explicit Host(std::vector<std::string>& log) : log(log) {}

    void FremoveEvent() override {}
    void FchangeLan() override { note("FchangeLan"); }
    // Leaves nowLan as it is, so the entry holds both the language asked for and the one before
    // it.
    void FchangeLanTo(Language to) override { note("to " + std::string(toString(to)) + " from"); }
    void FchangeLan_na() override { note("FchangeLan_na"); }
    void Fchoieclan() override { note("Fchoieclan"); }
    void FchangeVoice() override { note("FchangeVoice"); }
    void FchangeRepeatNum() override { note("FchangeRepeatNum"); }
    void FprevQues() override { note("FprevQues"); }
    void FnextQues() override { note("FnextQues"); }
    // The result tells the control whether the host went along; the call is logged even when the
    // host refuses.
    bool Fmp3StopAndPlay() override {
        note("Fmp3StopAndPlay");
        return willing;
    }
    bool canChangeLan() const override { return willing; }
    LessonStep* conversation() override { return scene; }

    void note(const std::string& call) {
        log.push_back(call + " " + std::string(toString(nowLan)));
    }

    std::vector<std::string>& log;
    bool willing = true;
    LessonStep* scene = nullptr;
};

class Controls : public WidgetTest {
protected:
    static constexpr Point middle{640, 400};

    // Joins the codes of the visible buttons. Two visible ones would give two codes run together,
    // so a match with a single code also proves that the others are hidden.
    static std::string shownButtons(const LanguageButtons& set) {
        std::string shown;
        for (const Language language : allLanguages) {
            const std::string code(toString(language));
            if (set.clip.child(code + "_btn").visible()) shown += code;
        }
        return shown;
    }

    // Works only while exactly one language button shows, because the joined codes are used as the
    // name of the child to click.
    void clickShown(const LanguageButtons& set) {
        ASSERT_TRUE(ok(rig.click(set.clip.child(shownButtons(set) + "_btn"))));
    }

    SessionState state;
    // The log belongs to the base class and therefore exists before the host that refers to it.
    Host host{log};
};

TEST_F(Controls, EachLanguageSetTellsItsHostInItsOwnWayOnItsOwnEvent) {
    // The host starts in eng, so an entry ending in kor was logged after the change. The quiz set
    // leaves the change to its host, which does nothing here, so eng still shows. The conversation
    // set calls the scene, whose own language is vie, and not the host.
    const struct {
        const char* symbol;
        Kind kind;
        Log onPress;
        Log onRelease;
        const char* shown = "kor";
    } sets[] = {
        {"롤플레이한영버튼_649", Kind::speakAlong, {"to kor from eng"}, {}},
        {"한영버튼세트copy2_646", Kind::wordCards, {}, {"Fchoieclan kor"}},
        {"한영버튼세트copy2복사본_876", Kind::guardedCards, {}, {"Fchoieclan kor"}},
        {"한영버튼세트copy3_583", Kind::video, {"FchangeLan_na kor"}, {}},
        {"한영버튼세트copy4_669", Kind::sentences, {"Fchoieclan kor"}, {}},
        {"한영버튼세트copy5_750", Kind::quiz, {"FchangeLan eng"}, {}, "eng"},
        {"한영버튼세트copy_691", Kind::conversation, {"Fchoieclan vie", "FchangeVoice vie"}, {}},
    };
    // The conversation is told apart from its host by a language of its own.
    Host scene(log);
    scene.nowLan = Language::vie;
    host.scene = &scene;

    for (const auto& expected : sets) {
        SCOPED_TRACE(expected.symbol);
        // Back to eng, since an earlier set may have moved the host on.
        host.nowLan = Language::eng;
        const LanguageButtons set(place(expected.symbol, {}, middle), expected.kind, state, host);
        rig.point(PointerInput::Action::press, middle);
        // Emptying the log here keeps the calls of the press apart from those of the release.
        EXPECT_EQ(std::exchange(log, {}), expected.onPress);
        rig.point(PointerInput::Action::release, middle);
        EXPECT_EQ(std::exchange(log, {}), expected.onRelease);
        EXPECT_EQ(shownButtons(set), expected.shown);
    }
    EXPECT_EQ(host.nowLan, Language::kor);
}

TEST_F(Controls, VietnameseJoinsTheCycleOnlyWhereItIsOffered) {
    LanguageButtons set(place("한영버튼세트copy3_583", {}, middle), Kind::video, state, host);
    const auto round = [&](int presses) {
        Log shown;
        for (int i = 0; i < presses; ++i) {
            clickShown(set);
            shown.push_back(shownButtons(set));
            EXPECT_EQ(toString(host.nowLan), shown.back());
        }
        return shown;
    };
    EXPECT_EQ(round(3), (Log{"kor", "chi", "eng"}));
    // The mode changes after the set was built, so it has to be looked up at the press. The first
    // round ended on eng, so this one begins where that one did.
    state.vieMode = VieMode::VIE;
    EXPECT_EQ(round(4), (Log{"kor", "chi", "vie", "eng"}));
}

TEST_F(Controls, TheGuardedSetIgnoresASlideOffAndWaitsForItsHost) {
    const LanguageButtons set(place("한영버튼세트copy2복사본_876", {}, middle), Kind::guardedCards,
                              state, host);
    rig.point(PointerInput::Action::press, middle);
    // The release lands far from the button pressed at (640, 400), so nothing follows although the
    // host is still willing.
    rig.point(PointerInput::Action::release, {100, 100});
    host.willing = false;
    // Now the click is complete but the host refuses, and the language stays eng.
    clickShown(set);

    EXPECT_EQ(log, Log{});
    EXPECT_EQ(shownButtons(set), "eng");
    EXPECT_EQ(host.nowLan, Language::eng);
}

TEST_F(Controls, TheRepeatButtonAsksTheHost) {
    const LanguageButtons set(place("한영버튼세트copy4_669", {}, middle), Kind::sentences, state,
                              host);
    ASSERT_TRUE(ok(rig.click(set.clip.child("playNum_btn"))));
    EXPECT_EQ(log, Log{"FchangeRepeatNum eng"});
}

TEST_F(Controls, TheQuestionControlForwardsPressesAndSwapsOnlyIfTheHostPauses) {
    const QuestionControl control(place("문제재생컨트롤_631", {}, middle), state, host);
    // The order matters: the click on stop_btn swaps it for play_btn, and the click on play_btn
    // swaps them back, which the last part of the test relies on.
    for (const char* button : {"stop_btn", "prev_btn", "play_btn", "next_btn"}) {
        ASSERT_TRUE(ok(rig.click(control.clip.child(button)))) << button;
    }
    EXPECT_EQ(
        log, (Log{"Fmp3StopAndPlay eng", "FprevQues eng", "Fmp3StopAndPlay eng", "FnextQues eng"}));

    host.willing = false;
    ASSERT_TRUE(ok(rig.click(control.clip.child("stop_btn"))));
    EXPECT_FALSE(control.showsPaused());
}

TEST_F(Controls, ATabletShowsNoKeyHints) {
    for (const DeviceType device : {DeviceType::tablet, DeviceType::mini}) {
        // Set before the control is built, so that it finds the device type in place.
        state.deviceType = device;
        const QuestionControl control(place("문제재생컨트롤copy_685"), state, host);
        for (const char* hint : {"icon_4", "icon_ok", "icon_6"}) {
            EXPECT_EQ(control.clip.child(hint).visible(), device == DeviceType::mini) << hint;
        }
    }
}

}  // namespace
}  // namespace vovo
