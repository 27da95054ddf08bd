/*
 * Owns the scene, the persistent tree, the resources and the worker, and drives them one frame at
 * a time through Step. A step takes input, starts and updates behaviours, resumes routines, moves
 * tweens and animations, draws, and then works out how long the program may idle. Changes that
 * would pull objects from under running code are put off: Destroy queues objects for
 * DestroyPending, and scene requests made during a step are carried out at its end. Code that
 * holds raw pointers to behaviours within a step relies on this order.
 */
#include "engine/engine.h"

#include <algorithm>
#include <limits>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/input_field.h"

namespace velnora {

namespace {
// How many resources a held-back asynchronous load decodes per frame step.
constexpr size_t kDecodesPerStep = 24;

// Stands for "nothing is due"; taking the minimum with a real time gives the real time.
constexpr double kNever = std::numeric_limits<double>::infinity();

Platform ThroughScreen(Platform platform, ShownFrame* screen) {
    if (screen) platform.renderer = screen;
    return platform;
}
}  // namespace

// With a renderer, platform_ carries the ShownFrame wrapped around it, so the resources and Render
// both go through the same wrapper. Without one, screen_ stays null and Render draws nothing.
Engine::Engine(const Platform& platform)
    : screen_(platform.renderer ? std::make_unique<ShownFrame>(*platform.renderer) : nullptr),
      platform_(ThroughScreen(platform, screen_.get())),
      resources_(std::make_unique<Resources>(platform_.files, platform_.renderer, platform_.audio)),
      events_(*this),
      physics_(*this),
      persistent_(std::make_unique<GameObject>(*this, "DontDestroyOnLoad")),
      drawList_(std::make_unique<DrawList>()),
      worker_(std::make_unique<Worker>()) {
    persistent_->SetSize({kCanvasWidth, kCanvasHeight});
    resources_->UseWorker(worker_.get());
}

Engine::~Engine() {
    // The order matters: the resources hold a raw pointer to the worker, so it is cleared as soon
    // as the worker is gone, and the object trees go before the resources whose textures their
    // images point to.
    worker_.reset();
    resources_->UseWorker(nullptr);
    scene_.reset();
    persistent_.reset();
    resources_.reset();
}

void Engine::RegisterScene(const std::string& name, SceneDefinition definition) {
    definitions_[name] = std::move(definition);
}

void Engine::LoadScene(const std::string& name) {
    if (!definitions_.count(name)) return;
    requestedScene_ = name;
    // During a step behaviours of the current scene are still running, so the switch waits for the
    // end of Step. A later request in the same step replaces an earlier one.
    if (!inStep_) SwitchSceneIfRequested();
}

AsyncLoad* Engine::LoadSceneAsync(const std::string& name) {
    auto it = definitions_.find(name);
    if (it == definitions_.end()) return nullptr;
    // Replaces the previous load, so a pointer returned by an earlier call is no longer valid.
    asyncLoad_ = std::make_unique<AsyncLoad>();
    asyncLoad_->scene_ = name;
    asyncLoad_->pending_ = it->second.preload;
    asyncLoad_->pending_.insert(asyncLoad_->pending_.end(), it->second.preloadAlone.begin(), it->second.preloadAlone.end());
    asyncLoad_->pendingAlone_ = it->second.preloadAlone.size();
    // Entries are popped from the back, so reversing keeps the listed order: preload A, B and
    // alone C are stored as C, B, A and taken as A, B, C. Once only pendingAlone_ entries remain,
    // they are the alone ones.
    std::reverse(asyncLoad_->pending_.begin(), asyncLoad_->pending_.end());
    asyncLoad_->total_ = asyncLoad_->pending_.size();
    return asyncLoad_.get();
}

void Engine::AdvanceAsyncLoad() {
    if (!asyncLoad_ || asyncLoad_->done_) return;
    AsyncLoad& load = *asyncLoad_;
    for (size_t i = 0; i < kDecodesPerStep && !load.pending_.empty(); ++i) {
        // Reversed: the alone entries, listed last, are taken last.
        if (load.pending_.size() <= load.pendingAlone_) resources_->PreloadAlone(load.pending_.back());
        else resources_->Preload(load.pending_.back());
        load.pending_.pop_back();
    }
    // With 60 entries and 24 per step, progress goes 0.36, 0.72, 0.9. An empty list goes straight
    // to 0.9, which also avoids dividing by zero.
    const size_t done = load.total_ - load.pending_.size();
    // Exactly 0.9 once everything is decoded: waiting code compares with 0.9, and 0.9 * n / n can round
    // below it.
    load.progress_ = done == load.total_ ? 0.9f : 0.9f * static_cast<float>(done) / static_cast<float>(load.total_);
    // Until activation is allowed the load rests at 0.9, and this is asked again on each step.
    if (load.pending_.empty() && load.allowSceneActivation) requestedScene_ = load.scene_;
}

void Engine::SwitchSceneIfRequested() {
    if (requestedScene_.empty()) return;
    // Cleared before Activate, so that a nested switch cannot open the same scene twice.
    const std::string name = std::exchange(requestedScene_, "");
    Activate(name);
}

void Engine::Activate(const std::string& name) {
    // The queue holds raw pointers into the old scene, so it is emptied before that scene goes.
    DestroyPending();
    if (scene_) {
        // Children are removed one by one through DestroyNow, so their behaviours get OnDisable
        // and OnDestroy. The loop ends because DestroyNow releases the object from its parent.
        GameObject& root = scene_->Root();
        while (root.ChildCount() > 0) DestroyNow(root.Child(root.ChildCount() - 1));
        scene_.reset();
    }
    idle_ = 0;
    scene_ = std::make_unique<Scene>(*this, name);
    const SceneDefinition& def = definitions_[name];
    for (const std::string& path : def.preload) resources_->Preload(path);
    for (const std::string& path : def.preloadAlone) resources_->PreloadAlone(path);
    if (def.build) def.build(scene_->Root());
    // Matched by name, so a plain LoadScene of the same scene also completes the asynchronous
    // load.
    if (asyncLoad_ && asyncLoad_->scene_ == name) {
        asyncLoad_->progress_ = 1;
        asyncLoad_->done_ = true;  // kept until the next asynchronous load, so its holder can read it
    }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* parent = object.Parent();
    if (!parent || parent == persistent_.get()) return;
    // The object is moved with its whole subtree and becomes a direct child of the persistent
    // root, even if it already sat deeper in that tree.
    persistent_->AdoptChild(parent->ReleaseChild(&object));
}

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    if (!parent) parent = scene_ ? &scene_->Root() : persistent_.get();
    return parent->AddChild(name);
}

