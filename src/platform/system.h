#pragma once
#include <ctime>
#include <string>

namespace velnora {

// The kind of device the game runs on: what decides where its pictures go and which permission form it
// asks for.
enum class PlatformKind { Desktop, Android, Ios, Browser, Headless };

// Facts about the device and a few requests to it.
class ISystem {
public:
    virtual ~ISystem() = default;
    // BCP 47 language tag the device reports, such as "fr", "pt-BR", "zh-Hans", "zh-Hant" or "zh".
    virtual std::string SystemLanguage() const = 0;
    virtual PlatformKind Kind() const = 0;
    // Opens an address with the system's handler; never through a shell.
    virtual bool OpenUrl(const std::string& url) = 0;
    // The current moment, in seconds since the epoch; names of pictures and movies are made from it
    // in the device's local time.
    virtual std::time_t Now() const { return std::time(nullptr); }
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    // The player asked the system for less motion on screen (a browser's prefers-reduced-motion).
    virtual bool PrefersReducedMotion() const { return false; }
};

}  // namespace velnora
