// A text as shapes in their colours. Only this layer's sources include it.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <vector>

namespace vovo {

struct Letters {
    std::vector<std::pair<QPainterPath, QColor>> stretches;
    /// Drawn around them all, under them.
    std::optional<QColor> outline;
    double outlineWidth;

    void paint(QPainter& painter) const;
};

}  // namespace vovo
