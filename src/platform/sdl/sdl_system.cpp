/*
 * Answers questions about the desktop through SDL: the user's language, opening an address, and
 * the clipboard. The language falls through a chain, each step used only when the one before is
 * empty: the override, SDL's first preferred locale, the environment, then "en".
 */
#include "platform/sdl/sdl_system.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_stdinc.h>
#include <SDL2/SDL_misc.h>

#include <algorithm>
#include <cstdlib>

#include "platform/common/locale_tag.h"

namespace velnora::sdl {
namespace {

std::string FirstPreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    std::string tag;
    // SDL ends the list with an entry whose language is null, so a null here means an empty list.
    // The country may be null on its own.
    if (locales[0].language)
        tag = TagFromLocale(locales[0].language, locales[0].country ? locales[0].country : "");
    SDL_free(locales);
    return tag;
}

// POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
std::string EnvironmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so LC_ALL="" with LANG set falls through to LANG.
        if (value && *value) return TagFromPosixLocale(value);
    }
    return "";
}

bool StartsWith(const std::string& s, const char* prefix) {
    // rfind from position 0 can match only at the start, so the rest of the string is not
    // searched.
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

std::string SdlSystem::SystemLanguage() const {
    if (!languageOverride_.empty()) return languageOverride_;
    std::string tag = FirstPreferredLocale();
    if (tag.empty()) tag = EnvironmentLocale();
    return tag.empty() ? "en" : tag;
}

bool IsOpenableUrl(const std::string& url) {
    const bool known =
        StartsWith(url, "https://") || StartsWith(url, "http://") || StartsWith(url, "mailto:");
    // The unsigned parameter matters: as signed values, UTF-8 bytes from 0x80 up would be negative
    // and be refused as control characters.
    const bool clean =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
    return known && clean;
}

// SDL hands the address to xdg-open as one argument of a forked process; no shell reads it.
bool SdlSystem::OpenUrl(const std::string& url) {
    return IsOpenableUrl(url) && SDL_OpenURL(url.c_str()) == 0;
}

bool SdlClipboard::SetText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> SdlClipboard::GetText() {
    // SDL returns an empty string rather than null for an empty clipboard, so this check is what
    // turns it into nullopt.
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string out = text;
    SDL_free(text);
    return out;
}

}  // namespace velnora::sdl
