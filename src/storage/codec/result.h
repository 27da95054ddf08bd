#pragma once
#include <optional>
#include <string>
#include <utility>

namespace velnora {

// The outcome of decoding: a value, or the reason it was refused.
template <typename T>
struct Result {
    std::optional<T> value;
    std::string error;

    static Result Success(T v) { return Result{std::move(v), {}}; }
    static Result Failure(std::string reason) { return Result{std::nullopt, std::move(reason)}; }
    bool Ok() const { return value.has_value(); }
};

}  // namespace velnora
