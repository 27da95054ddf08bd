/*
 * Links the device plugin to the capture part in both directions. Awake registers one callback and
 * keeps the plugin pointer only if creation succeeds; the forwarding calls test that pointer.
 * Update asks the plugin for its waiting messages, and OnMessage picks the Capture method by the
 * message's name.
 */
#include "capture/permission_check.h"

#include <charconv>

#include "shell/singleton.h"
#include "capture/capture.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace velnora {

void PermissionCheck::Awake() {
    S_Singleton = Singleton::instance;
    // Leaving here keeps AndroidCall null, which turns the forwarding calls below into no-ops.
    if (S_Singleton && S_Singleton->GetMarket() == Market::AppStore) return;  // that build has no plugin
    IDevicePlugin* device = GetEngine().GetPlatform().device;
    if (device && device->Create([this](const std::string& m, const std::string& a) { OnMessage(m, a); }))
        AndroidCall = device;
}

// Messages the plugin raised since the last frame reach the game here, on the main thread.
void PermissionCheck::Update() {
    if (AndroidCall) AndroidCall->DeliverMessages();
}

// The plugin is released before its pointer is dropped, since the callback given in Awake holds a
// bare `this`.
void PermissionCheck::OnDestroy() {
    if (AndroidCall) AndroidCall->Release();
    AndroidCall = nullptr;
    S_Singleton = nullptr;
    CP_Capture = nullptr;
}

void PermissionCheck::CheckAndroidSDK() {
    if (AndroidCall) AndroidCall->CheckAndroidSDK();
}

void PermissionCheck::SaveImageAndroid(const std::string& sFileName, const Bytes& bData) {
    if (AndroidCall) AndroidCall->SaveImageAndroid(sFileName, bData);
}

void PermissionCheck::SendShare(const std::string& sImagePath, const std::string& sText) {
    if (AndroidCall) AndroidCall->SendShare(sImagePath, sText);
}

void PermissionCheck::CheckPermission(int iFlag) {
    if (AndroidCall) AndroidCall->CheckWriteExternalStorage(iFlag);
}

void PermissionCheck::OnMessage(const std::string& sMessage, const std::string& sArgument) {
    // Handled ahead of the CP_Capture test because this message finds its Capture through the
    // scene object, so it works while CP_Capture is null.
    if (sMessage == "CallbackAndroidSDK") {
        // The capture part that keeps the level sits on the editor's object.
        GameObject* target = GetEngine().Find("GameController");
        if (auto* capture = target ? target->GetComponent<Capture>() : nullptr) capture->CallbackAndroidSDK(sArgument);
    } else if (!CP_Capture) {
        return;
    } else if (sMessage == "CallbackPicture") {
        CP_Capture->ProcessPicture();
    } else if (sMessage == "CallbackMoive") {
        CP_Capture->ProcessMovie();
    } else if (sMessage == "CallbackShare") {
        CP_Capture->ProcessShare();
    }
}

void Capture::CallbackAndroidSDK(const std::string& sVersion) {
    int iVersion = 0;
    const char* end = sVersion.data() + sVersion.size();
    const auto [stop, error] = std::from_chars(sVersion.data(), end, iVersion);
    // The whole text must be one number that fits an int: "33" stores 33, while "33a", an empty
    // text or an overflow leaves the earlier value.
    if (!sVersion.empty() && error == std::errc() && stop == end) iAndroidSDK = iVersion;
}

}  // namespace velnora
