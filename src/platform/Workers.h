// Work that must not hold up the course: reading, verifying, decoding.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Handle.h"

namespace vovo {

class Workers {
public:
    virtual ~Workers() = default;

    /// Runs `work` off the main thread, then `done` with its result on the main thread, never
    /// before this call has returned. `work` must own all that it touches.
    template <typename Work, typename Done>
    Handle run(Work work, Done done) {
        struct Job {
            Work work;
            Done done;
            std::optional<std::invoke_result_t<Work&>> result{};
            std::atomic<bool> cancelled = false;
        };
        const std::shared_ptr<Job> job(new Job{std::move(work), std::move(done)});
        submit(
            [job] {
                if (!job->cancelled) job->result.emplace(job->work());
            },
            [job] {
                if (!job->cancelled) job->done(std::move(*job->result));
            });
        return Handle([weak = std::weak_ptr(job)] {
            if (const auto alive = weak.lock()) alive->cancelled = true;
        });
    }

    /// True if work runs on the main thread after all, so that none is ever under way beside it.
    virtual bool takeTurns() const = 0;

private:
    virtual void submit(std::function<void()> work, std::function<void()> done) = 0;
};

/// A pool of threads whose results come back through the event loop.
class ThreadWorkers final : public Workers {
public:
    ThreadWorkers();
    ~ThreadWorkers() override;

    bool takeTurns() const override { return false; }

private:
    void submit(std::function<void()> work, std::function<void()> done) override;

    struct Pool;
    std::unique_ptr<Pool> pool;
};

/// Does the work on the main thread, in order and when asked, so that a run can be repeated.
class TurnWorkers final : public Workers {
public:
    bool takeTurns() const override { return true; }

    /// False if nothing was waiting.
    bool runOne();

private:
    void submit(std::function<void()> work, std::function<void()> done) override;

    std::deque<std::function<void()>> waiting;
};

}  // namespace vovo
