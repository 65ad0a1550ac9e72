#include "stage/Fonts.h"

#include <QCache>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <map>

namespace vovo {
namespace {

class Face {
public:
    Face(const QString& family, QFont::Weight weight) : font(family) {
        font.setWeight(weight);
        // Unhinted text measures the same at every size of the screen.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
    }

    bool covers(const QList<uint>& letters) {
        if (!glyphs.isValid()) glyphs = QRawFont::fromFont(font);
        return std::ranges::all_of(letters, [this](uint letter) {
            return !QChar::isPrint(letter) || QChar::isSpace(letter) ||
                   glyphs.supportsCharacter(letter);
        });
    }

    QFont font;

private:
    QRawFont glyphs;
};

/// Outlines are costly to make, since the face's hinting runs for each.
constexpr qsizetype mostOutlines = 6000;

struct Glyph {
    QRawFont font;
    unsigned index;

    bool operator==(const Glyph&) const = default;
};

size_t qHash(const Glyph& glyph, size_t seed) {
    return qHashMulti(seed, glyph.font, glyph.index);
}

bool hasScript(const QList<uint>& letters, QChar::Script script) {
    return std::ranges::any_of(letters,
                               [script](uint letter) { return QChar::script(letter) == script; });
}

}  // namespace

struct Fonts::Faces {
    std::map<std::string, Face> byName{
        {"title", {"NanumGothic", QFont::ExtraBold}},
        {"reading", {"Andika", QFont::Bold}},
        {"chinese", {"Noto Sans CJK SC", QFont::Bold}},
    };
    std::map<std::string, int> registered;
    QCache<Glyph, QPainterPath> outlines{mostOutlines};
    /// Qt lets go of what it found for a face and size once nothing holds it. By face and size.
    std::map<std::pair<std::string, int>, QFont> prepared;
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {}

Fonts::~Fonts() {
    for (const auto& [name, id] : faces->registered) QFontDatabase::removeApplicationFont(id);
}

Result<> Fonts::add(const std::string& name, const Bytes& file) {
    if (isRegistered(name)) return {};
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.empty()) return Failure{name + " is not a font"};
    faces->registered[name] = id;
    // A font that is read from bytes tells no true weight, so the database is asked by its style.
    const QRawFont raw(QByteArray::fromRawData(file.data(), std::ssize(file)), 16);
    const int weight = QFontDatabase::weight(families.first(), raw.styleName());
    const Face face(families.first(), weight > 0 ? QFont::Weight(weight) : QFont::Normal);
    faces->byName.insert_or_assign(name, face);
    if (name == titleName) faces->byName.insert_or_assign("title", face);
    return {};
}

int Fonts::revision() const {
    return static_cast<int>(faces->registered.size());
}

QPainterPath Fonts::outlineOf(const QRawFont& font, unsigned glyph) const {
    const Glyph key{font, glyph};
    if (const QPainterPath* known = faces->outlines.object(key)) return *known;
    QPainterPath outline = font.pathForGlyph(glyph);
    faces->outlines.insert(key, new QPainterPath(outline));
    return outline;
}

void Fonts::prepare(int pixels) {
    for (const auto& [name, face] : faces->byName) {
        QFont font = face.font;
        font.setPixelSize(pixels);
        // As a text is laid out: the font keeps what it found.
        QTextLayout layout(QStringLiteral("Ag"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        faces->prepared.insert_or_assign({name, pixels}, font);
    }
}

bool Fonts::isRegistered(const std::string& name) const {
    return faces->registered.contains(name);
}

QFont Fonts::faceFor(const std::string& wanted, const QString& text) const {
    const QList<uint> letters = text.toUcs4();
    // The Korean face has many hanzi too, but not in their Chinese forms.
    const bool chinese =
        hasScript(letters, QChar::Script_Han) && !hasScript(letters, QChar::Script_Hangul);
    const std::string first = chinese                          ? "chinese"
                              : faces->byName.contains(wanted) ? wanted
                                                               : "title";
    for (const char* name : {first.c_str(), "reading", "title", "chinese"}) {
        Face& face = faces->byName.at(name);
        if (face.covers(letters)) return face.font;
    }
    return faces->byName.at(first).font;
}

}  // namespace vovo
