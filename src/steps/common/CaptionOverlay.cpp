#include "steps/common/CaptionOverlay.h"

#include "core/SyllableBlockRow.h"
#include "stage/Stage.h"

namespace vovo {

CaptionOverlay::CaptionOverlay(LessonMovie& movie, Options options)
    : movie(movie),
      captions(*movie.captions),
      options(options),
      black_box(movie.clip.add(movie.clip.stage().make("s_black_box_cls"))) {
    captions.lan_btn_mc.hide();
    black_box.setName("black_box");
    black_box.setAlpha(black_box_alpha);
    black_box.hide();
    if (options.englishLeading) captions.textOf(Language::eng).setLeading(engTf);

    for (const Language language : {Language::chi, Language::kor, Language::eng, Language::vie}) {
        Clip& caption = captions.clipOf(language);
        const std::optional<double> y = language == Language::vie ? options.caption_mc_vie_y
                                        : language == Language::chi
                                            ? options.caption_mc_chi_y
                                            : captionLayout[language].caption_mc_y;
        if (y) caption.setY(*y);
        caption.raise();
        wiring += caption.on("setStartFnEvent_" + std::string(toString(language)),
                             [this] { FsBoxPosiotion(); });
    }
    if (!options.ownChineseRow) {
        wiring += captions.caption_mc_chi.on("chiEvent", [this] {
            FchangeChiText(captions.ary, captions.chi_loader_mc, captions.textOf(Language::chi),
                           CaptionRowMode::video, {.color = Color{0xFFFFFF}});
            FsBoxPosiotion();
        });
        wiring += captions.caption_mc_chi.on("removeEvent",
                                             [this] { captions.chi_loader_mc.removeChildren(); });
    }
    wiring += movie.clip.onEnterFrame([this] { FsBoxVisibleCheckEnter(); });
}

void CaptionOverlay::FsBoxPosiotion() {
    const Language language = movie.nowLan();
    TextField& text = captions.textOf(language);
    const CaptionLayout& layout = captionLayout[language];
    const int lines = language == Language::chi ? 1 : text.numLines();
    CaptionPlace place = lines == 2 ? layout.L1 : layout.L2;
    // From the places of one line, a longer caption would run off the bottom of the screen: it
    // rises from those of two by its further lines, and the box grows to keep the screen's foot.
    double rise = 0;
    if (lines > 2) {
        rise = text.textHeight() * (lines - 2) / lines;
        place = {layout.L1.text_y - rise, layout.L1.black_box - rise};
    }
    if (language != Language::chi) text.setY(place.text_y);
    black_box.setY(place.black_box);
    // Its foot stays where that of two lines is.
    const double foot = black_box.localBounds().bottom();
    black_box.setScale(1, (foot + rise) / foot);
    FsBoxVisibleCheckEnter();
}

void CaptionOverlay::FsBoxVisibleCheckEnter() {
    const Language language = movie.nowLan();
    const Clip& row = options.ownChineseRow ? *options.ownChineseRow : captions.chi_loader_mc;
    const bool hasLine = language == Language::chi ? row.numChildren() > 0
                                                   : !captions.textOf(language).text().empty();
    const bool wanted =
        language == Language::eng ? options.boxInEnglish : captions.clipOf(language).visible();
    black_box.setVisible(options.captionState && hasLine && wanted);
}

}  // namespace vovo
