// Vovo English: the course in a real window.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <random>

#include "app/Application.h"
#include "app/Art.h"
#include "app/Settings.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "stage/StageView.h"
#include "steps/Steps.h"

namespace vovo {
namespace {

// The order of the locals matters, as they are destroyed in reverse: the view goes before the
// application, the application before the stage, and the stage before the devices, window and
// transport it was given.
Result<> run(const std::vector<std::string>& assignments) {
    const auto settings = Settings::read(assignments);
    if (!settings) return settings.failure();
    // Tested before the Runtime is made for a screen, so that a missing display ends in a plain
    // message.
    if (!Runtime::hasScreen()) return Failure{"there is no display to open a window on"};

    const Runtime runtime(Runtime::Display::screen);
    const auto art = readArt();
    if (!art) return art.failure();

    const Folders folders{Runtime::applicationFolder(), settings->dataDir.empty()
                                                            ? Runtime::userDataFolder()
                                                            : settings->dataDir};
    const SteadyClock clock;
    ThreadWorkers workers;
    NetworkTransport transport(folders, workers);
    const auto audio = openAudioDevices();
    Window window("Vovo English", {1280, 800});
    DesktopSystem system(window);
    // The test is on the optional and not on its value, so a seed of 0 counts as a seed.
    const std::uint32_t seed = settings->seed ? *settings->seed : std::random_device()();
    Stage stage({clock, workers, transport, *audio, system, folders, seed}, *art);

    Application application(stage, settings->configuration, lessonSteps());
    stage.prepareArt();
    // The callback refers to application, so the handle is declared after it and is destroyed
    // first.
    const Handle closing = window.closeRequested.connect([&] { application.shell.FexitApp(); });
    StageView view(stage);
    window.run(view);
    return {};
}

}  // namespace
}  // namespace vovo

// Expected failures come back as a Result and unexpected ones as exceptions, which the handler
// around the whole body catches; both end with status 1.
int main(int argc, char** argv) try {
    std::vector<std::string> assignments;
    CLI::App app("A full-screen English course for young children.");
    // In a locked build the option is never registered, so the parser rejects "--set" as unknown.
    if (!vovo::Settings::locked()) {
        app.add_option("--set", assignments, "Override a setting of the build")
            ->type_name("KEY=VALUE");
    }
    // The macro returns from main by itself after a help request or a bad argument.
    CLI11_PARSE(app, argc, argv);

    const auto outcome = vovo::run(assignments);
    if (!outcome) vovo::diagnose("vovo-english: {}", outcome.reason());
    return outcome ? 0 : 1;
} catch (const std::exception& mistake) {
    // A mistake of the program, such as artwork that lacks a part, still ends with one line.
    std::fprintf(stderr, "vovo-english: %s\n", mistake.what());
    return 1;
}
