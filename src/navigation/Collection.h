// The song-and-dance collection on the home screen: `storage_mc`.
#pragma once

#include "core/MainShell.h"
#include "navigation/CollectionItems.h"

namespace vovo {

/// It lasts for one visit of the home screen. A list's grid is built when it is first shown and
/// kept while the collection is closed and opened again on the same list.
class Collection {
public:
    /// The thumbnails, loaded once in a run.
    using Thumbnails = std::map<std::string, Picture, std::less<>>;

    Collection(MainShell& shell, const CourseTitles& titles, Thumbnails& thumnailAry);

    /// Shows the loading display, and the list two ticks later on page `choiceStoragePageNum`.
    void FsindAndDance(StorageState part);
    /// Also while it waits to show: the keys are already the list's.
    bool isShown() const { return storage_mc.visible() || opening; }
    /// `Fs_vovo` while it shows: the next opening is on page 1.
    void close();
    /// The Back key: the page and the focus stay.
    void hide();

    void FstoragePrevPage();
    void FstorageNextPage();
    enum class Direction { left, up, right, down };
    void FmoveStorageListFocus(Direction direction);
    void FautoCon();
    /// Enter: the item with the focus.
    void startFocused();

private:
    struct Box {
        Ref<Clip> clip;
        const StorageItem& item;
        StorageState part;
        /// Its place in the list, from 0.
        int storageListFocusIdx;
        Handle loading{};
    };

    void stopOpening();
    void showList(StorageState part);
    void FsetStorage(StorageState part);
    /// The same place on the page that shows.
    void focusOnShownPage();
    void FloadThumImg(Box& box);
    void attach(Box& box, const Picture& picture);
    void settled();
    void FautoStoragePlay();
    void start(const Box& box);
    void placeGrid(int page);
    void FsetStorageList();
    void FsetStoragePage(int page);
    void turnPage(int by);

    MainShell& shell;
    SessionState& state;
    const CourseTitles& titles;
    Thumbnails& thumnailAry;
    Clip& storage_mc;
    const Rect boxSize;
    const double gridTop;
    std::vector<StorageItem> items;
    std::vector<Box> boxes;
    int storageImgLoadNum = 0;
    int totalStoragePage = 0;
    /// An item has started, and the home screen is about to be left.
    bool starting = false;
    bool opening = false;
    Handle waiting;
    Handles wiring;
};

}  // namespace vovo
