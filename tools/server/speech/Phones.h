// The sounds of three languages, spelt with the phones that the English acoustic model knows.
#pragma once

#include <string>
#include <string_view>

#include "sound/Speech.h"

namespace vovo {

/// The nearest phones, such as "K AE T", to one word that transcribe() wrote. Stress, length and
/// tone have no counterpart and are dropped.
std::string nearestPhones(std::string_view ipa, Tongue tongue);

}  // namespace vovo
