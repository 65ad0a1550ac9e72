#include "stage/Renderer.h"

#include <atomic>
#include <cmath>
#include <unordered_map>

#include "platform/Parallel.h"
#include "stage/Canvas.h"
#include "stage/Shape.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

/// Pictures of about two whole screens are kept: 16 MiB at 1920 x 1080, and less on a smaller
/// screen, whose pictures are smaller too. Four made three walks through the menus at 1920 x 1080
/// no quicker, and held 6 MiB more at a story's peak; one made the menus' new frames slower.
constexpr qsizetype screensKept = 2;

/// More pieces than this cost more in clipping than they save in pixels.
constexpr int mostRegionPieces = 12;

/// The screen is painted in bands of rows. An item across two is painted in two pieces, cut in
/// the same place whatever else changed, since smoothed edges may come out a little different.
constexpr int screenBands = 12;
/// Fewer pixels than this a thread are quicker painted on one.
constexpr long leastPixelsAThread = 1 << 16;

struct Mask {
    ShapeLook shape;
    Transform toScreen;

    bool operator==(const Mask&) const = default;
};

QRect pixelsAround(const Rect& rect, const QRect& within) {
    return (toQt(rect.grown(1.5)) & QRectF(within)).toAlignedRect();
}

/// The picture that `painter` paints straight into, which other painters may then share, or null.
QImage* sharedPicture(QPainter& painter) {
    if (painter.device()->devType() != QInternal::Image || !painter.transform().isIdentity() ||
        painter.hasClipping()) {
        return nullptr;
    }
    return static_cast<QImage*>(painter.device());
}

/// How many threads paint these bands of rows.
int threadsFor(const std::vector<QRect>& bands) {
    long pixels = 0;
    for (const QRect& rows : bands) pixels += long{rows.width()} * rows.height();
    return static_cast<int>(std::clamp<long>(pixels / leastPixelsAThread, 1, parallelParts()));
}

}  // namespace

/// A node that draws, as it is to be drawn. Two that are equal look the same.
struct Renderer::Item {
    const Node* node = nullptr;
    std::uint64_t revision = 0;
    Transform toScreen{};
    double alpha = 1;
    std::vector<Mask> masks{};
    QRect area{};

    bool operator==(const Item&) const = default;

    /// What it hides of the items below it, within `viewport`.
    QRect hidden(const QRect& viewport) const {
        if (alpha < 1 || !masks.empty() || !toScreen.upright() || !node->opaque()) return {};
        const Rect solid = toScreen.map(node->localBounds()).grown(-2);
        if (solid.width <= 200 || solid.height <= 200) return {};
        return (toQt(solid) & QRectF(viewport)).toRect();
    }
};

struct Renderer::State {
    explicit State(bool takeTurns) : pictures(takeTurns) {}

    PixelSize screen;
    Transform view;
    QRect viewport;
    std::uint64_t stageRevision = 0;
    std::vector<Item> items;
    Pictures pictures;
    QImage own;
};

Renderer::Renderer(Stage& stage)
    : stage(stage), state(std::make_unique<State>(stage.platform.workers.takeTurns())) {}

Renderer::~Renderer() = default;

QRegion Renderer::update(PixelSize screen) {
    const bool resized = std::exchange(state->screen, screen) != screen;
    if (resized) {
        state->pictures.keepAtMost(screensKept * screen.width * screen.height *
                                   qsizetype{sizeof(QRgb)});
    }
    // Pictures made ahead take the place of those that stood in for them.
    QRegion arrived = state->pictures.takeForeseen() & state->viewport;
    if (std::exchange(state->stageRevision, stage.revision()) == stage.revision() && !resized) {
        return arrived;
    }
    const double scale =
        std::min(screen.width / Stage::area.width, screen.height / Stage::area.height);
    state->view = {scale,
                   0,
                   0,
                   scale,
                   std::floor((screen.width - Stage::area.width * scale) / 2),
                   std::floor((screen.height - Stage::area.height * scale) / 2)};
    state->viewport = toQt(state->view.map(Stage::area)).toRect();

    const std::vector<Item> before = std::exchange(state->items, {});
    collect(stage.root(), {.toScreen = state->view, .area = state->viewport});
    if (resized) return {0, 0, screen.width, screen.height};

    // An item is unchanged if it is the same as before, and still above those it was above.
    std::unordered_map<std::uint64_t, std::size_t> placeBefore;
    for (std::size_t i = 0; i < before.size(); ++i) placeBefore[before[i].revision] = i;
    std::vector<bool> kept(before.size());
    std::size_t lowestAllowed = 0;
    QRegion changed = arrived;
    for (const Item& item : state->items) {
        const auto place = placeBefore.find(item.revision);
        if (place != placeBefore.end() && place->second >= lowestAllowed &&
            before[place->second] == item) {
            lowestAllowed = place->second;
            kept[place->second] = true;
        } else {
            changed += item.area;
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!kept[i]) changed += before[i].area;
    }
    return changed.rectCount() > mostRegionPieces ? changed.boundingRect() : changed;
}

