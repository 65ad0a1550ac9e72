// The real course as a learner meets it, on the virtual clock.
#include "Sample.h"
#include "drive/Driver.h"

namespace vovo {
namespace {

using benchmark::Counter;

constexpr PixelSize screen{1920, 1200};

/// From the home screen to the step-choice screen of level 1, March, week 1, the whole day.
constexpr std::string_view toTheDay = R"(until Main 3 1000
tick 30
click lan_choice_mc.eng_btn
tick 30
click choice_step_mc.step_1_mc
tick 30
click choice_month_btn_set_mc.mc.btn_1
tick 30
click num_mc.btn_1
until Main 5 100
tick 30
click day_set_mc.allplay_btn
until Main 7 100
tick 30)";

Result<> run(Driver& driver, std::string_view commands) {
    for (const std::string& line : split(commands, "\n")) {
        if (auto done = driver.run(line); !done) return Failure{line + ": " + done.reason()};
    }
    return {};
}

std::unique_ptr<Driver> startCourse(benchmark::State& state, std::string_view commands) {
    auto made = Driver::make({});
    if (!made) {
        state.SkipWithError(made.reason().c_str());
        return nullptr;
    }
    (*made)->start();
    if (auto done = run(**made, commands); !done) {
        state.SkipWithError(done.reason().c_str());
        return nullptr;
    }
    return std::move(*made);
}

/// From the start of the program to the home screen, with the first picture of it.
void startUp(benchmark::State& state) {
    for (auto _ : state) {
        const auto driver = startCourse(state, "until Main 3 1000");
        if (!driver) return;
        driver->rig.renderer.drawChanges(screen);
    }
}
BENCHMARK(startUp)->Unit(benchmark::kMillisecond);

/// The home screen left alone: what a frame costs, and how much of the screen it draws again.
void stillHomeScreen(benchmark::State& state) {
    const auto driver = startCourse(state, "until Main 3 1000\ntick 90");
    if (!driver) return;
    Renderer& renderer = driver->rig.renderer;
    renderer.drawChanges(screen);
    double pixels = 0;
    for (auto _ : state) {
        driver->rig.tick();
        pixels += static_cast<double>(renderer.drawChanges(screen));
    }
    state.counters["pixels/frame"] = Counter(pixels, Counter::kAvgIterations);
}
BENCHMARK(stillHomeScreen)->Unit(benchmark::kMicrosecond);

/// Every step of a day of the song-and-dance course, as the all-play button plays them.
void wholeDay(benchmark::State& state) {
    double lessonSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto driver = startCourse(state, toTheDay);
        if (!driver) return;
        const std::int64_t before = driver->rig.stage.ticks();
        state.ResumeTiming();
        const auto played = run(*driver,
                                "click choice_step_set_mc.play_set_mc_1.allplay_btn\n"
                                "tick 1\n"
                                "until Main 7 200000");
        if (!played) return state.SkipWithError(played.reason().c_str());
        lessonSeconds += static_cast<double>(driver->rig.stage.ticks() - before) / 30;
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
    state.counters["lesson s/s"] = Counter(lessonSeconds, Counter::kIsRate);
}
BENCHMARK(wholeDay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vovo
