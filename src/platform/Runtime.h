// The process-wide state of the libraries, and the event loop.
#pragma once

#include <filesystem>
#include <memory>

namespace vovo {

/// A program makes one before anything else of this layer, and keeps it to the end.
class Runtime {
public:
    enum class Display { screen, none };

    explicit Runtime(Display display);
    ~Runtime();

    /// False if a window could not open here.
    static bool hasScreen();
    static std::filesystem::path applicationFolder();
    /// Where this user's data belongs.
    static std::filesystem::path userDataFolder();

    /// Handles events until `quit`.
    static void run();
    static void quit();
    /// Waits for events, handles them and returns.
    static void waitForEvents();

private:
    struct Application;
    std::unique_ptr<Application> application;
};

}  // namespace vovo
