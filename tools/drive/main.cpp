// vovo-drive: the course without a window, on a virtual clock, steered from standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Driver.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace vovo {
namespace {

Result<> drive(const std::vector<std::string>& assignments, const std::filesystem::path& content) {
    const auto made = Driver::make(assignments, content);
    if (!made) return made.failure();
    Driver& driver = **made;
    const auto print = [](const std::string& line) { std::cout << line << std::endl; };
    Handles printing;
    printing += driver.transcript.connect(print);
    printing += driver.answered.connect(print);
    driver.start();
    for (std::string line; std::getline(std::cin, line);) {
        if (const auto done = driver.run(line); !done) return Failure{line + ": " + done.reason()};
    }
    return {};
}

}  // namespace
}  // namespace vovo

int main(int argc, char** argv) try {
    std::vector<std::string> assignments;
    std::filesystem::path content = vovo::Driver::builtContent();
    CLI::App app("Runs the course on a virtual clock, by commands from standard input.");
    app.add_option("--set", assignments, "Override a setting")->type_name("KEY=VALUE");
    app.add_flag_callback(
        "--hard", [&] { content = vovo::Driver::hardContent(); },
        "Run on the hard week's content instead of the sample course");
    CLI11_PARSE(app, argc, argv);

    const vovo::Runtime runtime(vovo::Runtime::Display::none);
    const auto outcome = vovo::drive(assignments, content);
    if (!outcome) vovo::diagnose("vovo-drive: {}", outcome.reason());
    return outcome ? 0 : 1;
} catch (const std::exception& mistake) {
    // A mistake of the program, such as artwork that lacks a part, still ends with one line.
    std::fprintf(stderr, "vovo-drive: %s\n", mistake.what());
    return 1;
}
