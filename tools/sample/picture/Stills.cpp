/*
 * Composes single pictures on a fresh canvas and saves them. Sentences and dialogues are both
 * views of a painted scene through viewOf(), while a word is a lone sprite on a tinted card.
 */
#include "sample/picture/Stills.h"

#include <stdexcept>

#include "sample/picture/Canvas.h"

namespace vovo::sample {
namespace {

constexpr QSize cardSize(800, 600);

// The `part` of a scene, enlarged to fill `size`.
QImage viewOf(const ScenePainter& painter, const Scene& scene, const QRectF& part, QSize size) {
    Canvas canvas(size);
    // The zoom comes from the width alone, so `part` needs the proportions of `size`, or the
    // height is cut or left partly empty.
    const double zoom = size.width() / part.width();
    canvas->scale(zoom, zoom);
    canvas->translate(-part.topLeft());
    painter.paintScene(*canvas, scene);
    return canvas.finish();
}

}  // namespace

QImage wordPicture(const ScenePainter& painter, const std::filesystem::path& picture,
                   const std::string& color) {
    const QRectF card({}, cardSize);
    Canvas canvas(cardSize);
    const QColor tint(color.c_str());
    canvas->fillRect(card, tint);
    // Not pure white, on which a white thing would vanish.
    canvas->setBrush(QColor(255, 255, 255, 110));
    canvas->drawEllipse(card.center(), 275, 275);
    for (const QRectF& dot :
         {QRectF(46, 60, 56, 56), QRectF(112, 34, 24, 24), QRectF(690, 480, 64, 64),
          QRectF(742, 430, 26, 26), QRectF(60, 510, 30, 30), QRectF(712, 70, 34, 34)}) {
        canvas->drawEllipse(dot);
    }
    const QImage sprite = painter.sprites().fitted(picture, 430);
    canvas->drawImage(card.center().toPoint() - sprite.rect().center(), sprite);
    return canvas.finish();
}

QImage sentencePicture(const ScenePainter& painter, const Scene& scene) {
    // 800 x 600 units on as many pixels, so the zoom is 1.
    return viewOf(painter, scene, {240, 40, 800, 600}, cardSize);
}

// The backdrop's top lies at -135, so a view from -55 leaves out its upper 80 units.
QImage dialogueBackground(const ScenePainter& painter, const Backdrop& backdrop) {
    // No captions cover a dialogue's ground, so the view stays inside the backdrop's own drawing.
    return viewOf(painter, {backdrop}, {0, -55, sceneWidth, sceneHeight}, {1920, 1080});
}

void savePicture(const QImage& picture, const std::filesystem::path& file) {
    // -1 is Qt's default quality. With no format given, Qt takes it from the file's ending.
    const int quality = file.extension() == ".jpg" ? 90 : -1;
    if (!picture.save(QString::fromStdString(file.string()), nullptr, quality)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace vovo::sample
