// Shares recognisers between requests: one for each processor at most, made when first wanted.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/speech/Recogniser.h"

namespace vovo {

class RecogniserPool {
public:
    /// Goes back to the pool when it is dropped.
    using Loan = std::unique_ptr<Recogniser, std::function<void(Recogniser*)>>;

    explicit RecogniserPool(std::filesystem::path model);

    /// Waits while all are in use.
    Loan borrow();

private:
    void takeBack(std::unique_ptr<Recogniser> recogniser);

    std::filesystem::path model;
    std::mutex mutex;
    std::condition_variable returned;
    /// Null where one may yet be made. Those lie at the front, and loans are taken from the back.
    std::vector<std::unique_ptr<Recogniser>> idle;
};

}  // namespace vovo
