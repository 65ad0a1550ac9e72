#include "stage/Pictures.h"

#include <QThreadPool>
#include <cmath>
#include <mutex>

#include "platform/HandOver.h"
#include "platform/Parallel.h"
#include "stage/ToQt.h"

namespace vovo {
namespace {

constexpr double longestSide = 4096;

// A side of 0.3 becomes 1 and one of 5000 becomes 4096. Each side is held to the range by itself.
int toPixels(double length) {
    return static_cast<int>(std::lround(std::clamp(length, 1.0, longestSide)));
}

constexpr int framesASweep = 300;

/// Each band of a drawing goes through all of the drawing, and fewer pixels than this a band cost
/// more in that than they save. A band a thread is the most, and then some, since the rows of a
/// picture are seldom equally full.
constexpr long leastPixelsABand = 1 << 18;
constexpr int bandsAThread = 4;

/// How many bands a picture of that size is made in.
long bandsFor(const Pictures::Work& work, PixelSize size) {
    if (!std::holds_alternative<Pictures::PaintRows>(work)) return 1;
    // A picture of 2048 by 1024 has 2097152 pixels, enough for 8 bands if the threads allow as
    // many. One of 500 by 500 divides to 0 and is raised to 1.
    return std::clamp<long>(long{size.width} * size.height / leastPixelsABand, 1,
                            bandsAThread * parallelParts());
}

QImage blankImage(PixelSize size) {
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's memory is not initialised, and painters may leave parts of it untouched.
    image.fill(Qt::transparent);
    return image;
}

/// A picture made whole on this thread.
Picture madeWhole(const Pictures::Work& work, PixelSize size) {
    if (const auto* rasterize = std::get_if<Pictures::Rasterize>(&work)) return (*rasterize)(size);
    QImage image = blankImage(size);
    std::get<Pictures::PaintRows>(work)(image, size, 0);
    return Picture(std::move(image));
}

/// The next size up in a row that grows by the square root of two.
PixelSize roundedUp(PixelSize size, const Rect& box) {
    const double scale = std::max(size.width / box.width, size.height / box.height);
    // For a box of 100 by 100, a size of 130 gives 2 to the power of 0.5, so 141 pixels. The 0.05
    // lets a size just past a step keep that step: 142 gives 141 too, rather than 200.
    const double step = std::exp2(std::ceil(std::log2(scale) * 2 - 0.05) / 2);
    return {toPixels(box.width * step), toPixels(box.height * step)};
}

}  // namespace

PixelSize pixelsOf(const Transform& toScreen, const Rect& box) {
    // The lengths of the transformed axes do not depend on the angle, so a node that only turns or
    // moves keeps its size, and with it its picture.
    return {toPixels(box.width * std::hypot(toScreen.a, toScreen.b)),
            toPixels(box.height * std::hypot(toScreen.c, toScreen.d))};
}

/// What is made ahead, on a thread of its own so that no frame waits for it.
struct Pictures::Ahead {
    std::mutex guard;
    // A key stays here from the start of the work until `takeForeseen` collects the picture, not
    // just until it is made.
    std::unordered_set<Key, KeyHash> underWay;
    std::vector<std::pair<Key, Picture>> done;
    bool takeTurns;
    /// Last, so that it is the first to go, once the picture under way is done.
    QThreadPool thread;
};

Pictures::Pictures(bool takeTurns) : ahead(std::make_unique<Ahead>()) {
    ahead->takeTurns = takeTurns;
    ahead->thread.setMaxThreadCount(1);
}

Pictures::~Pictures() {
    // Work not yet begun is dropped. The picture under way must be waited for, since its task
    // writes to `*ahead` through a plain pointer.
    ahead->thread.clear();
    waitForAll(ahead->thread);
}

void Pictures::need(std::uint64_t identity, const Transform& toScreen, const Rect& box,
                    PixelSize& lastSize, const Rasterizer& rasterizer) {
    // An empty box would make `roundedUp` divide by zero.
    if (box.width <= 0 || box.height <= 0) return;
    const Sighting seen = sighting(identity, toScreen, box, lastSize);
    // The address of the node's size memory stands for the node. It is only compared, never read
    // through, but it must stay the same from frame to frame.
    const void* const node = &lastSize;
    if (drawn.contains(seen.drawnAs)) {
        if (drawnInstead.contains(seen.drawnAs)) stoodIn(node, seen, rasterizer);
        return;
    }
    if (const Kept* own = kept.object(seen.drawnAs)) {
        // `drawn` has a copy of its own, so the frame keeps the picture even if the cache lets it
        // go meanwhile.
        drawn.emplace(seen.drawnAs, own->picture);
        standIns.erase(node);
        return;
    }
    const Picture* standIn = seen.firstSight ? nullptr : nearest(identity, seen.size);
    if (!standIn && seen.settled) {
        standIns.erase(node);
        makeAtOwnSize(seen, rasterizer);
        return;
    }
    if (standIn) {
        drawn.emplace(seen.drawnAs, *standIn);
    } else {
        makeInPassing(identity, box, seen, rasterizer);
    }
    drawnInstead.insert(seen.drawnAs);
    stoodIn(node, seen, rasterizer);
}

Pictures::Sighting Pictures::sighting(std::uint64_t identity, const Transform& toScreen,
                                      const Rect& box, PixelSize& lastSize) {
    const PixelSize size = pixelsOf(toScreen, box);
    const PixelSize before = std::exchange(lastSize, size);
    // `toPixels` gives at least 1 a side, so an empty size was never measured.
    const bool firstSight = before == PixelSize{};
    return {.drawnAs = keyOf(identity, size),
            .size = size,
            .firstSight = firstSight,
            .settled = before == size || firstSight,
            .area = toQt(toScreen.map(box)).toAlignedRect().adjusted(-2, -2, 2, 2)};
}

void Pictures::makeAtOwnSize(const Sighting& seen, const Rasterizer& rasterizer) {
    if (std::ranges::find(missing, seen.drawnAs, &Missing::key) == missing.end()) {
        startMaking(seen.drawnAs, seen.size, rasterizer(), seen.drawnAs);
    }
}

void Pictures::makeInPassing(std::uint64_t identity, const Rect& box, const Sighting& seen,
                             const Rasterizer& rasterizer) {
    // Nothing near enough: made at a size that serves while this one changes.
    const PixelSize step = roundedUp(seen.size, box);
    const Key key = keyOf(identity, step);
    const auto same = std::ranges::find(missing, key, &Missing::key);
    // Nodes of one identity may pass through different sizes in the same frame. For a box of 100,
    // sizes 130 and 135 both step up to 141, and the one picture is then filed under both.
    if (same != missing.end()) {
        same->drawnAs.push_back(seen.drawnAs);
    } else {
        startMaking(key, step, rasterizer(), seen.drawnAs);
    }
}

void Pictures::stoodIn(const void* node, const Sighting& seen, const Rasterizer& rasterizer) {
    if (!seen.settled) {
        // A new entry has `drawnAgain` set, which carries it through the next `settleStandIns`.
        standIns[node] = {seen.area};
        return;
    }
    standIns.erase(node);
    // Several nodes may wait for the same picture, so their areas add up.
    awaited[seen.drawnAs] += seen.area;
    if (!kept.contains(seen.drawnAs)) makeAhead(seen.drawnAs, seen.size, rasterizer());
}

void Pictures::startMaking(Key key, PixelSize size, Work work, const Key& drawnAs) {
    missing.push_back({key, size, std::move(work), {drawnAs}});
    // Growing a deque at its end leaves references to its elements valid, so tasks under way can
    // hold theirs while more pictures are added.
    Missing& picture = missing.back();
    const long bands = bandsFor(picture.work, size);
    if (bands == 1) {
        making.start([&picture] { picture.made = madeWhole(picture.work, picture.size); });
    } else {
        startMakingInBands(picture, bands);
    }
}

void Pictures::startMakingInBands(Missing& picture, long bands) {
    const auto [width, height] = picture.size;
    // Each band clears its own rows, so that the fresh memory is touched on several threads.
    picture.rows = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    for (long band = 0; band < bands; ++band) {
        // Each band ends where the next begins, whatever the rounding: 1000 rows in 3 bands split
        // at 333 and 666.
        const int top = static_cast<int>(height * band / bands);
        const int bottom = static_cast<int>(height * (band + 1) / bands);
        making.start([&picture, top, bottom] {
            // Into the rows of the one picture, through a picture of its own.
            const QImage& whole = picture.rows;
            // `constScanLine` never detaches the shared image. The cast picks the QImage
            // constructor for writable memory; one over const memory would copy itself at the
            // first write, and the rows would be lost.
            QImage rows(const_cast<uchar*>(whole.constScanLine(top)), whole.width(), bottom - top,
                        whole.bytesPerLine(), whole.format());
            rows.fill(Qt::transparent);
            std::get<PaintRows>(picture.work)(rows, picture.size, top);
        });
    }
}

void Pictures::make() {
    making.wait();
    for (Missing& picture : missing) {
        if (!picture.rows.isNull()) picture.made = Picture(std::exchange(picture.rows, {}));
        // The frame takes its copies before `keep`, since the cache may drop a picture at once if
        // it is larger than the whole limit.
        for (const Key& drawnAs : picture.drawnAs) drawn.emplace(drawnAs, picture.made);
        keep(picture.key, std::move(picture.made));
    }
    missing.clear();
}

const Picture* Pictures::find(std::uint64_t identity, const Transform& toScreen,
                              const Rect& box) const {
    const auto found = drawn.find(keyOf(identity, pixelsOf(toScreen, box)));
    return found == drawn.end() ? nullptr : &found->second;
}

void Pictures::frameDone() {
    for (auto& [key, picture] : drawn) letGo(std::move(picture), lettingGo);
    drawn.clear();
    freeLetGo();
    drawnInstead.clear();
    // The cache lets pictures go unseen: what is known of their sizes goes now and then.
    if (++framesDone % framesASweep == 0) forgetLostSizes();
    settleStandIns();
}

void Pictures::letGo(Picture picture, std::vector<Picture>& lettingGo) {
    // The cache and `drawn` may hold copies of the same picture. Only the last to go carries the
    // memory, so the others can simply end here.
    if (picture.lastCopy()) lettingGo.push_back(std::move(picture));
}

void Pictures::freeLetGo() {
    if (ahead->takeTurns) {
        lettingGo.clear();
    } else if (!lettingGo.empty()) {
        // Behind what is made ahead, since no frame waits for either.
        startOn(ahead->thread, [gone = std::make_shared<std::vector<Picture>>(
                                    std::exchange(lettingGo, {}))] { gone->clear(); });
    }
}

void Pictures::forgetLostSizes() {
    for (auto sizes = keptSizes.begin(); sizes != keptSizes.end();) {
        std::erase_if(sizes->second, [this, identity = sizes->first](PixelSize size) {
            return !kept.contains(keyOf(identity, size));
        });
        sizes = sizes->second.empty() ? keptSizes.erase(sizes) : std::next(sizes);
    }
}

void Pictures::settleStandIns() {
    for (auto node = standIns.begin(); node != standIns.end();) {
        if (std::exchange(node->second.drawnAgain, false)) {
            ++node;
            continue;
        }
        settling += node->second.area;
        node = standIns.erase(node);
    }
}

Pictures::Key Pictures::keyOf(std::uint64_t identity, PixelSize size) {
    // The width fills the upper 32 bits and the height the lower; `keep` takes them apart again.
    return {identity, quint64(size.width) << 32 | quint64(size.height)};
}

void Pictures::keep(const Key& key, Picture picture) {
    const qsizetype bytes = picture.image().sizeInBytes();
    // The cache owns the entry and may delete older ones to make room, whose destructors add to
    // `lettingGo`. `keptSizes` hears nothing of that, so its sizes are only hints to be checked
    // against `kept`.
    kept.insert(key, new Kept{std::move(picture), &lettingGo}, bytes);
    std::vector<PixelSize>& sizes = keptSizes[key.first];
    const PixelSize size{static_cast<int>(key.second >> 32), static_cast<int>(key.second)};
    if (std::ranges::find(sizes, size) == sizes.end()) sizes.push_back(size);
}

// The result points into the cache and holds only until the next `keep`, so the caller copies it
// at once.
const Picture* Pictures::nearest(std::uint64_t identity, PixelSize size) {
    const auto sizes = keptSizes.find(identity);
    if (sizes == keptSizes.end()) return nullptr;
    // A larger picture is drawn smaller well, a smaller one larger only a little.
    constexpr double mostSmaller = 0.8;
    constexpr double mostLarger = 2;
    const Picture* best = nullptr;
    double bestScale = 0;
    std::erase_if(sizes->second, [&](PixelSize other) {
        const Kept* found = kept.object(keyOf(identity, other));
        if (!found) return true;
        const Picture* picture = &found->picture;
        const double scale =
            std::min(double(other.width) / size.width, double(other.height) / size.height);
        const double larger =
            std::max(double(other.width) / size.width, double(other.height) / size.height);
        // Both sides must fit. For 100 by 100, kept squares from 80 to 200 will do.
        const bool nearEnough = scale >= mostSmaller && larger <= mostLarger;
        // The smallest of those at least as large, or else the largest.
        if (nearEnough && (!best || (scale >= 1 ? bestScale < 1 || scale < bestScale
                                                : bestScale < 1 && scale > bestScale))) {
            best = picture;
            bestScale = scale;
        }
        return false;
    });
    if (sizes->second.empty()) keptSizes.erase(sizes);
    return best;
}

// Unlike `need`, this leaves the node's memory of its size alone, so it does not affect whether
// the node counts as settled.
void Pictures::foresee(std::uint64_t identity, const Transform& toScreen, const Rect& box,
                       const Rasterizer& rasterizer) {
    if (box.width <= 0 || box.height <= 0) return;
    const PixelSize size = pixelsOf(toScreen, box);
    const Key key = keyOf(identity, size);
    if (!kept.contains(key)) makeAhead(key, size, rasterizer());
}

void Pictures::makeAhead(const Key& key, PixelSize size, Work work) {
    {
        const std::scoped_lock one(ahead->guard);
        if (!ahead->underWay.insert(key).second) return;
    }
    auto make = [ahead = ahead.get(), key, size, work = std::move(work)] {
        // Made outside the lock, so that the main thread never waits for a painting to get at
        // `done`.
        Picture picture = madeWhole(work, size);
        const std::scoped_lock one(ahead->guard);
        ahead->done.emplace_back(key, std::move(picture));
    };
    // The lock above must be released by now: `make` takes it again, on this same thread where
    // work takes turns.
    ahead->takeTurns ? make() : startOn(ahead->thread, std::move(make));
}

QRegion Pictures::takeForeseen() {
    std::vector<std::pair<Key, Picture>> done;
    {
        const std::scoped_lock one(ahead->guard);
        for (const auto& [key, picture] : ahead->done) ahead->underWay.erase(key);
        done = std::exchange(ahead->done, {});
    }
    QRegion replaced = std::exchange(settling, {});
    for (auto& [key, picture] : done) {
        // Only pictures that others stood in for have a place here; one that was merely foreseen
        // changes nothing on the screen yet.
        if (const auto place = awaited.find(key); place != awaited.end()) {
            replaced += place->second;
            awaited.erase(place);
        }
        keep(key, std::move(picture));
    }
    return replaced;
}

}  // namespace vovo
