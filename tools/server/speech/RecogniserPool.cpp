#include "server/speech/RecogniserPool.h"

#include <thread>

namespace vovo {

RecogniserPool::RecogniserPool(std::filesystem::path model)
    : model(std::move(model)), idle(std::max(1U, std::thread::hardware_concurrency())) {}

RecogniserPool::Loan RecogniserPool::borrow() {
    std::unique_lock lock(mutex);
    returned.wait(lock, [this] { return !idle.empty(); });
    // Before its place is taken, so that a model that fails to load uses none up.
    if (!idle.back()) idle.back() = std::make_unique<Recogniser>(model);
    Loan loan(idle.back().release(),
              [this](Recogniser* lent) { takeBack(std::unique_ptr<Recogniser>(lent)); });
    idle.pop_back();
    return loan;
}

void RecogniserPool::takeBack(std::unique_ptr<Recogniser> recogniser) {
    const std::lock_guard lock(mutex);
    if (recogniser->isFull()) {
        idle.insert(idle.begin(), nullptr);
    } else {
        idle.push_back(std::move(recogniser));
    }
    returned.notify_one();
}

}  // namespace vovo