GameObject* Engine::Instantiate(const std::string& templatePath, GameObject& parent) {
    const TemplateBuilder* builder = resources_->LoadTemplate(templatePath);
    return builder ? (*builder)(parent) : nullptr;
}

// The mark takes effect at once, as updates, drawing and Find skip marked objects, but the memory
// stays valid until DestroyPending. Null and repeated calls do nothing.
void Engine::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    object->MarkDestroyed();
    pendingDestroy_.push_back(object);
}

// Ends a whole subtree at once. Routines stop and OnDisable runs for active behaviours before the
// first OnDestroy, so the callbacks still find the tree complete. Colliders, tweens and events
// then drop their references, and releasing the object from its parent comes last because it frees
// the memory.
void Engine::DestroyNow(GameObject* object) {
    std::vector<Behaviour*> behaviours;
    CollectBehaviours(*object, behaviours);
    const bool active = object->ActiveInHierarchy();
    for (Behaviour* b : behaviours) {
        if (active && b->IsActiveAndEnabled()) {
            b->StopAllRoutines();
            b->OnDisable();
        }
    }
    for (Behaviour* b : behaviours)
        if (b->awoken) b->OnDestroy();
    std::vector<BoxCollider2D*> colliders;
    object->GetComponentsInChildren(colliders);
    for (auto* c : colliders) physics_.Forget(c);
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tweens_.KillTarget(o);
        events_.Forget(o);
        for (auto& child : o->Children()) stack.push_back(child.get());
    }
    if (GameObject* parent = object->Parent()) parent->ReleaseChild(object);
}

