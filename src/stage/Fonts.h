// The faces that text is drawn in, and the choice of one that has all of a text's letters.
#pragma once

#include <memory>
#include <string>

#include "platform/Result.h"

class QFont;
class QPainterPath;
class QRawFont;
class QString;

namespace vovo {

class Fonts {
public:
    /// A font that is added under this name becomes the face "title", in place of the system's.
    static constexpr std::string_view titleName = "NanumGothicExtraBold";

    Fonts();
    ~Fonts();

    /// Makes a TrueType or OpenType file available to text fields under `name`.
    Result<> add(const std::string& name, const Bytes& file);
    bool isRegistered(const std::string& name) const;
    /// Counts the fonts added: the same text may look different after each.
    int revision() const;

    /// The font named `wanted` if it has every letter of `text`, else the first that has.
    QFont faceFor(const std::string& wanted, const QString& text) const;
    /// Finds every face at that size in pixels, and keeps what was found: the first text of a
    /// face and size is otherwise slowed by the system's font configuration.
    void prepare(int pixels);
    /// The outline of a glyph of that font at its size, kept for the next text that has it.
    QPainterPath outlineOf(const QRawFont& font, unsigned glyph) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace vovo
