/*
 * Passes the shell's events to a movie that is fetched at login. `FsaveLogin` keeps the ID and
 * starts the load; the other operations go through `call`, which puts that ID before their own
 * values.
 */
#include "core/SessionLog.h"

#include "core/ContentServer.h"

namespace vovo {

void SessionLog::FsaveLogin(std::string id) {
    myId = std::move(id);
    const auto FlogEnd = [this](const Result<MovieFile>& file) {
        // A failed load sets no movie, so operations go on being skipped; they are not queued.
        if (!file) return;
        movie.emplace(loader, *file, sessionLogPage(contentServer));
        call("Flogin");
    };
    logLoader = movies.load(sessionLogMovie(contentServer), {MovieKind::sessionLog}, FlogEnd);
}

void SessionLog::Flogout(std::function<void()> done) {
    call("Flogout", {}, std::move(done));
}

void SessionLog::FtodayCurri(Language lan, Level level, int month, int week,
                             std::optional<int> day) {
    // Day 3 is sent as "Day3", and all-play, which has no day, as "All".
    call("FtodayCurri", {{"lan", std::string(toString(lan))},
                         {"level", toString(level)},
                         {"month", std::to_string(month)},
                         {"week", std::to_string(week)},
                         {"day", day ? "Day" + std::to_string(*day) : "All"}});
}

void SessionLog::FclickOnePart(std::string_view scene) {
    call("FclickOnePart", {{"scene", std::string(scene)}});
}

void SessionLog::call(std::string_view operation, Request::Query values,
                      std::function<void()> done) {
    if (movie) {
        values.emplace(values.begin(), "id", myId);
        movie->call(operation, std::move(values), std::move(done));
    } else if (done) {
        // Without this, a caller that waits for the answer would never hear one.
        done();
    }
}

}  // namespace vovo
