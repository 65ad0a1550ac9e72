#include <gmock/gmock.h>

#include "platform/Runtime.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const vovo::Runtime runtime(vovo::Runtime::Display::none);
    return RUN_ALL_TESTS();
}
