#include "navigation/PhonicsUnits.h"

#include <fmt/core.h>

#include "core/ContentPaths.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace vovo {
namespace {

constexpr int reviewedMonths = 3;

}  // namespace

std::string phonicsMovieName(int unit) {
    int month = (unit + 1) / 2 + 2;
    if (month > 12) month -= 12;
    return fmt::format("Phonics_{}_{}", month, unit % 2 == 1 ? "12" : "34");
}

std::vector<std::string> phonicsWords(std::string_view text) {
    std::string bare;
    for (const char c : text) {
        if (c != ' ' && c != '\n') bare += c;
    }
    return split(bare, ",");
}

std::string phonicsMoviePath(const SessionState& state, int level, int unit) {
    const std::string name = phonicsMovieName(unit);
    if (state.isWindows()) {
        return fmt::format("{}/phonics/Level{}/{}", kindergartenRoot(state), level + 1, name);
    }
    constexpr std::string_view extension = ".movie";
    const std::string copy =
        storedCopy(fmt::format("{}/Level{}/{}{}", phonicsPackFolder, level + 1, name, extension));
    // The loader adds the extension.
    return copy.substr(0, copy.size() - extension.size());
}

std::string storedCopy(std::string_view entry) {
    const std::size_t slash = entry.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? entry : entry.substr(slash + 1);
    return fmt::format("{}fscommand/{}{}", sharedStorage, entry, name);
}

std::string phonicsMarker() {
    return storedCopy(fmt::format("{}/Level2/check.png", phonicsPackFolder));
}

PhonicsPass phonicsPass(const SessionState& state, int reviewNum) {
    const PhonicsPass plain{state.choiceMonth, halfOfWeek(state.choiceWeekNum)};
    if (!state.total_state || reviewNum < 1) return plain;
    const int pass = reviewNum - 1;
    int back = 0;
    switch (state.reviewChoice) {
        case ReviewChoice::A: back = 3; break;
        case ReviewChoice::B: back = 2; break;
        case ReviewChoice::C: back = 1; break;
        case ReviewChoice::ALL: back = reviewedMonths - pass / 2; break;
        case ReviewChoice::none: return plain;
    }
    if (back < 1) return plain;
    const int month = state.choiceMonth - back;
    return {month > 0 ? month : month + 12,
            pass % 2 == 1 ? MonthHalf::weeks34 : MonthHalf::weeks12};
}

}  // namespace vovo
