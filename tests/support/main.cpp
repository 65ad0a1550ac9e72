#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/Runtime.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // One application object a process: the tests that open a real window ask for it beforehand.
    const bool windows = std::getenv("VOVO_REAL_WINDOW") && vovo::Runtime::hasScreen();
    const vovo::Runtime runtime(windows ? vovo::Runtime::Display::screen
                                        : vovo::Runtime::Display::none);
    return RUN_ALL_TESTS();
}
