// The attributes of one element of artwork, read as typed values with parameters filled in.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "platform/Xml.h"
#include "stage/Symbol.h"

namespace vovo {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// A value that is wrong reads as its fallback, and is noted in `mistake` unless one is there.
class Attributes {
public:
    Attributes(const XmlElement& element, std::string_view file, const Parameters& parameters,
               std::optional<Failure>& mistake);
    /// An attribute that nobody has read is a mistake too.
    ~Attributes();

    void fail(std::string_view reason);

    std::optional<std::string> text(std::string_view key);
    std::string required(std::string_view key);
    std::string content();
    std::optional<double> number(std::string_view key);
    double number(std::string_view key, double fallback) { return number(key).value_or(fallback); }
    /// A whole number from 1 on.
    int count(std::string_view key, int fallback);
    bool flag(std::string_view key, bool fallback);
    std::optional<Color> color(std::string_view key);
    /// Frames within `range`, written as counted from its start.
    std::optional<FrameSet> frames(std::string_view key, FrameSet::Range range);

    /// The enumerator at the place of the value among `names`; the first if it is absent.
    template <typename Enum>
    Enum choice(std::string_view key, std::initializer_list<std::string_view> names) {
        return static_cast<Enum>(indexAmong(key, names));
    }

private:
    std::string filledIn(std::string_view value);
    int indexAmong(std::string_view key, std::initializer_list<std::string_view> names);
    void refuse(std::string_view key, std::string_view value);

    const XmlElement& element;
    std::string_view file;
    const Parameters& parameters;
    std::optional<Failure>& mistake;
    std::vector<std::string_view> used;
};

}  // namespace vovo