void Engine::DestroyPending() {
    // OnDisable and OnDestroy may call Destroy again. Swapping the queue out keeps the loop over
    // the batch valid, and the outer loop runs until nothing new was added.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        for (GameObject* o : batch) {
            // Skip objects whose ancestor was destroyed in the same batch (already gone).
            bool ancestorPending = false;
            for (GameObject* p = o->Parent(); p && !ancestorPending; p = p->Parent())
                ancestorPending = std::find(batch.begin(), batch.end(), p) != batch.end();
            if (!ancestorPending) DestroyNow(o);
        }
    }
}

// Gathers parents before children and includes inactive and destroyed objects, so callers filter
// for themselves. This order is also the order of updates.
void Engine::CollectBehaviours(GameObject& object, std::vector<Behaviour*>& out) const {
    for (const auto& c : object.Components())
        if (c->Is(Component::kBehaviour)) out.push_back(static_cast<Behaviour*>(c.get()));
    for (const auto& child : object.Children()) CollectBehaviours(*child, out);
}

namespace {
// Depth first, testing a child before its own descendants. An inactive or destroyed object hides
// its whole branch, and `from` itself is not tested.
GameObject* FindActive(const GameObject& from, const std::string& name) {
    for (const auto& c : from.Children()) {
        if (!c->ActiveSelf() || c->IsDestroyed()) continue;
        if (c->Name() == name) return c.get();
        if (auto* f = FindActive(*c, name)) return f;
    }
    return nullptr;
}

void CollectTag(const GameObject& from, const std::string& tag, std::vector<GameObject*>& out) {
    for (const auto& c : from.Children()) {
        if (!c->ActiveSelf() || c->IsDestroyed()) continue;
        if (c->Tag() == tag) out.push_back(c.get());
        CollectTag(*c, tag, out);
    }
}
}  // namespace

GameObject* Engine::Find(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachRoot([&](const GameObject& root) {
        if (!found) found = FindActive(root, name);
    });
    return found;
}

GameObject* Engine::FindAny(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachRoot([&](const GameObject& root) {
        if (!found) found = root.FindInDescendants(name);
    });
    return found;
}

GameObject* Engine::FindPath(const std::string& path) const {
    GameObject* found = nullptr;
    ForEachRoot([&](const GameObject& root) {
        if (!found) found = root.FindPath(path);
    });
    return found;
}

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    ForEachRoot([&](const GameObject& root) { CollectTag(root, tag, out); });
    return out;
}

bool Engine::QuitRequested() const { return quit_ || (platform_.system && platform_.system->QuitRequested()); }

void Engine::Register(Behaviour* behaviour) { pendingStart_.push_back(behaviour); }

// Touches only the waiting list, so it has no effect on a behaviour that has already started.
void Engine::Unregister(Behaviour* behaviour) { std::erase(pendingStart_, behaviour); }

void Engine::Awaken(Behaviour* behaviour) {
    if (behaviour->awoken) return;
    // Set before the call, so Awake cannot be entered a second time from within itself.
    behaviour->awoken = true;
    behaviour->Awake();
}

