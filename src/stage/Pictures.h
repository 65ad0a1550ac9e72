// The pictures that nodes are drawn from: made for a size on the screen, on several threads, and
// kept between frames. Only this layer's sources include it.
#pragma once

#include <QCache>
#include <QImage>
#include <QRegion>
#include <bit>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/Parallel.h"
#include "platform/Picture.h"
#include "stage/Color.h"

namespace vovo {

/// A key for what a picture shows, mixed from everything that changes how it looks, so that two
/// nodes that look alike share one picture.
class PictureKey {
public:
    explicit PictureKey(std::uint64_t seed) : key(seed) {}

    PictureKey& operator<<(std::uint64_t value) {
        key ^= value + 0x9E3779B97F4A7C15 + (key << 6) + (key >> 2);
        return *this;
    }
    PictureKey& operator<<(double value) { return *this << std::bit_cast<std::uint64_t>(value); }
    PictureKey& operator<<(Color color) {
        return *this << (std::uint64_t{color.rgb} << 8 | color.alpha);
    }
    PictureKey& operator<<(std::optional<Color> color) {
        return *this << std::uint64_t{color.has_value()} << color.value_or(Color{});
    }

    std::uint64_t value() const { return key; }

private:
    std::uint64_t key;
};

/// How many of the screen's pixels `box` takes, drawn through `toScreen`.
PixelSize pixelsOf(const Transform& toScreen, const Rect& box);

/// Pictures made for one size on the screen, kept between frames, and those that the frame being
/// made draws. They are all found or made before its painting begins, so that painting only reads.
class Pictures {
public:
    /// Makes a picture for a size, on any thread.
    using Rasterize = std::function<Picture(PixelSize)>;
    /// Paints the rows of a picture of that size from `top` on into `rows`, which holds only
    /// those, on any thread. A large picture is then made in bands, on several threads at once.
    using PaintRows = std::function<void(QImage& rows, PixelSize size, int top)>;
    using Work = std::variant<Rasterize, PaintRows>;
    /// Called on the main thread for a picture that is missing.
    using Rasterizer = std::function<Work()>;

    /// Where work takes turns, what is foreseen is made at once, on this thread.
    explicit Pictures(bool takeTurns);
    ~Pictures();

    /// How many bytes of pictures are kept between frames.
    void keepAtMost(qsizetype bytes) { kept.setMaxCost(bytes); }

    /// Finds, or has `rasterizer` make, the picture for `box` as `toScreen` shows it. `lastSize` is
    /// the node's memory of its size. While that changes, a picture kept at a size near enough
    /// stands in, or else one at a size that serves for a few; once it stops, the picture at its
    /// own size is made on another thread.
    void need(std::uint64_t identity, const Transform& toScreen, const Rect& box,
              PixelSize& lastSize, const Rasterizer& rasterizer);
    /// Waits for the pictures that were missing, which are made on several threads from the
    /// moment that `need` finds them missing.
    void make();
    /// What `need` found for the same box, or null.
    const Picture* find(std::uint64_t identity, const Transform& toScreen, const Rect& box) const;
    /// Lets go of the frame's pictures; those kept stay. A node that was drawn from a picture that
    /// stood in for its own, and was not drawn again, has stopped changing: it is drawn again in
    /// the next frame, whose `need` then has its own picture made.
    void frameDone();

    /// Has the picture for `box` made on another thread, for a later frame to find.
    void foresee(std::uint64_t identity, const Transform& toScreen, const Rect& box,
                 const Rasterizer& rasterizer);
    /// Keeps those that are done, and tells where on the screen to draw again: where they take the
    /// place of pictures that stood in for them, and where nodes stopped changing. Before a
    /// frame's `need`.
    QRegion takeForeseen();

private:
    using Key = std::pair<quint64, quint64>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return qHash(key); }
    };
    struct Missing {
        Key key;
        PixelSize size;
        Work work;
        std::vector<Key> drawnAs{};
        Picture made{};
        /// Of one that is made in bands.
        QImage rows{};
    };

    /// A node as `need` finds it in this frame.
    struct Sighting {
        /// The key of its picture at the size that it takes now.
        Key drawnAs;
        PixelSize size;
        bool firstSight;
        /// It takes the size that it took when last drawn, or is seen for the first time.
        bool settled;
        /// Where it is drawn on the screen.
        QRect area;
    };

    /// Where a node was drawn from a picture that stood in for its own.
    struct StandIn {
        QRect area;
        bool drawnAgain = true;
    };

    static Key keyOf(std::uint64_t identity, PixelSize size);
    /// Also brings the node's memory of its size up to date.
    static Sighting sighting(std::uint64_t identity, const Transform& toScreen, const Rect& box,
                             PixelSize& lastSize);

    /// The kept picture of that identity whose size is nearest, if near enough.
    const Picture* nearest(std::uint64_t identity, PixelSize size);
    /// Unless it is on its way already.
    void makeAtOwnSize(const Sighting& seen, const Rasterizer& rasterizer);
    /// For a node that changes size and has no picture near enough to stand in.
    void makeInPassing(std::uint64_t identity, const Rect& box, const Sighting& seen,
                       const Rasterizer& rasterizer);
    /// The node was drawn from a picture that stood in for its own. While it changes, where it is
    /// drawn is remembered; once it stops, its own picture is made ahead, to be drawn there.
    void stoodIn(const void* node, const Sighting& seen, const Rasterizer& rasterizer);
    /// Forgets the sizes of those that the cache let go.
    void forgetLostSizes();
    /// Where nodes that stood in were not drawn again, they stopped changing.
    void settleStandIns();

    void startMaking(Key key, PixelSize size, Work work, const Key& drawnAs);
    void startMakingInBands(Missing& picture, long bands);
    void keep(const Key& key, Picture picture);
    void makeAhead(const Key& key, PixelSize size, Work work);
    /// Hands what the frame let go of to the thread that makes ahead, to be freed there.
    void freeLetGo();

    /// A picture in the cache. The pictures that the cache lets go are freed on another thread: a
    /// large one's memory goes back to the system page by page, which in a frame that makes a new
    /// screen took a fifth of the main thread's time, and a small one takes its painter's buffers
    /// and the heap's tidying with it, a tenth of what was left.
    struct Kept {
        Picture picture;
        std::vector<Picture>* lettingGo;
        ~Kept() { letGo(std::move(picture), *lettingGo); }
    };
    static void letGo(Picture picture, std::vector<Picture>& lettingGo);
    /// What `freeLetGo` hands over. Before the cache, which adds to it as it goes.
    std::vector<Picture> lettingGo;

    struct Ahead;

    QCache<Key, Kept> kept;
    /// The sizes that each identity may be kept at.
    std::unordered_map<quint64, std::vector<PixelSize>> keptSizes;
    int framesDone = 0;
    /// By the node, known by its memory of its size.
    std::unordered_map<const void*, StandIn> standIns;
    /// The frame's pictures that stand in for others.
    std::unordered_set<Key, KeyHash> drawnInstead;
    /// Where nodes stopped changing.
    QRegion settling;
    /// Where pictures on their way are to be drawn.
    std::unordered_map<Key, QRegion, KeyHash> awaited;
    std::unique_ptr<Ahead> ahead;
    /// By the size that each is drawn at, which may differ from the one it was made for.
    std::unordered_map<Key, Picture, KeyHash> drawn;
    /// Where each stays while it is made.
    std::deque<Missing> missing;
    Batch making;
};

}  // namespace vovo
