// The pictures of words, sentences and dialogues.
#pragma once

#include <QImage>

#include "sample/picture/ScenePainter.h"

namespace vovo::sample {

QImage wordPicture(const ScenePainter& painter, const std::filesystem::path& picture,
                   const std::string& color);

QImage sentencePicture(const ScenePainter& painter, const Scene& scene);

QImage dialogueBackground(const ScenePainter& painter, const Backdrop& backdrop);

// As JPEG or PNG, by the file's ending. Throws std::runtime_error, which names the file.
void savePicture(const QImage& picture, const std::filesystem::path& file);

}  // namespace vovo::sample
