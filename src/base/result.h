#pragma once
#include <optional>
#include <string>
#include <utility>

namespace velnora {

// The outcome of an operation that can be refused: a value, or the reason it was refused.
// The reason is a sentence for a person (a log line, a tool's message), never parsed.
template <typename T>
struct Result {
    std::optional<T> value;
    std::string error;

    static Result Success(T v) { return Result{std::move(v), {}}; }
    static Result Failure(std::string reason) { return Result{std::nullopt, std::move(reason)}; }
    bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }
};

// The outcome of an operation that gives nothing back: done, or the reason it was not.
template <>
struct Result<void> {
    bool ok = true;
    std::string error;

    static Result Success() { return Result{true, {}}; }
    static Result Failure(std::string reason) { return Result{false, std::move(reason)}; }
    bool Ok() const { return ok; }
    explicit operator bool() const { return ok; }
};

using Status = Result<void>;

}  // namespace velnora
