#pragma once
#include <functional>
#include <string>

#include "platform/files.h"

namespace velnora {

// Up to this Android API level the game writes its pictures and movies into a folder of the external
// storage root itself; above it the device keeps shared media in its media store, which only the
// plugin reaches. A level not yet known (0) counts as the folder's.
inline constexpr int kLastFolderApiLevel = 28;
inline bool StoresThroughPlugin(int apiLevel) { return apiLevel > kLastFolderApiLevel; }

// The game's own plugin on an Android device. Calls go to the plugin object by method name;
// the plugin answers later with messages (a method name and one text argument), which it may
// raise on any thread and which reach the receiver only from DeliverMessages, on the main thread.
class IDevicePlugin {
public:
    using Receiver = std::function<void(const std::string& message, const std::string& argument)>;
    virtual ~IDevicePlugin() = default;

    // Creates the plugin object with the current activity. False where the device has none; the
    // calls below then do nothing.
    virtual bool Create(Receiver receiver) = 0;
    // Drops the plugin object and the receiver; messages not yet delivered are dropped too.
    virtual void Release() = 0;
    // Hands the messages that arrived since the last call to the receiver, in order.
    virtual void DeliverMessages() = 0;

    // "CheckAndroidSDK": answered by "CallbackAndroidSDK" with the API level as decimal digits.
    virtual void CheckAndroidSDK() = 0;
    // "SaveImageAndroid": stores the bytes as a new file of the shared pictures collection under
    // the display name. Nothing is answered.
    virtual void SaveImageAndroid(const std::string& sFileName, const Bytes& bData) = 0;
    // "SendShare": opens the share sheet with the image file and the text.
    virtual void SendShare(const std::string& sImagePath, const std::string& sText) = 0;
    // "CheckWriteExternalStorage".
    virtual void CheckWriteExternalStorage(int iFlag) = 0;
};

}  // namespace velnora
