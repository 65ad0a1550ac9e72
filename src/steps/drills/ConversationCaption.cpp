#include "steps/drills/ConversationCaption.h"

#include <algorithm>

#include "core/CaptionLayout.h"
#include "core/SyllableBlockRow.h"
#include "platform/Text.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

constexpr double oneLineHeight = 110;
constexpr PerLanguage<CaptionPlace> tallPlace{
    .eng = {-35, 720}, .kor = {-14.65, 750}, .vie = {-50, 720}};
constexpr PerLanguage<CaptionPlace> lowPlace{
    .eng = {51, 800}, .kor = {60, 800}, .chi = {0, 810}, .vie = {36, 800}};

}  // namespace

ConversationCaption::ConversationCaption(Clip& scene)
    : text_mc(scene.clip("text_mc")),
      back_mc(scene.child("back_mc")),
      fields{.eng = &text_mc.text("mc.text_"),
             .kor = &text_mc.text("mc.kor_text_"),
             .vie = &text_mc.text("mc.vie_text_")},
      chi_loader_mc(text_mc.clip("mc.chi_loader_mc")),
      size_mc(text_mc.child("mc.size_mc")) {
    back_mc.setAlpha(black_box_alpha);
    back_mc.hide();
}

void ConversationCaption::show(const LessonItem& line, Language language) {
    for (const Language each : allLanguages) {
        if (!fields[each]) continue;
        fields[each]->setText(each == language ? replaced(line.text[each], "#", "\n") : "");
    }
    chi_loader_mc.removeChildren();
    TextField* field = fields[language];
    const bool tall = field && field->textHeight() > oneLineHeight;
    const CaptionPlace& place = (tall ? tallPlace : lowPlace)[language];
    if (field) field->setY(place.text_y);
    // Further rows rise from the place of the one row, and the box with them.
    const double rise = field ? 0 : showChinese(line.text.chi);
    back_mc.setY(place.black_box - rise);
}

double ConversationCaption::showChinese(std::string_view line) {
    // Its hanzi stand in the middle of their blocks, and so does a full stop.
    const BlockRowStyle style{
        .overlap = 40, .y = 10, .symbol = "chi_block_cls_con", .tuckFullStop = false};
    const auto blocks = layOutBlocks(chi_loader_mc, conversationSyllables(line), style);
    for (Clip* block : blocks) {
        TextField& hanzi = block->text("chi_txt");
        if (hanzi.text() == " .") hanzi.setAlign(Align::start);
    }
    if (blocks.empty()) return 0;
    // What follows the last ")" makes a block too, an empty one after a closing mark: the row is
    // centred on what it shows.
    const auto shown = std::find_if(blocks.rbegin(), blocks.rend(), [](const Clip* block) {
        return !block->text("chi_txt").text().empty();
    });
    const double unseen = shown == blocks.rend() ? 0 : blocks.back()->x() - (*shown)->x();
    chi_loader_mc.setX(size_mc.x() + 30 + unseen / 2 +
                       (size_mc.width() - chi_loader_mc.width() + blocks.back()->width()) / 2);
    const Rect room = size_mc.bounds();
    fitRow(chi_loader_mc, blocks, {.left = room.x, .right = room.right()}, style);
    return riseOf(chi_loader_mc, style);
}

void ConversationCaption::animate() {
    back_mc.show();
    text_mc.gotoAndPlay(2);
}

}  // namespace vovo
