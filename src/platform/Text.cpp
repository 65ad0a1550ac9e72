/*
 * Works on UTF-8 text held in plain strings, and turns other bytes into it. Splitting, trimming
 * and number parsing look at bytes, while changes of case go through Qt's Unicode strings.
 * replaced() is built on split(), and toInt() on trimmed().
 */
#include "platform/Text.h"

#include <QString>
#include <QStringDecoder>
#include <charconv>

namespace vovo {
namespace {

QString unicode(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string decodeText(std::string_view bytes, TextDecoding mode) {
    const QByteArrayView data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const auto marked = QStringConverter::encodingForData(data);
    // Stateless makes a sequence cut off at the end an error too, instead of keeping it for a
    // later call.
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless);
    const QString text = decoder(data);
    // Without a mark, the bytes 63 61 66 E9 are not valid UTF-8, so in this mode the local code
    // page reads all of them.
    if (decoder.hasError() && !marked && mode == TextDecoding::systemCodePage) {
        return QString::fromLocal8Bit(data).toStdString();
    }
    return text.toStdString();
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The separator must not be empty: it would be found at 0 without end.
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaced(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    for (const std::string& piece : split(text, what)) result.append(piece).append(with);
    // split() gives at least one piece, so there is one `with` too many to cut: "a+b+" becomes
    // "a+b".
    result.resize(result.size() - with.size());
    return result;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

std::string lowerCase(std::string_view text) {
    return unicode(text).toLower().toStdString();
}

std::string upperCase(std::string_view text) {
    return unicode(text).toUpper().toStdString();
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (const char byte : text) {
        const bool continuation = (byte & 0xC0) == 0x80;
        // C3 A9 makes one entry; a stray continuation byte at the start still gets one, so back()
        // is valid.
        if (!continuation || result.empty()) result.emplace_back();
        result.back() += byte;
    }
    return result;
}

std::optional<int> toInt(std::string_view text) {
    const std::string digits = trimmed(text);
    const char* const end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // "42x" stops early, and "" or a value beyond int is an error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace vovo
