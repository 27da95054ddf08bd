#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace velnora {

// The queue an adverts implementation delivers its callbacks through: events are posted during the
// main thread's step (or handed over by a network thread) and run by Deliver, from the frame step.
// Each event names its source, so destroying an interstitial drops the events it has not yet delivered,
// even those of the batch being delivered.
class AdvertEventQueue {
public:
    void Post(const void* source, std::function<void()> event) { events_.push_back({source, std::move(event)}); }

    void Forget(const void* source) {
        std::erase_if(events_, [source](const Entry& e) { return e.source == source; });
        for (Entry& e : running_)
            if (e.source == source) e.event = nullptr;
    }

    // Runs the events waiting now; events posted while they run wait for the next call.
    void Deliver() {
        running_ = std::exchange(events_, {});
        for (std::size_t i = 0; i < running_.size(); ++i) {
            if (!running_[i].event) continue;
            auto event = std::move(running_[i].event);
            running_[i].event = nullptr;
            event();
        }
        running_.clear();
    }

    bool Empty() const { return events_.empty(); }

private:
    struct Entry {
        const void* source;
        std::function<void()> event;
    };
    std::vector<Entry> events_;
    std::vector<Entry> running_;
};

}  // namespace velnora
