#pragma once

namespace velnora {

class Engine;
inline constexpr const char* kWidgetGalleryScene = "WidgetGallery";
inline constexpr const char* kLanguageGalleryScene = "LanguageGallery";

// A scene showing every widget of the engine, and one showing the side menu's labels in all 14
// languages from the localisation table, for looking at and for pixel tests.
void InstallWidgetGallery(Engine& engine);

}  // namespace velnora
