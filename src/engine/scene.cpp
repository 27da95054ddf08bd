/*
 * Creates a scene's canvas-sized root object and tells it which scene it belongs to.
 */
#include "engine/scene.h"

#include "engine/game_object.h"

namespace velnora {

Scene::Scene(Engine& engine, std::string name)
    : name_(std::move(name)), root_(std::make_unique<GameObject>(engine, name_)) {
    root_->SetSize({kCanvasWidth, kCanvasHeight});
    root_->SetSceneRoot(this);
}

// Defined here because destroying root_ needs the full GameObject type.
Scene::~Scene() = default;

}  // namespace velnora
