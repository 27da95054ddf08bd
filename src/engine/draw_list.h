#pragma once
#include <vector>

#include "platform/renderer.h"

namespace velnora {

class Engine;
class GameObject;

// Everything to draw this frame, in order (later over earlier).
struct DrawList {
    std::vector<DrawQuad> quads;
    std::vector<const GameObject*> owners;  // the object each quad belongs to
    Color clear{0, 0, 0, 1};
};

// Walks the active trees depth first in sibling order and emits the quads of every graphic.
void BuildDrawList(Engine& engine, DrawList& out);

}  // namespace velnora
