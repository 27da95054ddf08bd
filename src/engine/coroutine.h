#pragma once
// The coroutine names the routines use. A standard library that has only the pre-standard
// <experimental/coroutine> (the browser build's libc++) gets the same names from there.
#if __has_include(<coroutine>)
#include <coroutine>
namespace velnora::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace velnora::coro
#else
#include <experimental/coroutine>
namespace velnora::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace velnora::coro
#endif
