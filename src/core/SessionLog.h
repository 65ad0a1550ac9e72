// The shell's side of the session-log movie.
#pragma once

#include "core/SessionState.h"
#include "movie/MovieLoader.h"
#include "movie/SessionLogMovie.h"

namespace vovo {

/// Every operation is skipped until the movie has arrived, so a caller need not ask.
class SessionLog {
public:
    SessionLog(Loader& loader, const MovieLoader& movies, std::string contentServer)
        : loader(loader), movies(movies), contentServer(std::move(contentServer)) {}

    /// Fetches the movie, and logs the account in when it is there.
    void FsaveLogin(std::string id);
    /// `done` is called when the server has been told, or at once if there is nothing to tell.
    void Flogout(std::function<void()> done);

    /// A day part is chosen. `month` is the content month; `day` is 1 to 5, or nothing for
    /// all-play.
    void FtodayCurri(Language lan, Level level, int month, int week, std::optional<int> day);
    /// The step-choice screen is entered.
    void FsaveTotalStudyTime() { call("FsaveTotalStudyTime"); }
    /// One step is started alone.
    void FclickOnePart(std::string_view scene);
    void FclickAllPlay() { call("FclickAllPlay"); }
    void FgoMusical1() { call("FgoMusical1"); }
    void FgoAct1() { call("FgoAct1"); }
    void FallMusical() { call("FallMusical"); }

private:
    void call(std::string_view operation, Request::Query values = {},
              std::function<void()> done = {});

    Loader& loader;
    const MovieLoader& movies;
    std::string contentServer;
    std::string myId;
    std::optional<SessionLogMovie> movie;
    Handle logLoader;
};

}  // namespace vovo
