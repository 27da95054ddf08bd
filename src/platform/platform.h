#pragma once
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/device_plugin.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/input.h"
#include "platform/opened_pictures.h"
#include "platform/page.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "platform/share.h"
#include "platform/system.h"
#include "platform/text.h"

namespace velnora {

// The device services a backend hands to the engine and the game. Non-owning.
struct Platform {
    IRenderer* renderer = nullptr;
    ITextRasterizer* text = nullptr;
    ITextInput* textInput = nullptr;
    IAudioDevice* audio = nullptr;
    IFileSystem* files = nullptr;
    IPreferences* preferences = nullptr;
    ISystem* system = nullptr;
    IMediaGallery* gallery = nullptr;
    IShareSheet* share = nullptr;
    // The game's own device plugin; null where the device has none (the desktop).
    IDevicePlugin* device = nullptr;
    IAdverts* adverts = nullptr;
    // Null where the device has no clipboard the game can reach (the browser).
    IClipboard* clipboard = nullptr;
    // Pictures given to the game from outside; null where none can be.
    IOpenedPictures* openedPictures = nullptr;
    // The web page the game runs in; null where it is an app of its own.
    IPage* page = nullptr;
};

}  // namespace velnora
