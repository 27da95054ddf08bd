#pragma once
#include "engine/coroutine.h"
#include <exception>
#include <utility>

namespace velnora {

// What a suspended routine waits for.
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Done };

// A timed routine: a C++20 coroutine owned by a behaviour and resumed by the engine.
//   co_await WaitSeconds(0.2f);  // game time: frozen while the time scale is 0
//   co_await WaitRealSeconds(0.2f);  // unscaled time
//   co_await NextFrame();        // resumes in the next frame step, after Update
//   co_await EndOfFrame();       // resumes after the frame has been drawn
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double remaining = 0;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept {
            wait = WaitKind::Done;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(coro::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    WaitKind Waiting() const { return handle_ ? handle_.promise().wait : WaitKind::Done; }
    double& Remaining() { return handle_.promise().remaining; }
    void Resume() {
        if (!Done()) {
            handle_.promise().wait = WaitKind::None;
            handle_.resume();
        }
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    coro::coroutine_handle<promise_type> handle_;
};

struct RoutineWait {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = kind;
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept {}
};

inline RoutineWait WaitSeconds(double seconds) { return {WaitKind::GameSeconds, seconds}; }
inline RoutineWait WaitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds}; }
inline RoutineWait NextFrame() { return {WaitKind::NextFrame}; }
inline RoutineWait EndOfFrame() { return {WaitKind::EndOfFrame}; }

}  // namespace velnora
