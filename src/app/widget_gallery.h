#pragma once

namespace velnora {

class Engine;
inline constexpr const char* kWidgetGalleryScene = "WidgetGallery";

// A scene showing every widget of the engine, for looking at and for pixel tests.
void InstallWidgetGallery(Engine& engine);

}  // namespace velnora
