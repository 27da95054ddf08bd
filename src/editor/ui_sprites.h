#pragma once

// Names of the editor's pictures in the UI sheet "UI/UI" (docs/ui-sheet.md). The tabs' pictures are
// named in the category table (TabSpriteName).
namespace velnora::ui_sprite {

inline constexpr const char* kSlideOpen = "SlideOpen";      // the clothes menu is open
inline constexpr const char* kSlideClosed = "SlideClosed";  // the clothes menu is put away
inline constexpr const char* kLayer0 = "Layer0";
inline constexpr const char* kLayer1 = "Layer1";
inline constexpr const char* kMirrorOn = "MirrorOn";
inline constexpr const char* kMirrorOff = "MirrorOff";
inline constexpr const char* kUndoUnavailable = "UndoUnavailable";
inline constexpr const char* kUndoAvailable = "UndoAvailable";
inline constexpr const char* kRedoUnavailable = "RedoUnavailable";
inline constexpr const char* kRedoAvailable = "RedoAvailable";

inline constexpr const char* kLockOn = "LockOn";    // the tab in use is locked
inline constexpr const char* kLockOff = "LockOff";  // the tab in use is open to a surprise
inline constexpr const char* kLockBadge = "LockBadge";  // the small padlock on a locked tab
inline constexpr const char* kSurpriseSparkle = "SurpriseSparkle";

inline constexpr const char* Mirror(bool on) { return on ? kMirrorOn : kMirrorOff; }
inline constexpr const char* Layer(int value) { return value != 0 ? kLayer1 : kLayer0; }
inline constexpr const char* Lock(bool locked) { return locked ? kLockOn : kLockOff; }

}  // namespace velnora::ui_sprite
