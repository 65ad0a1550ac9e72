// SVG drawings as images, each rasterised once for each size. Any thread may ask.
#pragma once

#include <QImage>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace vovo::sample {

// Throws std::runtime_error if a file is no SVG.
class Sprites {
public:
    // The drawing's whole view box at this width. `color` stands for "currentColor".
    QImage whole(const std::filesystem::path& file, int width, const std::string& color = {});

    // The drawing without its empty margins, as large as fits a square of this side.
    QImage fitted(const std::filesystem::path& file, int side);

private:
    using Key = std::tuple<std::filesystem::path, int, std::string>;

    std::mutex turn;
    std::map<Key, QImage> wholes;
    std::map<Key, QImage> fitteds;
};

}  // namespace vovo::sample
