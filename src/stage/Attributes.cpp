/*
 * Turns the attributes of one XML element into typed values and gathers what is wrong with them.
 * The typed readers get their string from `text`, which marks the key as used and fills in
 * parameters, and then convert it. Problems end in the caller's `mistake`, where the first one
 * stays. The destructor adds the check for unread attributes, so `mistake` is complete only once
 * the object is gone; the element, the parameters and `mistake` must outlive it.
 */
#include "stage/Attributes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/Text.h"

namespace vovo {
namespace {

constexpr double largestNumber = 1e6;
constexpr std::size_t longestValue = 1 << 16;

/// A sum of products, such as "120/2-8".
std::optional<double> evaluate(std::string_view text) {
    double sum = 0;
    // The term still being multiplied; it joins `sum` when the next "+" or "-" comes. For
    // "120/2-8" it goes 120, 60, then -8 while `sum` becomes 60, and the end gives 52.
    double product = 0;
    // Lets the first number start a term like any later one, moving a harmless 0 into `sum`.
    char operation = '+';
    const char* const end = text.data() + text.size();
    for (const char* at = text.data();;) {
        double value = 0;
        // Reads a leading minus as part of the number, so "3*-2" works. An empty text or a
        // trailing operator fails here, as no number follows.
        const auto [stop, error] = std::from_chars(at, end, value);
        if (error != std::errc{}) return std::nullopt;
        switch (operation) {
            case '+': sum += std::exchange(product, value); break;
            case '-': sum += std::exchange(product, -value); break;
            case '*': product *= value; break;
            case '/': product /= value; break;
            default: return std::nullopt;
        }
        if (stop == end) break;
        operation = *stop;
        at = stop + 1;
    }
    sum += product;
    // Dividing by zero gives infinity or NaN, and neither passes this comparison.
    return std::abs(sum) <= largestNumber ? std::optional(sum) : std::nullopt;
}

bool isNameLetter(char letter) {
    // The cast is needed because `std::isalnum` is undefined for negative values, which a plain
    // `char` may hold.
    return std::isalnum(static_cast<unsigned char>(letter)) != 0;
}

}  // namespace

Attributes::Attributes(const XmlElement& element, std::string_view file,
                       const Parameters& parameters, std::optional<Failure>& mistake)
    : element(element), file(file), parameters(parameters), mistake(mistake) {}

Attributes::~Attributes() {
    for (const auto& [key, value] : element.attributes) {
        if (std::ranges::count(used, key) == 0) fail(fmt::format("has no attribute \"{}\"", key));
    }
}

void Attributes::fail(std::string_view reason) {
    if (mistake) return;
    mistake = Failure{fmt::format("{}:{}: <{}> {}", file, element.line, element.name, reason)};
}

void Attributes::refuse(std::string_view key, std::string_view value) {
    fail(fmt::format("cannot have {}=\"{}\"", key, value));
}

// Replaces "$name" and "${name}". With `n` set to "7", "a${n}b" gives "a7b". What a parameter
// brings in goes to `result` and is not searched for "$" again.
std::string Attributes::filledIn(std::string_view value) {
    std::string result;
    for (auto at = value.find('$'); at != std::string_view::npos; at = value.find('$')) {
        result += value.substr(0, at);
        value.remove_prefix(at + 1);
        const bool braced = value.starts_with('{');
        value.remove_prefix(braced);
        const std::string_view name(value.begin(), std::ranges::find_if_not(value, isNameLetter));
        value.remove_prefix(name.size());
        value.remove_prefix(braced && value.starts_with('}'));
        const auto found = parameters.find(name);
        // The length is tested before each value is added. After a failure the reader sees an
        // empty string and may refuse that too, but the mistake noted here comes first and stays.
        if (found == parameters.end() || result.size() > longestValue) {
            fail(fmt::format("cannot fill in ${}", name));
            return {};
        }
        result += found->second;
    }
    return result.append(value);
}

std::optional<std::string> Attributes::text(std::string_view key) {
    const auto found = element.attributes.find(key);
    if (found == element.attributes.end()) return std::nullopt;
    // Keeps a view of the map's own key, which lives as long as the element; the caller's `key`
    // may not.
    used.push_back(found->first);
    return filledIn(found->second);
}

std::string Attributes::required(std::string_view key) {
    const auto value = text(key);
    if (!value) fail(fmt::format("needs the attribute \"{}\"", key));
    return value.value_or("");
}

std::string Attributes::content() {
    return filledIn(element.text);
}

std::optional<double> Attributes::number(std::string_view key) {
    const auto value = text(key);
    if (!value) return std::nullopt;
    // `std::from_chars` does not skip spaces, so they are taken out first.
    const auto result = evaluate(replaced(*value, " ", ""));
    if (!result) refuse(key, *value);
    return result;
}

int Attributes::count(std::string_view key, int fallback) {
    const auto value = number(key);
    if (!value) return fallback;
    // "6/2" passes as 3, while 0 and 2.5 are refused. The limit in `evaluate` keeps the value
    // within an `int`.
    if (*value >= 1 && *value == std::floor(*value)) return static_cast<int>(*value);
    refuse(key, fmt::format("{}", *value));
    return fallback;
}

int Attributes::indexAmong(std::string_view key, std::initializer_list<std::string_view> names) {
    const auto value = text(key);
    if (!value) return 0;
    const auto* const found = std::ranges::find(names, *value);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    refuse(key, *value);
    return 0;
}

bool Attributes::flag(std::string_view key, bool fallback) {
    // Absence is tested first because `indexAmong` answers 0 for it, which would read as "false"
    // whatever the fallback.
    return element.attributes.contains(key) ? indexAmong(key, {"false", "true"}) == 1 : fallback;
}

std::optional<Color> Attributes::color(std::string_view key) {
    const auto value = text(key);
    // "none" is a valid way to ask for no color, so it notes no mistake.
    if (!value || *value == "none") return std::nullopt;
    const auto result = parseColor(*value);
    if (!result) refuse(key, *value);
    return result;
}

std::optional<FrameSet> Attributes::frames(std::string_view key, FrameSet::Range range) {
    const auto value = text(key);
    if (!value) return std::nullopt;
    if (*value == "all") return FrameSet{{range}};
    const int length = range.last - range.first + 1;
    FrameSet set;
    for (const std::string& part : split(*value, ",")) {
        const auto ends = split(part, "-");
        // A single number is both the front and the back of `ends`. In a range of 11 to 20, "4"
        // gives frame 14, "3-5" gives 13 to 15, and "8-" runs to the end, 18 to 20.
        const auto first = toInt(ends.front());
        const auto last = ends.back().empty() ? length : toInt(ends.back());
        if (ends.size() > 2 || !first || !last || *first < 1 || *last < *first || *last > length) {
            fail(fmt::format("cannot have {}=\"{}\" in {} frames", key, *value, length));
            break;
        }
        set.ranges.push_back({range.first + *first - 1, range.first + *last - 1});
    }
    return set;
}

}  // namespace vovo
