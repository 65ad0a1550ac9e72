// Work handed to other threads through Qt: started on a thread pool, or sent back to a thread's
// event loop. Qt's own locks are hidden from ThreadSanitizer, since Qt is not built with it, so in
// such a build each hand-over tells it that all the sender did before comes before the work.
#pragma once

#include <functional>
#include <memory>

#if defined(__SANITIZE_THREAD__)
#define VOVO_THREAD_SANITIZER
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VOVO_THREAD_SANITIZER
#endif
#endif

#ifdef VOVO_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

class QThreadPool;

namespace vovo {

/// On the thread that hands over what lies at `mark`, or what it stands for, once that is all
/// written.
inline void handingOver([[maybe_unused]] const void* mark) {
#ifdef VOVO_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(mark));
#endif
}

/// On the thread that takes it over, before it reads anything of it.
inline void takingOver([[maybe_unused]] const void* mark) {
#ifdef VOVO_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(mark));
#endif
}

/// Runs `work` on one of the pool's threads.
void startOn(QThreadPool& pool, std::function<void()> work);
/// Returns when all that was started on the pool is done.
void waitForAll(QThreadPool& pool);

/// Runs on the thread that makes it, in its event loop, what any thread sends.
class Mailbox {
public:
    Mailbox();
    /// What is still on its way is dropped.
    ~Mailbox();
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    void send(std::function<void()> call);

private:
    class Receiver;
    std::unique_ptr<Receiver> receiver;
};

}  // namespace vovo
