// The four caption languages.
#pragma once

#include <array>
#include <string_view>

namespace vovo {

// The values 0 to 3 are indices into the tables of `toString` and `memberFor`, and into the clip,
// field and track tables of the lesson movie. All of them must keep this order.
enum class Language { eng, kor, chi, vie };

inline constexpr std::array allLanguages{Language::eng, Language::kor, Language::chi,
                                         Language::vie};

/// The code that names it in data files and content paths.
constexpr std::string_view toString(Language language) {
    constexpr std::array<std::string_view, 4> codes{"eng", "kor", "chi", "vie"};
    return codes[static_cast<std::size_t>(language)];
}

/// The caption-language cycle. Without Vietnamese, Chinese is followed by English.
constexpr Language nextLanguage(Language language, bool withVietnamese) {
    switch (language) {
        case Language::eng: return Language::kor;
        case Language::kor: return Language::chi;
        case Language::chi: return withVietnamese ? Language::vie : Language::eng;
        // Closes the cycle through the return below.
        case Language::vie: break;
    }
    return Language::eng;
}

template <typename T>
struct PerLanguage {
    T eng{};
    T kor{};
    T chi{};
    T vie{};

    constexpr T& operator[](Language language) { return this->*memberFor(language); }
    constexpr const T& operator[](Language language) const { return this->*memberFor(language); }
    bool operator==(const PerLanguage&) const = default;

private:
    // One member pointer serves both the const and the mutable operator. `chi` has the value 2 and
    // so picks `&PerLanguage::chi`. The index is not checked, so the language must be one of the
    // four.
    static constexpr T PerLanguage::*memberFor(Language language) {
        return std::array{&PerLanguage::eng, &PerLanguage::kor, &PerLanguage::chi,
                          &PerLanguage::vie}[static_cast<std::size_t>(language)];
    }
};

}  // namespace vovo
