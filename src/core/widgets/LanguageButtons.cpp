#include "core/widgets/LanguageButtons.h"

namespace vovo {

LanguageButtons::LanguageButtons(Clip& clip, Kind kind, const SessionState& state, LessonStep& host)
    : clip(clip), kind(kind), state(state), host(host) {
    const bool needsClick = kind == Kind::wordCards || kind == Kind::guardedCards;
    for (const Language language : allLanguages) {
        wiring += buttonOf(language).on(needsClick ? Mouse::click : Mouse::press,
                                        [this, language] { press(language); });
    }
    if (kind == Kind::sentences) {
        wiring += clip.child("playNum_btn").onPress([&host] { host.FchangeRepeatNum(); });
    }
    show(Language::eng);
}

void LanguageButtons::show(Language language) {
    for (const Language each : allLanguages) buttonOf(each).setVisible(each == language);
}

void LanguageButtons::press(Language shown) {
    // A quiz moves its own language on, and shows the button itself.
    if (kind == Kind::quiz) return host.FchangeLan();
    if (kind == Kind::guardedCards && !host.canChangeLan()) return;

    const Language next = nextLanguage(shown, state.offersVietnamese());
    show(next);
    if (kind == Kind::speakAlong) return host.FchangeLanTo(next);

    host.nowLan = next;
    if (kind == Kind::video) {
        host.FchangeLan_na();
    } else if (kind != Kind::conversation) {
        host.Fchoieclan();
    } else if (LessonStep* conversation = host.conversation()) {
        conversation->Fchoieclan();
        conversation->FchangeVoice();
    }
}

Node& LanguageButtons::buttonOf(Language language) const {
    return clip.child(std::string(toString(language)) + "_btn");
}

}  // namespace vovo
