/*
 * Fetches contents, decodes them on a worker and hands the result back through the stage. The
 * kinds of load differ mainly in their decoder; all of them end in loadThrough, which gathers the
 * chunks, decodes them once the transfer has ended well, and reports the outcome before the caller
 * hears of it. Writing has no transfer and needs only a worker.
 */
#include "stage/Loader.h"

#include "platform/Diagnostics.h"
#include "stage/Stage.h"

namespace vovo {

Handle Loader::bytes(const Request& request, Done<Bytes> done, const Progress& progress) {
    return load<Bytes>(
        request, [](Bytes contents) { return contents; }, std::move(done), progress);
}

// The decoding mode is copied when the load starts, so a later change of `textDecoding` does not
// reach it, and the worker never reads the member.
Handle Loader::text(const Request& request, Done<std::string> done) {
    return load<std::string>(
        request,
        [mode = textDecoding](const Bytes& contents) { return decodeText(contents, mode); },
        std::move(done));
}

Handle Loader::xml(const Request& request, Done<XmlElement> done) {
    return load<XmlElement>(
        request,
        [mode = textDecoding](const Bytes& contents) {
            return parseXml(decodeText(contents, mode));
        },
        std::move(done));
}

Handle Loader::picture(const Request& request, Done<Picture> done, const Progress& progress) {
    return load<Picture>(request, Picture::decode, std::move(done), progress);
}

// The worker yields only samples. The Sound is put together in the callback, as it needs the
// stage's `sounds`.
Handle Loader::sound(const Request& request, Done<Sound> done) {
    return load<Samples>(
        request, decodeSound,
        [this, address = request.address, done = std::move(done)](Result<Samples> samples) {
            if (!samples) return done(samples.failure());
            done(Sound(stage.sounds, std::make_shared<Samples>(std::move(*samples)), address));
        });
}

// The path is resolved before the worker starts. A name that leads out of its folder fails before
// anything is written. Unlike a load, a write does not tell `ended`.
Handle Loader::write(const std::string& address, Bytes contents, Done<std::monostate> done) {
    return platform.workers.run(
        [address, path = platform.folders.resolve(address),
         contents = std::move(contents)]() -> Result<> {
            if (leavesItsFolder(address)) return Failure{"the name leads out of its folder"};
            return writeFile(path, contents);
        },
        [this, address, done = std::move(done)](const Result<>& outcome) {
            if (!outcome) diagnose("{}: {}", address, outcome.reason());
            stage.handle([&] { done(outcome); });
        });
}

void Loader::report(const std::string& address, const Result<>& outcome) {
    if (!outcome) diagnose("{}: {}", address, outcome.reason());
    ended(address, bool(outcome));
}

Handle Loader::loadThrough(const Request& request, std::function<Result<>(Bytes)> decode,
                           std::function<void(const Result<>&)> done, Progress progress) {
    struct Load {
        Bytes received;
        /// The transfer, and then the decoding.
        Handle step;
    };
    // The returned handle's action is what keeps this alive. The callbacks take a plain reference
    // to it.
    const auto load = std::make_shared<Load>();
    const auto finish = [this, address = request.address,
                         done = std::move(done)](const Result<>& outcome) {
        // Listeners of `ended` thus hear of the load before its own `done` runs.
        report(address, outcome);
        stage.handle([&] { done(outcome); });
    };

    // No callback comes after `step` is cancelled, which is what keeps `state` valid in them.
    Load& state = *load;
    const auto onData = [this, &state, progress = std::move(progress)](Bytes chunk,
                                                                       std::size_t total) {
        // The first chunk is moved in whole, and the later ones are appended.
        state.received.empty() ? state.received = std::move(chunk) : state.received += chunk;
        if (progress) stage.handle([&] { progress({state.received.size(), total}); });
    };
    const auto onEnd = [this, &state, decode = std::move(decode), finish](const Result<>& outcome) {
        if (!outcome) return finish(outcome);
        // The decoding takes the place of the finished transfer in `step`, so one handle cancels
        // whichever is under way.
        state.step = platform.workers.run(
            [decode, contents = std::move(state.received)]() mutable {
                return decode(std::move(contents));
            },
            finish);
    };
    state.step = platform.transport.fetch(request, {onData, onEnd});
    return Handle([load] { load->step.cancel(); });
}

}  // namespace vovo
