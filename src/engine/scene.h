#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velnora {

class Engine;
class GameObject;

// How to make a scene: the resources whose decoding is the loading work, then the objects.
struct SceneDefinition {
    std::vector<std::string> preload;
    std::function<void(GameObject& root)> build;
    // Sprites decoded ahead as the scene draws them: alone, not their whole pages (Resources::LoadSpriteAlone).
    std::vector<std::string> preloadAlone = {};
};

// A loaded scene: its name and the root whose children are its top-level objects.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    const std::string& Name() const { return name_; }
    GameObject& Root() const { return *root_; }

private:
    std::string name_;
    std::unique_ptr<GameObject> root_;
};

// An asynchronous scene load. Its progress goes from 0 to 0.9 while the scene's resources are
// decoded; while activation is held back it stays at 0.9; once allowed, the scene replaces the
// current one at the end of a frame step and the load is done (progress 1).
class AsyncLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class Engine;
    std::string scene_;
    std::vector<std::string> pending_;
    std::size_t pendingAlone_ = 0;  // how many of the last pending_ entries are decoded alone
    size_t total_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace velnora
