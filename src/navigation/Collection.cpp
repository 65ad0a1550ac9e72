/*
 * Shows course items as a grid of pages, fetches their pictures and starts the one chosen. An
 * opening waits for its ticks, then picks the frame of the list and either builds the boxes or
 * keeps those it has. Page, focus and autoplay position are in the session state, where
 * nowStorageIdx counts from 1 over all pages and clickIdx from 0. Starting an item writes its run
 * there and lets the shell's timeline play on; once the pictures of a new list have settled,
 * autoplay may start the next item.
 */
#include "navigation/Collection.h"

#include "navigation/MenuLook.h"
#include "stage/Bitmap.h"

namespace vovo {
namespace {

constexpr int columns = 4;
constexpr int rows = 3;
constexpr int totalNum = columns * rows;
constexpr double columnGap = 27;
constexpr double rowGap = 20;
/// The opening waits this many ticks, so that a return from a step has finished its end frame.
constexpr int openingTicks = 2;

namespace boxFrame {
constexpr int normal = 1;
constexpr int focused = 2;
}  // namespace boxFrame

namespace toggleFrame {
constexpr int on = 1;
constexpr int off = 2;
}  // namespace toggleFrame

int listFrame(StorageState part) {
    return part == StorageState::dance ? 2 : 1;
}

}  // namespace

Collection::Collection(MainShell& shell, const CourseTitles& titles, Thumbnails& thumnailAry)
    : shell(shell),
      state(shell.state),
      titles(titles),
      thumnailAry(thumnailAry),
      storage_mc(shell.clip.clip("storage_mc")),
      boxSize(shell.stage.make("s_img_box_mc")->child("area_mc").bounds()),
      gridTop(storage_mc.clip("s_loader_mc").y()) {
    hideKeyHintsOnTablet(storage_mc, state);
    wiring += storage_mc.child("prev_page_btn").onPress([this] { FstoragePrevPage(); });
    wiring += storage_mc.child("next_page_btn").onPress([this] { FstorageNextPage(); });
    Clip& auto_play_mc = storage_mc.clip("auto_play_mc");
    auto_play_mc.gotoAndStop(state.storageAutoPlay ? toggleFrame::on : toggleFrame::off);
    wiring += auto_play_mc.child("auto_play_btn").onPress([this] { FautoCon(); });
}

void Collection::FsindAndDance(StorageState part) {
    shell.loading_mc.show();
    opening = true;
    waiting = shell.stage.onEnterFrame([this, part, songFrameNum = 0]() mutable {
        // The count lives in the lambda: the first tick makes it 1 and returns, the second goes
        // on.
        if (++songFrameNum < openingTicks) return;
        stopOpening();
        // The home screen may have been left within this very tick.
        if (storage_mc.alive()) showList(part);
    });
}

void Collection::stopOpening() {
    waiting.cancel();
    opening = false;
}

void Collection::showList(StorageState part) {
    storage_mc.show();
    if (storage_mc.currentFrame() != listFrame(part)) {
        // An empty `boxes` is what makes FsetStorage build the list anew, as the other part needs.
        boxes.clear();
        storage_mc.gotoAndStop(listFrame(part));
        hideKeyHintsOnTablet(storage_mc, state);
    }
    showLabelsIn(storage_mc, state.choiceLan);
    state.choiceStoragePageNum = state.nowStoragePageNum;
    placeGrid(state.choiceStoragePageNum);
    FsetStorage(part);
    FsetStoragePage(state.nowStoragePageNum);
}

void Collection::focusOnShownPage() {
    // The back button opens the list on page 1 again, wherever the focus stood; the remote would
    // then move a focus that no one sees, and Enter start an item that is not shown.
    const int place = (state.nowStorageIdx - 1 + totalNum) % totalNum;
    // Keeps the place within the page: with page 2 shown, a focus of 3 becomes 15. Adding totalNum
    // above keeps the remainder from going negative when the index is 0.
    state.nowStorageIdx = place + 1 + (state.choiceStoragePageNum - 1) * totalNum;
    FsetStorageList();
}

void Collection::FsetStorage(StorageState part) {
    storageImgLoadNum = 0;
    // The same list is still there, so no picture will be fetched that could take the loading sign
    // away.
    if (!boxes.empty()) {
        shell.loading_mc.hide();
        return focusOnShownPage();
    }
    items = collectionList(part, titles);
    Clip& grid = storage_mc.clip("s_loader_mc");
    boxes.reserve(items.size());
    for (const StorageItem& item : items) {
        const int c = static_cast<int>(boxes.size());
        // The pages are one long grid: box 5, counted from 0, goes to column 1 of row 1, and box
        // 12 begins row 3, the top of page 2.
        const int column = c % columns;
        const int row = c / columns;
        Clip& box = grid.add(shell.stage.make("s_img_box_mc"));
        box.setName(fmt::format("box_{}", c + 1));
        box.setPosition({column * (boxSize.width + columnGap), row * (boxSize.height + rowGap)});
        box.text("title_txt").setText(fmt::format("{}. {}", c + 1, item.title));
        boxes.push_back({box, item, part, c});
        wiring += box.onPress([this, c] { start(boxes[c]); });
    }
    // Rounds up: 25 items make 3 pages, and none make 0.
    totalStoragePage = (static_cast<int>(items.size()) + totalNum - 1) / totalNum;
    focusOnShownPage();
    // Only after the last box is added: the picture callbacks hold a reference to their Box, which
    // a growing vector could move, and settled compares its count with the full number of boxes.
    for (Box& box : boxes) FloadThumImg(box);
}

void Collection::FloadThumImg(Box& box) {
    const std::string key = thumbnailKey(box.part, box.item);
    if (const auto cached = thumnailAry.find(key); cached != thumnailAry.end()) {
        attach(box, cached->second);
        return settled();
    }
    box.loading = shell.stage.load.picture(
        std::string(thumbnailFolder) + key, [this, &box, key](const Result<Picture>& picture) {
            if (picture) attach(box, thumnailAry.emplace(key, *picture).first->second);
            // A missing picture leaves its box as it is, but holds nothing else up.
            settled();
        });
}

void Collection::attach(Box& box, const Picture& picture) {
    // The clip can be gone by the time its picture arrives.
    if (!box.clip) return;
    Clip& holder = box.clip->clip("img_loader_mc.loader_mc");
    const Rect size = box.clip->child("img_loader_mc.size_mc").bounds();
    holder.removeChildren();
    holder.add(std::make_unique<Bitmap>(shell.stage, picture, size.width, size.height));
}

void Collection::settled() {
    shell.loading_mc.hide();
    // The loading sign goes with the first picture that settles, but autoplay waits for the last,
    // counting cached and missing ones too.
    if (++storageImgLoadNum == std::ssize(boxes)) FautoStoragePlay();
}

void Collection::FautoStoragePlay() {
    if (!state.storageAutoPlay || !state.storageIng) return;
    // Wraps round: after the last of 30 items, 29 becomes 0. The position moves on even if the
    // list is not shown, and then nothing starts.
    state.clickIdx = (state.clickIdx + 1) % static_cast<int>(boxes.size());
    state.nowStorageIdx = state.clickIdx + 1;
    if (isShown()) start(boxes[state.clickIdx]);
}

void Collection::startFocused() {
    const int place = state.nowStorageIdx;
    // The last page may be part empty: with 30 items the focus can reach 36, where there is
    // nothing to start.
    if (1 <= place && place <= std::ssize(boxes)) start(boxes[place - 1]);
}

void Collection::start(const Box& box) {
    const auto run = itemRun(box.part, box.item.image);
    // The order matters: an item without a run returns before `starting` is set, so it does not
    // block the next press. After a start, further ones are ignored.
    if (!run || std::exchange(starting, true)) return;
    state.clickIdx = box.storageListFocusIdx;
    state.storageIng = true;
    state.storageState = box.part;
    state.storage_choiceLevel = box.item.level;
    state.storage_choiceMonth = box.item.menuMonth();
    state.storage_choiceWeekNum = run->week;
    state.storage_nowStudyNum = run->nowStudyNum;

    Clip& black_wall_mc = shell.clip.clip("black_wall_mc");
    black_wall_mc.show();
    black_wall_mc.child("black_in").show();
    state.choiceLevel = Level{box.item.level};
    shell.clip.play();
}

void Collection::close() {
    hide();
    // The next opening begins on page 1, whereas hide alone keeps the page.
    state.nowStoragePageNum = 1;
}

void Collection::hide() {
    // An opening still waiting has to be cancelled, or it would show the list again after this.
    if (std::exchange(opening, false)) {
        waiting.cancel();
        shell.loading_mc.hide();
    }
    storage_mc.hide();
}

void Collection::FstoragePrevPage() {
    if (state.nowStoragePageNum > 1) turnPage(-1);
}

void Collection::FstorageNextPage() {
    if (state.nowStoragePageNum < totalStoragePage) turnPage(1);
}

void Collection::turnPage(int by) {
    state.nowStoragePageNum += by;
    // The focus keeps its place on the new page: 3 becomes 15 going forward, and 15 becomes 3
    // going back.
    state.nowStorageIdx += by * totalNum;
    FsetStorageList();
    state.choiceStoragePageNum = state.nowStoragePageNum;
    FsetStoragePage(state.nowStoragePageNum);
    placeGrid(state.nowStoragePageNum);
}

void Collection::placeGrid(int page) {
    const double pageStep = rows * (boxSize.height + rowGap);
    // Measured from gridTop each time, so turns do not add up errors. With boxes 100 high a page
    // is 3 * (100 + 20) = 360, and page 2 puts the grid 360 above gridTop.
    storage_mc.child("s_loader_mc").setY(gridTop - pageStep * (page - 1));
}

void Collection::FmoveStorageListFocus(Direction direction) {
    // The focus stays on its page. On page 2, which holds 13 to 24, up works from 17, down as far
    // as 20, left from 14 and right as far as 23. Left and right run on across the ends of rows,
    // so right from 16 gives 17.
    const int last = totalNum * state.nowStoragePageNum;
    int& i = state.nowStorageIdx;
    switch (direction) {
        case Direction::up:
            if (i > last - 8) i -= columns;
            break;
        case Direction::down:
            if (i <= last - columns) i += columns;
            break;
        case Direction::left:
            if (i > last - 11) --i;
            break;
        case Direction::right:
            if (i < last) ++i;
            break;
    }
    FsetStorageList();
}

void Collection::FsetStorageList() {
    // On other devices each box gets its normal frame, though the focus index still moves.
    const bool drawn = state.deviceType == DeviceType::mini;
    for (const Box& box : boxes) {
        if (!box.clip) continue;
        const bool focused = drawn && box.storageListFocusIdx + 1 == state.nowStorageIdx;
        box.clip->gotoAndStop(focused ? boxFrame::focused : boxFrame::normal);
    }
}

void Collection::FsetStoragePage(int page) {
    Clip& blit_set_mc = storage_mc.clip("blit_set_mc");
    // An empty list has no pages, but frames count from 1.
    blit_set_mc.gotoAndStop(std::max(totalStoragePage, 1));
    for (int dot = 1; dot <= totalStoragePage; ++dot) {
        numbered(blit_set_mc, "blit", dot).gotoAndStop(dot == page ? 2 : 1);
    }
}

void Collection::FautoCon() {
    // Only the switch changes here; FautoStoragePlay reads it the next time a list has settled.
    state.storageAutoPlay = !state.storageAutoPlay;
    storage_mc.clip("auto_play_mc")
        .gotoAndStop(state.storageAutoPlay ? toggleFrame::on : toggleFrame::off);
}

}  // namespace vovo
