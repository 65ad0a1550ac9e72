// The diagnostic output. The learner never sees an error; standard error gets one line for it.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace vovo {

template <typename... Args>
void diagnose(fmt::format_string<Args...> format, Args&&... args) {
    std::fputs((fmt::format(format, std::forward<Args>(args)...) + '\n').c_str(), stderr);
}

}  // namespace vovo
