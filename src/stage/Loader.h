// Loads from the server or from files, decoded off the main thread.
#pragma once

#include "platform/Picture.h"
#include "platform/Platform.h"
#include "platform/Signal.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "stage/Sound.h"

namespace vovo {

class Stage;

struct LoadProgress {
    std::size_t loaded;
    /// 0 if it is not known.
    std::size_t total;

    int percent() const { return total == 0 ? 0 : static_cast<int>(loaded * 100 / total); }
};

/// A load calls back once, between ticks, unless its handle was dropped. A failed one has written
/// its diagnostic line already.
class Loader {
public:
    template <typename T>
    using Done = std::function<void(Result<T>)>;
    using Progress = std::function<void(LoadProgress)>;

    Loader(Stage& stage, const Platform& platform) : stage(stage), platform(platform) {}

    Handle bytes(const Request& request, Done<Bytes> done, const Progress& progress = {});
    Handle text(const Request& request, Done<std::string> done);
    Handle xml(const Request& request, Done<XmlElement> done);
    Handle picture(const Request& request, Done<Picture> done, const Progress& progress = {});
    Handle sound(const Request& request, Done<Sound> done);

    /// Any other kind of file. `decode` runs on a worker.
    template <typename T>
    Handle load(const Request& request, std::function<Result<T>(Bytes)> decode, Done<T> done,
                const Progress& progress = {}) {
        const auto result = std::make_shared<std::optional<Result<T>>>();
        return loadThrough(
            request,
            [result, decode = std::move(decode)](Bytes contents) -> Result<> {
                if (!result->emplace(decode(std::move(contents)))) return (*result)->failure();
                return {};
            },
            [result, done = std::move(done)](const Result<>& outcome) {
                done(outcome ? std::move(**result) : Result<T>(outcome.failure()));
            },
            progress);
    }

    /// Writes a local file. It appears under its name only when it is whole.
    Handle write(const std::string& address, Bytes contents, Done<std::monostate> done);

    /// How the loads that start from now on read text.
    TextDecoding textDecoding = TextDecoding::unicode;

    /// A load has ended, well or not.
    Signal<const std::string&, bool> ended;
    /// Tells `ended`, and writes the diagnostic line of a failure.
    void report(const std::string& address, const Result<>& outcome);

private:
    Handle loadThrough(const Request& request, std::function<Result<>(Bytes)> decode,
                       std::function<void(const Result<>&)> done, Progress progress);

    Stage& stage;
    const Platform& platform;
};

}  // namespace vovo
