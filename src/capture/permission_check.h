#pragma once
#include <string>

#include "engine/component.h"
#include "platform/files.h"

namespace velnora {

class Capture;
class IDevicePlugin;
class Singleton;

// The game scene's single bridge to the game's own device plugin: it creates the plugin object
// once, forwards four calls to it and hands the plugin's four messages to the capture part.
// Where the device has no plugin (the desktop, the App Store build) the calls do nothing.
class PermissionCheck : public Behaviour {
public:
    // The scene object the plugin addresses its messages to carries this name.
    static constexpr const char* kObjectName = "PermissionCheck";

    Singleton* S_Singleton = nullptr;
    Capture* CP_Capture = nullptr;
    // The plugin object; null where there is none.
    IDevicePlugin* AndroidCall = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void CheckAndroidSDK();
    void SaveImageAndroid(const std::string& sFileName, const Bytes& bData);
    void SendShare(const std::string& sImagePath, const std::string& sText);
    void CheckPermission(int iFlag);

    // A message from the plugin, on the main thread.
    void OnMessage(const std::string& sMessage, const std::string& sArgument);
};

}  // namespace velnora
