// Tells the content server how an account uses the course.
#pragma once

#include <list>

#include "movie/MovieFile.h"
#include "stage/Loader.h"

namespace vovo {

/// It knows nothing of its host but what the operations tell it.
class SessionLogMovie {
public:
    /// Its operations are sent to `address`.
    SessionLogMovie(Loader& loader, const MovieFile& file, std::string address);

    /// Each operation that the movie lists is one GET, and they are sent in their order. `done` is
    /// called when it is over, well or not, and at once for an operation that the movie lacks.
    void call(std::string_view operation, Request::Query values, std::function<void()> done = {});

private:
    struct Call {
        Request::Query query;
        std::function<void()> done;
    };

    void sendNext();

    Loader& loader;
    std::string address;
    std::vector<std::string> operations;
    std::list<Call> waiting;
    Handle sending;
};

}  // namespace vovo