void Engine::HandleInput(std::span<const InputEvent> events) {
    backPressed_ = false;
    for (const InputEvent& e : events) {
        if (e.finger != 0) {
            // Other fingers only feed secondFinger_ and never reach the event system. A move
            // counts only after a press: down at A and move to B gives B, while a move on its own
            // is ignored.
            if (e.kind == InputEvent::Kind::PointerUp) secondFinger_.reset();
            else if (e.kind == InputEvent::Kind::PointerDown || secondFinger_) secondFinger_ = e.position;
            continue;
        }
        switch (e.kind) {
            case InputEvent::Kind::PointerDown: events_.PointerDown(e.position); break;
            case InputEvent::Kind::PointerMove: events_.PointerMove(e.position); break;
            case InputEvent::Kind::PointerUp: events_.PointerUp(e.position); break;
            case InputEvent::Kind::Back:
                // Typing is the top-most thing: the key ends it, as it closes a phone's keyboard, and
                // nothing under the field sees the key.
                if (auto* f = events_.Focused()) f->Blur();
                else backPressed_ = true;
                break;
            case InputEvent::Kind::TextInput:
                if (auto* f = events_.Focused()) {
                    if (e.text == "\b") f->Backspace();
                    else f->Type(e.text);
                }
                break;
            case InputEvent::Kind::TextComposition:
                if (auto* f = events_.Focused()) f->Compose(e.text, e.cursor);
                break;
            case InputEvent::Kind::Pause:
            case InputEvent::Kind::Resume: {
                paused_ = e.kind == InputEvent::Kind::Pause;
                // Inactive behaviours are told too. The list is gathered before the first call, so
                // callbacks may change the trees without disturbing the walk.
                std::vector<Behaviour*> all;
                ForEachRoot([&](GameObject& root) { CollectBehaviours(root, all); });
                for (Behaviour* b : all) b->OnApplicationPause(paused_);
                break;
            }
            case InputEvent::Kind::Quit: quit_ = true; break;
        }
    }
}

void Engine::StartPending() {
    // Start runs for behaviours that are active and enabled; the others wait for their activation.
    std::vector<Behaviour*> ready;
    for (Behaviour* b : pendingStart_)
        if (b->IsActiveAndEnabled() && !b->Owner()->IsDestroyed()) ready.push_back(b);
    // The ready ones leave the queue before any Start runs, since Start may create behaviours that
    // register themselves here; those wait for the next step.
    std::erase_if(pendingStart_, [&](Behaviour* b) { return std::find(ready.begin(), ready.end(), b) != ready.end(); });
    for (Behaviour* b : ready) {
        b->started = true;
        b->Start();
    }
}

void Engine::CollectStepBehaviours() {
    stepBehaviours_.clear();
    ForEachRoot([&](GameObject& root) { CollectBehaviours(root, stepBehaviours_); });
}

void Engine::UpdateBehaviours(bool late) {
    for (Behaviour* b : stepBehaviours_) {
        // Tested at the moment of the call, because an earlier behaviour in the same pass may have
        // disabled or destroyed this one.
        if (!b->started || !b->IsActiveAndEnabled() || b->Owner()->IsDestroyed()) continue;
        late ? b->LateUpdate() : b->Update();
    }
}

// Runs twice per step: before drawing for frame and timed waits, and after drawing for EndOfFrame.
// Timers are reduced only in the first pass, so time is counted once.
void Engine::ResumeRoutines(bool endOfFrame) {
    for (Behaviour* b : stepBehaviours_) {
        if (b->Routines().empty() || !b->IsActiveAndEnabled() || b->Owner()->IsDestroyed()) continue;
        // Resuming may start new routines (appended) or stop them all; walk by index over a count.
        const size_t count = b->Routines().size();
        for (size_t i = 0; i < count && i < b->Routines().size(); ++i) {
            Routine& r = b->Routines()[i];
            const WaitKind wait = r.Waiting();
            bool ready = false;
            if (endOfFrame) {
                ready = wait == WaitKind::EndOfFrame;
            } else if (wait == WaitKind::NextFrame) {
                ready = true;
            } else if (wait == WaitKind::GameSeconds || wait == WaitKind::RealSeconds) {
                r.Remaining() -= wait == WaitKind::GameSeconds ? time_.deltaTime : time_.unscaledDeltaTime;
                // The tolerance absorbs rounding: taking 0.1 ten times from 1.0 can leave about
                // 1e-16 instead of 0, which would cost one more step.
                ready = r.Remaining() <= 1e-9;
            }
            if (!ready) continue;
            Routine running = std::move(r);  // keep it alive even if the behaviour stops all routines
            running.Resume();
            // `r` may dangle by now, as new routines can make the vector reallocate, so the slot
            // is looked up again. If it still exists and is empty, the routine goes back, finished
            // or not; if the routines were stopped, it dies here with `running`.
            if (i < b->Routines().size() && b->Routines()[i].Done()) b->Routines()[i] = std::move(running);
        }
        // Finished routines are removed only after the loop, so the indices stay put while it
        // runs.
        std::erase_if(b->Routines(), [](const Routine& r) { return r.Done(); });
    }
}

