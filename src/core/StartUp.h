// The shell's first frame: from the launch to the way in.
#pragma once

#include "core/MainShell.h"

namespace vovo {

class StartUp {
public:
    explicit StartUp(MainShell& shell);

private:
    void run();

    MainShell& shell;
    Handles wiring;
};

}  // namespace vovo
