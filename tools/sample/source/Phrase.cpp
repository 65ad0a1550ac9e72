/*
 * Renders the marked texts of a phrase into the forms that its users need. The written forms go
 * through render() and differ in the Marks that they pass, while spoken() builds Chinese from the
 * raw text instead. Both walk the hanzi and the syllables in step, so the pinyin must stand in the
 * order of the hanzi. Letters are handled as QString, since a single byte of UTF-8 may be only
 * part of one.
 */
#include "sample/source/Phrase.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>

namespace vovo::sample {
namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool isHanzi(QChar letter) {
    return letter.script() == QChar::Script_Han;
}

// What each of a text's marks becomes in one form.
struct Marks {
    std::string_view piece = " ";
    std::string_view lineBreak = " ";
    std::string_view open;
    std::string_view close;
};

std::string render(const Phrase& phrase, Language language, const Marks& marks) {
    QString result;
    auto syllable = phrase.pinyin.begin();
    // Spaces about a mark go first; otherwise "a / b" would come out with three spaces between the
    // letters instead of one.
    const QString source = text(phrase[language]).replace(QRegularExpression(" *([/|]) *"), "\\1");
    for (const QChar letter : source) {
        switch (letter.unicode()) {
            case '/': result += text(marks.piece); break;
            case '|': result += text(marks.lineBreak); break;
            case '(': result += text(marks.open); break;
            case ')': result += text(marks.close); break;
            default: result += letter;
        }
        // If the syllables run out, the remaining hanzi stand without pinyin.
        if (isHanzi(letter) && syllable != phrase.pinyin.end()) {
            result += '(' + text(*syllable++) + ')';
        }
    }
    // Chinese loses all its spaces, including those that the default marks have just put in.
    return (language == Language::chi ? result.remove(' ') : result).toStdString();
}

// "lǜ" becomes "lv4".
QString numbered(const std::string& syllable) {
    const QString toneMarks = QStringLiteral("\u0304\u0301\u030C\u0300");
    // Decomposition splits "ǜ" into u, diaeresis and grave. The first two become "v", and the
    // grave, fourth in toneMarks, gives the 4.
    QString letters = text(syllable).normalized(QString::NormalizationForm_D);
    letters.replace(QStringLiteral("u\u0308"), "v");
    for (int tone = 0; tone < toneMarks.size(); ++tone) {
        if (letters.contains(toneMarks[tone])) {
            return letters.remove(toneMarks[tone]) + QString::number(tone + 1);
        }
    }
    // No tone mark means the neutral tone: "ma" becomes "ma5".
    return letters + '5';
}

}  // namespace

const char* codeOf(Language language) {
    constexpr std::array codes{"eng", "kor", "chi", "vie"};
    return codes[static_cast<std::size_t>(language)];
}

std::vector<std::string> split(std::string_view whole, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < whole.size();) {
        // After the last separator find_first_of() gives npos, which min() turns into the end of
        // the text.
        const std::size_t end = std::min(whole.find_first_of(separators, start), whole.size());
        const QString piece = text(whole.substr(start, end - start)).trimmed();
        if (!piece.isEmpty()) pieces.push_back(piece.toStdString());
        start = end + 1;
    }
    return pieces;
}

std::string capitalized(const std::string& word) {
    return (text(word).left(1).toUpper() + text(word).mid(1)).toStdString();
}

std::size_t countHanzi(const std::string& chinese) {
    return static_cast<std::size_t>(std::ranges::count_if(text(chinese), isHanzi));
}

std::string Phrase::plain(Language language, std::string_view lineBreak) const {
    return render(*this, language, {.lineBreak = language == Language::chi ? "" : lineBreak});
}

std::string Phrase::inPieces(Language language) const {
    return render(*this, language, {.piece = "/", .lineBreak = "/"});
}

std::string Phrase::withGap(Language language) const {
    if (language == Language::eng) return render(*this, language, {.open = "(", .close = ")"});
    // Square brackets, since in Chinese the round ones already hold the pinyin.
    if (language == Language::chi) return render(*this, language, {.open = "[", .close = "]"});
    return plain(language);
}

std::string Phrase::answer(Language language) const {
    const std::string marked = render(*this, language, {.open = "[", .close = "]"});
    // "I (drink) milk" is rendered as "I [drink] milk" and gives "drink". Without brackets, npos +
    // 1 wraps to 0 and the whole text comes back.
    const std::size_t first = marked.find('[') + 1;
    return marked.substr(first, marked.find(']') - first);
}

std::string Phrase::spoken(Language language) const {
    if (language != Language::chi) return plain(language);
    QString result;
    auto syllable = pinyin.begin();
    for (const QChar letter : text((*this)[language])) {
        if (isHanzi(letter) && syllable != pinyin.end()) {
            result += ' ' + numbered(*syllable++);
        } else if (letter.unicode() > 0x7F) {
            // Full-width punctuation becomes a comma, while ASCII, the marks included, is dropped:
            // "你好！" gives "ni3 hao3,".
            result += ',';
        }
    }
    return result.trimmed().toStdString();
}

Phrase Phrase::filledWith(const Phrase& word) const {
    Phrase filled;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        filled.texts[i] = text(texts[i])
                              .replace("{word}", text(word.texts[i]))
                              .replace("{Word}", text(capitalized(word.texts[i])))
                              .toStdString();
    }
    for (const std::string& syllable : pinyin) {
        // A placeholder grows into all the syllables of the word, which keeps one for each hanzi:
        // "wǒ", "{word}" filled with "píng", "guǒ" gives three.
        if (syllable == "{word}") {
            filled.pinyin.insert(filled.pinyin.end(), word.pinyin.begin(), word.pinyin.end());
        } else {
            filled.pinyin.push_back(syllable);
        }
    }
    return filled;
}

}  // namespace vovo::sample
