// Assertions that several test programs use.
#pragma once

#include <gmock/gmock.h>

#include "platform/Result.h"
#include "platform/Text.h"

namespace vovo {

/// For `ASSERT_TRUE(ok(...))`, which then shows the reason.
template <typename T>
testing::AssertionResult ok(const Result<T>& result) {
    return result ? testing::AssertionSuccess() : testing::AssertionFailure() << result.reason();
}

/// The lines that `action` writes to standard error.
template <typename Action>
std::vector<std::string> diagnosticsOf(Action action) {
    testing::internal::CaptureStderr();
    action();
    auto lines = split(testing::internal::GetCapturedStderr(), "\n");
    lines.pop_back();
    return lines;
}

}  // namespace vovo
