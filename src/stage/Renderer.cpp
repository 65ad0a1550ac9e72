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

/// Pictures of about four whole screens are kept: 32 MiB at 1920 x 1080, and less on a smaller
/// screen, whose pictures are smaller too. More keeps the menus quicker on a second visit, but
/// lifts the memory that a lesson holds.
constexpr qsizetype screensKept = 4;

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

    // From the top down, each item needs only what the opaque ones above it leave uncovered.
    QRegion uncovered = region & state->viewport;
    std::vector<std::pair<const Item*, QRegion>> needed;
    for (auto item = state->items.rbegin(); item != state->items.rend(); ++item) {
        if (!uncovered.intersects(item->area)) continue;
        needed.emplace_back(&*item, uncovered);
        if (item->alpha < 1 || !item->masks.empty() || !item->toScreen.upright() ||
            !item->node->opaque()) {
            continue;
        }
        const Rect solid = item->toScreen.map(item->node->localBounds()).grown(-2);
        if (solid.width > 200 && solid.height > 200) {
            uncovered -= (toQt(solid) & QRectF(state->viewport)).toRect();
        }
    }

    for (const QRect& bare : uncovered) painter.fillRect(bare, Qt::black);
    for (auto next = needed.rbegin(); next != needed.rend(); ++next) {
        Preparation preparation(state->pictures, next->first->toScreen);
        next->first->node->prepare(preparation);
    }
    state->pictures.make();

    // The bands of the screen that changed, each painted on whichever thread is free.
    std::vector<QRect> bands;
    long pixels = 0;
    for (int band = 0; band < screenBands; ++band) {
        const int top = state->viewport.top() + state->viewport.height() * band / screenBands;
        const int bottom =
            state->viewport.top() + state->viewport.height() * (band + 1) / screenBands;
        const QRect rows =
            (region & QRect(state->viewport.left(), top, state->viewport.width(), bottom - top))
                .boundingRect();
        if (rows.isEmpty()) continue;
        bands.push_back(rows);
        pixels += long{rows.width()} * rows.height();
    }
    auto* screen = painter.device()->devType() == QInternal::Image
                       ? static_cast<QImage*>(painter.device())
                       : nullptr;
    const int threads =
        screen && painter.transform().isIdentity() && !painter.hasClipping()
            ? static_cast<int>(std::clamp<long>(pixels / leastPixelsAThread, 1, parallelParts()))
            : 1;
    std::atomic<std::size_t> next = 0;
    const auto paintBands = [&](QPainter& on) {
        for (std::size_t band = next++; band < bands.size(); band = next++) {
            paint(on, needed, bands[band]);
        }
    };
    if (threads == 1) {
        paintBands(painter);
    } else {
        uchar* const bytes = screen->bits();
        inParallel(threads, [&](int) {
            // Into the same pixels, each through a picture and a painter of its own.
            QImage same(bytes, screen->width(), screen->height(), screen->bytesPerLine(),
                        screen->format());
            QPainter own(&same);
            paintBands(own);
        });
    }
    state->pictures.frameDone();

    for (const Ref<TextField>& field : std::exchange(stage.foreseen, {})) {
        if (!field || !field->showing()) continue;
        Preparation preparation(state->pictures, field->toStage().then(state->view));
        field->prepareAhead(preparation);
    }
}

void Renderer::paint(QPainter& painter, const std::vector<std::pair<const Item*, QRegion>>& needed,
                     const QRect& band) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (auto next = needed.rbegin(); next != needed.rend(); ++next) {
        const QRegion within = next->second & next->first->area & band;
        if (within.isEmpty()) continue;
        painter.save();
        painter.setClipRegion(within);
        paint(painter, *next->first);
        painter.restore();
    }
}

void Renderer::paint(QPainter& painter, const Item& item) const {
    for (const Mask& mask : item.masks) {
        painter.setClipPath(toQt(mask.toScreen).map(outlineOf(mask.shape)), Qt::IntersectClip);
    }
    painter.setTransform(toQt(item.toScreen), true);
    painter.setOpacity(item.alpha);
    Canvas canvas(painter, state->pictures, item.toScreen);
    item.node->paint(canvas);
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
