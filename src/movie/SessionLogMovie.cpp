/*
 * Sends the listed operations one at a time, from a queue whose front is the request under way.
 * Each answer, good or bad, removes the front and sends the next.
 */
#include "movie/SessionLogMovie.h"

#include <algorithm>

namespace vovo {

SessionLogMovie::SessionLogMovie(Loader& loader, const MovieFile& file, std::string address)
    : loader(loader), address(std::move(address)) {
    for (const XmlElement* operation : file.manifest.all("operation")) {
        operations.push_back(operation->attribute("name").value_or(""));
    }
}

void SessionLogMovie::call(std::string_view operation, Request::Query values,
                           std::function<void()> done) {
    if (std::ranges::count(operations, operation) == 0) {
        if (done) done();
        return;
    }
    values.emplace(values.begin(), "op", operation);
    waiting.push_back({std::move(values), std::move(done)});
    if (waiting.size() == 1) sendNext();
}

void SessionLogMovie::sendNext() {
    sending = loader.bytes({address, waiting.front().query}, [this](const Result<Bytes>&) {
        const auto done = std::move(waiting.front().done);
        waiting.pop_front();
        // This comes before `done`: if `done` ran first and made a call on an emptied queue, that
        // call would be sent twice.
        if (!waiting.empty()) sendNext();
        if (done) done();
    });
}

}  // namespace vovo