void Engine::AdvanceAnimations(GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& c : object.Components()) {
        if (!c->Is(Component::kAnimator) || !c->Enabled()) continue;
        auto* animator = static_cast<Animator*>(c.get());
        animator->Advance(time_.deltaTime);
        // In game seconds; IdleAfterStep converts it to real time.
        nextAnimationFrame_ = std::min(nextAnimationFrame_, animator->SecondsToNextFrame());
    }
    for (const auto& child : object.Children()) AdvanceAnimations(*child);
}

void Engine::Step(double realSeconds, std::span<const InputEvent> input) {
    inStep_ = true;
    wakeWithin_ = kIdleStepSeconds;
    nextAnimationFrame_ = kNever;
    // A job that ends during the step may be seen only by the next one.
    const bool workAtStart = worker_->Unfinished() > 0;
    time_.Advance(realSeconds);
    worker_->RunQueued();
    resources_->CollectDecoded();
    physics_.Step();
    HandleInput(input);
    if (platform_.adverts) platform_.adverts->DeliverEvents();
    StartPending();
    // Behaviours added during the step wait for the next one, as their Start does.
    CollectStepBehaviours();
    UpdateBehaviours(false);
    ResumeRoutines(false);
    AdvanceAsyncLoad();
    // After the updates and routines, so a tween started there moves in this same step, and before
    // LateUpdate, which sees the moved objects.
    tweens_.Update(time_.deltaTime, time_.unscaledDeltaTime);
    ForEachRoot([&](GameObject& root) { AdvanceAnimations(root); });
    UpdateBehaviours(true);
    DestroyPending();
    Render();
    resources_->PostDecodes();
    resources_->EndFrame();
    // Gathered anew because DestroyPending may have freed behaviours in the old list. This also
    // takes in behaviours added during the step, whose routines may wait for the end of the frame.
    CollectStepBehaviours();
    ResumeRoutines(true);
    DestroyPending();
    stepBehaviours_.clear();
    inStep_ = false;
    // Worked out before the scene switch, since Activate sets idle_ back to 0 to get the new scene
    // drawn.
    idle_ = workAtStart ? 0 : IdleAfterStep();
    SwitchSceneIfRequested();
}

// Can only shorten the wait within a step: 0.5 followed by 1 stays 0.5. Step restores the limit
// each time.
void Engine::WakeWithin(double seconds) { wakeWithin_ = std::clamp(seconds, 0.0, wakeWithin_); }

void Engine::Redraw() {
    // Without this, Render would skip drawing when the list is unchanged.
    if (screen_) screen_->Forget();
    idle_ = 0;
}

double Engine::IdleAfterStep() {
    // A scene asked for during the step is opened after it, and its opening asks for a frame.
    if (drew_ || !captures_.empty() || tweens_.ActiveCount() > 0 || resources_->DecodesUnderWay() ||
        (asyncLoad_ && !asyncLoad_->done_))
        return 0;
    for (Behaviour* b : pendingStart_)
        if (b->IsActiveAndEnabled() && !b->Owner()->IsDestroyed()) return 0;
    double idle = std::min(wakeWithin_, NextTimedRoutine());
    // At timeScale 2 a frame due in 0.5 game seconds comes after 0.25 real seconds. At 0
    // animations stand still, so they are left out, which also avoids the division.
    if (time_.timeScale > 0) idle = std::min(idle, nextAnimationFrame_ / time_.timeScale);
    return idle;
}

