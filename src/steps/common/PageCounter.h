// "2 / 4": which item of a step is showing.
#pragma once

#include <fmt/core.h>

#include "stage/Clip.h"
#include "stage/TextField.h"

namespace vovo {

class PageCounter {
public:
    explicit PageCounter(TextField& field) : level_txt(field) {}
    explicit PageCounter(Clip& page_mc) : PageCounter(page_mc.text("level_txt")) {}

    void show(int number, std::size_t count) {
        level_txt.setText(fmt::format("{} / {}", number, count));
    }

private:
    TextField& level_txt;
};

}  // namespace vovo
