#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velnora {

// A piece of work handed to the worker. The poster keeps it and asks Done() from the main thread; what the
// work wrote (through what its function captured) may be read once Done() is true.
class WorkerJob {
public:
    bool Done() const { return done_.load(std::memory_order_acquire); }

private:
    friend class Worker;
    std::function<void()> work_;
    std::atomic<bool> done_{false};
};

// Runs work away from the frame step: on background threads, or (stepped) in the frame step itself, at its
// start, so that a test sees the same order every run. The threads start with the first job. Jobs run in
// the order they were posted when there is one thread; with more, a job may start before an earlier one
// ends. Destroying the worker finishes the jobs under way and drops those not started.
class Worker {
public:
    // By default one thread for each core but one, from one to four.
    explicit Worker(int threads = DefaultThreads());
    static int DefaultThreads();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Stepped: jobs wait for RunQueued (the engine calls it at the start of each step). Chosen before the
    // first job is posted; a build without threads is always stepped.
    void SetStepped(bool stepped);
    bool Stepped() const { return threads_ == 0; }
    std::shared_ptr<const WorkerJob> Post(std::function<void()> work);

    // Stepped only: runs the jobs waiting (at most `limit` of them), unless held.
    void RunQueued(std::size_t limit = static_cast<std::size_t>(-1));
    // Stepped only: a held worker leaves its jobs waiting, as a busy thread would (tests).
    void Hold(bool held) { held_ = held; }
    std::size_t Waiting() const;
    // Jobs posted and not yet finished, waiting or running.
    std::size_t Unfinished() const { return unfinished_.load(std::memory_order_acquire); }

    // How long one job may keep going when it can split its work (a batch after a batch): a slice of a
    // frame on a thread, one piece when stepped.
    double SliceSeconds() const { return threads_ == 0 ? 0.0 : kSliceSeconds; }
    static constexpr double kSliceSeconds = 0.012;

private:
    void Loop();
    void Run(WorkerJob& job);

    int threads_;
    bool held_ = false;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<WorkerJob>> queue_;
    std::vector<std::thread> running_;
    bool stopping_ = false;
    std::atomic<std::size_t> unfinished_{0};
};

}  // namespace velnora
