#include "steps/common/CaptionOverlay.h"

#include <algorithm>

#include "core/SyllableBlockRow.h"
#include "stage/Stage.h"

namespace vovo {
namespace {

/// What a caption of more lines than two leaves below its last.
constexpr double footRoom = 12;

}  // namespace

RowRoom captionRoom(const Clip& holder) {
    // As wide as the other languages' captions.
    constexpr double margin = 40;
    return stageRoom(holder, margin, Stage::area.width - margin);
}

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
    if (options.ownChineseRow) {
        wiring += options.ownChineseRow->on("rowLaid", [this] { FsBoxPosiotion(); });
    } else {
        wiring += captions.caption_mc_chi.on("chiEvent", [this] {
            FchangeChiText(captions.ary, captions.chi_loader_mc, captions.textOf(Language::chi),
                           CaptionRowMode::video, captionRoom(captions.chi_loader_mc),
                           {.color = Color{0xFFFFFF}});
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
    // takes those of two, and rises from them only as far as its foot needs, so that it keeps
    // clear of what the step has above the captions. The box grows to keep the screen's foot.
    // Chinese rows grow upwards from the one row's place, and the box with them.
    double rise = 0;
    if (lines > 2) {
        text.setY(layout.L1.text_y);
        const double foot = text.toStage().map(text.textBounds()).bottom();
        rise = std::max(0.0, foot - (Stage::area.height - footRoom));
        place = {layout.L1.text_y - rise, layout.L1.black_box - rise};
    } else if (language == Language::chi) {
        rise = riseOf(chineseRow());
        place.black_box -= rise;
    }
    if (language != Language::chi) text.setY(place.text_y);
    // It grows by the rise at its top, which keeps as far above the text as it does for one line,
    // and its foot stays at the screen's.
    const Rect box = black_box.localBounds();
    const double grown = (box.height + rise) / box.height;
    black_box.setScale(1, grown);
    black_box.setY(place.black_box - box.y * (grown - 1));
    FsBoxVisibleCheckEnter();
}

const Clip& CaptionOverlay::chineseRow() const {
    return options.ownChineseRow ? *options.ownChineseRow : captions.chi_loader_mc;
}

void CaptionOverlay::FsBoxVisibleCheckEnter() {
    const Language language = movie.nowLan();
    const bool hasLine = language == Language::chi ? chineseRow().numChildren() > 0
                                                   : !captions.textOf(language).text().empty();
    const bool wanted =
        language == Language::eng ? options.boxInEnglish : captions.clipOf(language).visible();
    black_box.setVisible(options.captionState && hasLine && wanted);
}

}  // namespace vovo
