/*
 * Keeps posted jobs in a queue under one mutex and runs them either on background threads, which
 * the first Post starts, or one by one inside RunQueued on the caller's thread. Both ways take a
 * job off the queue under the lock and run it with the lock released, so a job may itself post
 * more work.
 */
#include "engine/worker.h"

#include <algorithm>
#include <utility>

namespace velnora {

namespace {

// A browser build without threads runs every job in the frame step.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHaveThreads = false;
#else
constexpr bool kHaveThreads = true;
#endif

}  // namespace

int Worker::DefaultThreads() {
    // The library returns 0 when the count is unknown, which gives one thread here; 8 cores give
    // min(7, 4) = 4.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return cores <= 2 ? 1 : std::min(cores - 1, 4);
}

Worker::Worker(int threads) : threads_(kHaveThreads && threads > 0 ? threads : 0) {}

Worker::~Worker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    // The lock is released first, because a woken thread needs it to see stopping_ and leave its
    // loop, without which join would wait forever.
    wake_.notify_all();
    for (std::thread& t : running_) t.join();
}

void Worker::SetStepped(bool stepped) {
    std::lock_guard lock(mutex_);
    if (!running_.empty()) return;
    threads_ = stepped || !kHaveThreads ? 0 : (threads_ > 0 ? threads_ : DefaultThreads());
}

std::shared_ptr<const WorkerJob> Worker::Post(std::function<void()> work) {
    auto job = std::make_shared<WorkerJob>();
    job->work_ = std::move(work);
    unfinished_.fetch_add(1, std::memory_order_acq_rel);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
        if (threads_ > 0 && running_.empty()) {
            for (int i = 0; i < threads_; ++i) running_.emplace_back([this] { Loop(); });
        }
    }
    wake_.notify_one();
    return job;
}

void Worker::Run(WorkerJob& job) {
    job.work_();
    // Dropping the function frees what it captured before Done() turns true, even if the poster
    // keeps the job for long.
    job.work_ = nullptr;
    job.done_.store(true, std::memory_order_release);
    unfinished_.fetch_sub(1, std::memory_order_acq_rel);
}

void Worker::RunQueued(std::size_t limit) {
    if (threads_ > 0 || held_) return;
    for (std::size_t n = 0; n < limit; ++n) {
        std::shared_ptr<WorkerJob> job;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        Run(*job);
    }
}

std::size_t Worker::Waiting() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Worker::Loop() {
    for (;;) {
        std::shared_ptr<WorkerJob> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        Run(*job);
    }
}

}  // namespace velnora
