// vovo-look: draws frames of a symbol straight from its sources, with no build in between.
#include <CLI/CLI.hpp>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <exception>

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "rig/Rig.h"
#include "stage/Shape.h"

namespace vovo {
namespace {

struct Wishes {
    std::string symbol;
    std::vector<int> frames{1};
    std::string folder;
    std::string output = "look.png";
    std::string background = "sky";
    std::vector<double> at{0, 0};
    bool crop = false;
};

// With no folder given, this merges three art folders, and the prefix keeps emoji files from
// clashing with the rest. A name that still comes twice keeps the contents from the later folder.
// The first folder that can't be read ends the whole reading.
Result<FileSet> readSources(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> parts{{folder, ""}};
    if (folder.empty()) {
        parts = {{VOVO_ART_DIR, ""}, {VOVO_MADE_ART_DIR, ""}, {VOVO_EMOJI_DIR, "emoji/"}};
    }
    FileSet all;
    for (const auto& [path, prefix] : parts) {
        auto files = readFolder(path);
        if (!files) return Failure{path + ": " + files.reason()};
        for (auto& [name, contents] : *files) all[prefix + name] = std::move(contents);
    }
    return all;
}

Picture sheetOf(const std::vector<Picture>& shots, const Rect& part) {
    constexpr int gap = 8;
    // The part may reach past the picture, since a crop is grown by a margin, so it is cut to the
    // bounds of the first shot. `shots` must not be empty.
    const QRect cut =
        QRectF(part.x, part.y, part.width, part.height).toRect() & shots[0].image().rect();
    const int count = static_cast<int>(shots.size());
    // As many columns as fit in 2600 pixels, but at least one and no more than there are shots. A
    // cut 512 wide takes 520 with its gap, which gives 5 columns, and 7 shots then need (7 + 5 -
    // 1) / 5 = 2 rows.
    const int columns = std::clamp(2600 / (cut.width() + gap), 1, count);
    const int rows = (count + columns - 1) / columns;
    // No gap follows the last column or row: 5 columns of 520 make 2592 pixels.
    QImage sheet(columns * (cut.width() + gap) - gap, rows * (cut.height() + gap) - gap,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const QPoint place(i % columns * (cut.width() + gap), i / columns * (cut.height() + gap));
        painter.drawImage(place, shots[i].image(), cut);
    }
    // The painter must let go of the sheet before it is moved away.
    painter.end();
    return Picture(std::move(sheet));
}

Result<> look(const Wishes& wishes) {
    auto files = readSources(wishes.folder);
    if (!files) return files.failure();
    const auto library = Library::read(std::move(*files));
    if (!library) return library.failure();
    // Asked before a stage is built, so that a mistyped name ends with a plain reason.
    if (!(*library)->find(wishes.symbol)) return Failure{"there is no symbol " + wishes.symbol};

    Rig rig(*library, {});
    // It covers the whole stage, so it goes in before the clip and lies behind it.
    rig.stage.root().add(std::make_unique<Shape>(
        rig.stage, ShapeLook{.box = Stage::area, .fill = parseColor(wishes.background)}));
    Clip& clip = rig.stage.root().add(rig.stage.make(wishes.symbol));
    clip.setPosition({wishes.at[0], wishes.at[1]});

    std::vector<Picture> shots;
    Rect used;
    // The clip starts on frame 1, so frames 2,12,20 take 1, 10 and 8 ticks. A number that is not
    // above the one before takes no tick and repeats the picture.
    int now = 1;
    for (const int frame : wishes.frames) {
        // Ticking there, rather than jumping, lets the clips inside it play too.
        for (; now < frame; ++now) {
            clip.play();
            rig.tick();
        }
        shots.push_back(rig.renderer.snapshot());
        // Gathered over all the frames, so that one crop fits the symbol in each of them.
        used = used.united(clip.stageBounds());
    }
    return sheetOf(shots, wishes.crop ? used.grown(16) : Stage::area).savePng(wishes.output);
}

}  // namespace
}  // namespace vovo

int main(int argc, char** argv) try {
    vovo::Wishes wishes;
    CLI::App app("Draws frames of a symbol side by side, as a PNG file.");
    app.add_option("SYMBOL", wishes.symbol)->required();
    app.add_option("--frames", wishes.frames, "In rising order, such as 2,12,20")->delimiter(',');
    app.add_option("-o,--output", wishes.output);
    app.add_option("--at", wishes.at, "Where its origin stands: X,Y")->delimiter(',')->expected(2);
    app.add_option("--on", wishes.background, "The colour behind it");
    app.add_flag("--crop", wishes.crop, "Only the part of the stage that it uses");
    app.add_option("--from", wishes.folder,
                   "A movie's folder, instead of the application's artwork");
    // This returns from main by itself on bad arguments or a call for help.
    CLI11_PARSE(app, argc, argv);

    const vovo::Runtime runtime(vovo::Runtime::Display::none);
    const auto outcome = vovo::look(wishes);
    if (!outcome) vovo::diagnose("vovo-look: {}", outcome.reason());
    return outcome ? 0 : 1;
} catch (const std::exception& mistake) {
    // A mistake of the program, such as artwork that lacks a part, still ends with one line.
    std::fprintf(stderr, "vovo-look: %s\n", mistake.what());
    return 1;
}
