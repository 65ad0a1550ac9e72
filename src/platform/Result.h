// A value, or the reason why there is none.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vovo {

/// The contents of a file or a reply.
using Bytes = std::string;

struct Failure {
    std::string reason;
};

/// `Result<>` is for work that only succeeds or fails; `{}` is its success.
template <typename T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : state(std::move(value)) {}
    Result(Failure failure) : state(std::move(failure)) {}

    explicit operator bool() const { return state.index() == 0; }
    T& operator*() { return std::get<0>(state); }
    const T& operator*() const { return std::get<0>(state); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Failure& failure() const { return std::get<1>(state); }
    const std::string& reason() const { return failure().reason; }

private:
    std::variant<T, Failure> state;
};

}  // namespace vovo
