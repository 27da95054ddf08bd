#pragma once

namespace velnora {

class Engine;
inline constexpr const char* kDemoScene = "Demo";

// A small scene of coloured panels and a button, to show the engine running.
void InstallDemo(Engine& engine);

}  // namespace velnora