void Renderer::collect(Node& node, const Item& outer) {
    if (!node.visible() || node.isMask || node.alpha() <= 0) return;
    Item item{&node,
              node.revision,
              node.toParent().then(outer.toScreen),
              outer.alpha * std::min(node.alpha(), 1.0),
              outer.masks,
              outer.area};
    if (const Shape* shape = node.mask()) {
        const Mask& mask =
            item.masks.emplace_back(Mask{shape->look(), shape->toStage().then(state->view)});
        item.area = pixelsAround(mask.toScreen.map(mask.shape.box), item.area);
    }
    if (const Clip* clip = node.asClip()) {
        for (const Clip::Entry& entry : clip->entries) collect(*entry.node, item);
    } else if (const Rect box = node.paintBounds(); !box.empty() && item.toScreen.inverted()) {
        item.area = pixelsAround(item.toScreen.map(box), item.area);
        if (!item.area.isEmpty()) state->items.push_back(std::move(item));
    }
}

void Renderer::paint(QPainter& painter, const QRegion& region) {
    for (const QRect& bar : region - state->viewport) painter.fillRect(bar, Qt::black);
    QRegion bare = region & state->viewport;
    const Needed needed = neededIn(bare);
    for (const QRect& rect : bare) painter.fillRect(rect, Qt::black);
    prepare(needed);
    paintBands(painter, needed, bandsOf(region));
    state->pictures.frameDone();
    prepareForeseen();
}

Renderer::Needed Renderer::neededIn(QRegion& uncovered) const {
    // From the top down, each item needs only what the opaque ones above it leave uncovered.
    Needed needed;
    for (auto item = state->items.rbegin(); item != state->items.rend(); ++item) {
        if (!uncovered.intersects(item->area)) continue;
        needed.emplace_back(&*item, uncovered);
        if (const QRect hidden = item->hidden(state->viewport); !hidden.isEmpty()) {
            uncovered -= hidden;
        }
    }
    return needed;
}

void Renderer::prepare(const Needed& needed) {
    for (auto next = needed.rbegin(); next != needed.rend(); ++next) {
        Preparation preparation(state->pictures, next->first->toScreen);
        next->first->node->prepare(preparation);
    }
    state->pictures.make();
}

std::vector<QRect> Renderer::bandsOf(const QRegion& region) const {
    const QRect& viewport = state->viewport;
    std::vector<QRect> bands;
    for (int band = 0; band < screenBands; ++band) {
        const int top = viewport.top() + viewport.height() * band / screenBands;
        const int bottom = viewport.top() + viewport.height() * (band + 1) / screenBands;
        const QRect rows =
            (region & QRect(viewport.left(), top, viewport.width(), bottom - top)).boundingRect();
        if (!rows.isEmpty()) bands.push_back(rows);
    }
    return bands;
}

void Renderer::paintBands(QPainter& painter, const Needed& needed,
                          const std::vector<QRect>& bands) const {
    // Each band is painted on whichever thread is free.
    std::atomic<std::size_t> next = 0;
    const auto paintSome = [&](QPainter& on) {
        for (std::size_t band = next++; band < bands.size(); band = next++) {
            paintBand(on, needed, bands[band]);
        }
    };
    QImage* const screen = sharedPicture(painter);
    const int threads = screen ? threadsFor(bands) : 1;
    if (threads == 1) {
        paintSome(painter);
        return;
    }
    uchar* const bytes = screen->bits();
    inParallel(threads, [&](int) {
        // Into the same pixels, each through a picture and a painter of its own.
        QImage same(bytes, screen->width(), screen->height(), screen->bytesPerLine(),
                    screen->format());
        QPainter own(&same);
        paintSome(own);
    });
}

void Renderer::paintBand(QPainter& painter, const Needed& needed, const QRect& band) const {
    painter.setRenderHint(QPainter::Antialiasing);
    for (auto next = needed.rbegin(); next != needed.rend(); ++next) {
        const QRegion within = next->second & next->first->area & band;
        if (within.isEmpty()) continue;
        painter.save();
        painter.setClipRegion(within);
        paintItem(painter, *next->first);
        painter.restore();
    }
}

void Renderer::paintItem(QPainter& painter, const Item& item) const {
    for (const Mask& mask : item.masks) {
        painter.setClipPath(toQt(mask.toScreen).map(outlineOf(mask.shape)), Qt::IntersectClip);
    }
    painter.setTransform(toQt(item.toScreen), true);
    painter.setOpacity(item.alpha);
    Canvas canvas(painter, state->pictures, item.toScreen);
    item.node->paint(canvas);
}

void Renderer::prepareForeseen() {
    for (const Ref<TextField>& field : std::exchange(stage.foreseen, {})) {
        if (!field || !field->showing()) continue;
        Preparation preparation(state->pictures, field->toStage().then(state->view));
        field->prepareAhead(preparation);
    }
}

Point Renderer::toStage(Point onScreen) const {
    return state->view.inverted().value_or(Transform{}).map(onScreen);
}

long Renderer::drawChanges(PixelSize screen) {
    const QRegion changed = update(screen);
    if (state->own.size() != QSize(screen.width, screen.height)) {
        state->own = QImage(screen.width, screen.height, QImage::Format_RGB32);
    }
    long pixels = 0;
    for (const QRect& rect : changed) pixels += long{rect.width()} * rect.height();
    if (pixels > 0) {
        QPainter painter(&state->own);
        paint(painter, changed);
    }
    return pixels;
}

Picture Renderer::snapshot(PixelSize screen) {
    drawChanges(screen);
    return Picture(state->own);
}

}  // namespace vovo