// Real seconds until the earliest timed wait of a routine ends; 0 when one waits for a frame.
double Engine::NextTimedRoutine() {
    double next = kNever;
    CollectStepBehaviours();
    for (Behaviour* b : stepBehaviours_) {
        if (b->Routines().empty() || !b->IsActiveAndEnabled() || b->Owner()->IsDestroyed()) continue;
        for (Routine& r : b->Routines()) {
            const WaitKind wait = r.Waiting();
            if (wait == WaitKind::Done) continue;
            if (wait == WaitKind::RealSeconds) next = std::min(next, r.Remaining());
            else if (wait != WaitKind::GameSeconds) next = 0;
            else if (time_.timeScale > 0) next = std::min(next, r.Remaining() / time_.timeScale);
        }
    }
    // The list was only borrowed here; clearing it leaves no pointers behind between steps.
    stepBehaviours_.clear();
    return std::max(next, 0.0);
}

// The picture is taken by the next Render, and `done` is called there after the frame is
// presented. The descendants of the objects in `without` are left out too. With no screen the
// request is dropped and `done` is not called.
void Engine::CaptureFrame(std::vector<const GameObject*> without, std::function<void(ImageRgb)> done) {
    captures_.push_back({std::move(without), std::move(done)});
}

void Engine::Render() {
    BuildDrawList(*this, *drawList_);
    drew_ = false;
    if (!screen_) {
        captures_.clear();
        return;
    }
    // An unchanged frame is not drawn again, and drew_ stays false so the program may idle. A
    // waiting capture forces a drawing.
    if (captures_.empty() && screen_->Shows(*drawList_)) return;
    drew_ = true;
    IRenderer& renderer = *screen_;
    // Moved to a local, so a callback that asks for another capture queues it for the next frame.
    // `taken` points into this vector, which must not change size until the callbacks have run.
    std::vector<FrameCapture> captures = std::move(captures_);
    captures_.clear();
    std::vector<std::pair<FrameCapture*, ImageRgb>> taken;
    renderer.BeginFrame(drawList_->clear);
    std::span<const DrawQuad> all = drawList_->quads;
    std::size_t drawn = 0;  // quads of the player's frame already drawn
    for (FrameCapture& capture : captures) {
        auto excluded = [&](const GameObject* owner) {
            for (const GameObject* o = owner; o; o = o->Parent())
                for (const GameObject* w : capture.without)
                    if (o == w) return true;
            return false;
        };
        // Left-out objects drawn last (an overlay) cost nothing extra: the frame is read half drawn.
        std::size_t cut = all.size();
        while (cut > 0 && excluded(drawList_->owners[cut - 1])) --cut;
        bool tailOnly = true;
        for (std::size_t i = 0; i < cut && tailOnly; ++i) tailOnly = !excluded(drawList_->owners[i]);
        // With 10 quads and the last 3 left out, cut is 7: quads 0 to 6 are drawn and read, and
        // the rest follow later. This works only if no more than `cut` quads are drawn already,
        // since drawn quads cannot be taken back.
        if (tailOnly && cut >= drawn) {
            renderer.Draw(all.subspan(drawn, cut - drawn));
            drawn = cut;
            taken.emplace_back(&capture, renderer.ReadScreen());
            continue;
        }
        // Left-out quads lie among the others, or too many are drawn already: the picture is drawn
        // on its own, then the player's frame begins again from its first quad.
        std::vector<DrawQuad> kept;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (!excluded(drawList_->owners[i])) kept.push_back(all[i]);
        renderer.BeginFrame(drawList_->clear);
        renderer.Draw(kept);
        taken.emplace_back(&capture, renderer.ReadScreen());
        renderer.BeginFrame(drawList_->clear);
        drawn = 0;
    }
    renderer.Draw(all.subspan(drawn));
    renderer.EndFrame();
    screen_->Presented(*drawList_);
    for (auto& [capture, picture] : taken) capture->done(std::move(picture));
}

}  // namespace velnora
