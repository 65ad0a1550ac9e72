/*
 * Starts the application through its driver and keeps each transcript line as an event that tests
 * can query. Commands go to the driver one line at a time. A failed result becomes an exception,
 * so the first failing command stops the rest.
 */
#include "course/Course.h"

#include <stdexcept>

namespace vovo {
namespace {

/// Throwing ends the test at once, which an assertion in a helper cannot do.
template <typename T>
T orFail(Result<T> result, std::string_view doing) {
    if (!result) throw std::runtime_error(fmt::format("{}: {}", doing, result.reason()));
    return std::move(*result);
}

}  // namespace

Course::Course(const std::vector<std::string>& settings,
               const std::function<void(Driver&)>& prepare, const std::filesystem::path& content)
    : owned(orFail(Driver::make(settings, content), "starting")),
      driver(*owned),
      rig(driver.rig),
      shell(started(prepare)),
      state(shell.state) {}

// Runs while `shell` is being initialised, so it may use only the members declared before it:
// `history`, `recording` and `driver`, but not `shell` or `state`.
MainShell& Course::started(const std::function<void(Driver&)>& prepare) {
    // Connected before `prepare` and the start, so that their lines are recorded too.
    recording = driver.transcript.connect([this](const std::string& line) {
        const auto words = split(line, " ");
        // For "12 load a b" the rest begins at 2 + 4 + 2 = 8, which keeps the space inside "a b".
        history.push_back(
            {std::stoi(words[0]), words[1], line.substr(words[0].size() + words[1].size() + 2)});
    });
    if (prepare) prepare(driver);
    driver.start();
    return driver.shell();
}

void Course::run(std::string_view commands) {
    for (const std::string& line : split(commands, "\n")) orFail(driver.run(line), trimmed(line));
}

std::string Course::get(std::string_view name) {
    return orFail(driver.get(name), name);
}

std::vector<Course::Event> Course::events(std::string_view kind, std::string_view part) const {
    std::vector<Event> found;
    for (const Event& event : history) {
        if (event.kind == kind && contains(event.what, part)) found.push_back(event);
    }
    return found;
}

std::vector<std::string> Course::tails(std::string_view kind, std::string_view part,
                                       std::string_view after) const {
    std::vector<std::string> found;
    for (const Event& event : events(kind, part)) found.push_back(split(event.what, after).back());
    return found;
}

}  // namespace vovo
