#include "core/widgets/StarCounter.h"

#include <algorithm>

#include "platform/Text.h"
#include "stage/TextField.h"

namespace vovo {

StarCounter::StarCounter(Clip& clip) : clip(clip), star_txt(clip.text("mc.star_txt")) {}

int StarCounter::count() const {
    return toInt(star_txt.text()).value_or(0);
}

void StarCounter::add(int stars) {
    star_txt.setText(std::to_string(std::max(count() + stars, 0)));
}

}  // namespace vovo
