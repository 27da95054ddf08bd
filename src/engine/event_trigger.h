#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/component.h"
#include "engine/pointer.h"

namespace velnora {

// Calls the handlers bound to each pointer event kind, in the order they were added.
class EventTrigger : public Component, public IPointerHandler {
public:
    using Handler = std::function<void(PointerEventData&)>;
    void Add(PointerEventKind kind, Handler handler) { handlers_[kind].push_back(std::move(handler)); }
    bool Handles(PointerEventKind kind) const override { return handlers_.count(kind) > 0; }
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

private:
    std::map<PointerEventKind, std::vector<Handler>> handlers_;
};

}  // namespace velnora
