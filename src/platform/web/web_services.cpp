/*
 * Implements the platform interfaces for a browser by forwarding to the velnora_web_* functions of
 * the page and converting what they return. Strings, assets and pixel buffers come back as
 * malloc'ed memory, which is copied into C++ objects and freed here. Asset and clip paths pass
 * ClimbsOut before they reach the page. Files of the data folder stay in two maps inside
 * WebFileSystem, which the gallery writes to and the share sheet reads from by reference, so that
 * object must outlive both. Preferences cross the bridge as a numeric type code plus a value, and
 * reading and writing must agree on those codes.
 */
#include "platform/web/web_services.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/common/locale_tag.h"
#include "platform/web/web_bridge.h"

namespace velnora::web {
namespace {

// Takes a malloc'ed C string from the page.
std::string Take(char* text) {
    // A null from the page becomes an empty string, so callers cannot tell "nothing" from "empty".
    if (!text) return {};
    std::string out(text);
    std::free(text);
    return out;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Tells whether an asset path is empty, absolute or has a ".." segment. Only whole segments count:
// "a/../b" is refused, while "a..b/c" passes.
bool ClimbsOut(const std::string& path) {
    if (path.empty() || path[0] == '/') return true;
    std::size_t start = 0;
    // The bound includes size() so that an empty last segment, as in "a/", is still a valid start
    // for compare. After the last segment start becomes size() + 1 and the loop ends.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<Bytes> WebFileSystem::ReadAsset(const std::string& relativePath) const {
    if (ClimbsOut(relativePath)) return std::nullopt;
    int size = 0;
    std::uint8_t* data = velnora_web_read_asset(relativePath.c_str(), &size);
    // Null means the asset could not be had; a non-null buffer of size 0 gives an empty Bytes
    // instead, so the two results stay distinct.
    if (!data) return std::nullopt;
    Bytes out(data, data + size);
    std::free(data);
    return out;
}

bool WebFileSystem::AssetExists(const std::string& relativePath) const {
    return !ClimbsOut(relativePath) && velnora_web_asset_exists(relativePath.c_str()) != 0;
}

bool WebFileSystem::AssetArriving(const std::string& relativePath) const {
    return !ClimbsOut(relativePath) && velnora_web_asset_arriving(relativePath.c_str()) != 0;
}

// Splits the page's newline-separated names, drops empty ones and sorts the rest, so the order
// does not depend on the page. "b\na\n" gives "a", "b".
std::vector<std::string> WebFileSystem::ListAssets(const std::string& relativeFolder) const {
    std::vector<std::string> names;
    if (ClimbsOut(relativeFolder)) return names;
    const std::string list = Take(velnora_web_list_assets(relativeFolder.c_str()));
    std::size_t start = 0;
    while (start < list.size()) {
        // With no newline left, find returns npos and min turns it into the end of the list, so a
        // last name without a newline is kept.
        const std::size_t end = std::min(list.find('\n', start), list.size());
        if (end > start) names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Keys of files_ and folders_ are absolute, so every lookup goes through here first: "a.bin" and
// "/data/a.bin" are the same file. The path is not otherwise normalised.
std::string WebFileSystem::Absolute(const std::string& path) const {
    return path.empty() || path[0] != '/' ? DataDir() + "/" + path : path;
}

std::optional<Bytes> WebFileSystem::ReadFile(const std::string& path) const {
    const auto found = files_.find(Absolute(path));
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

// Replaces the whole entry in memory, after all checks, so a refused write leaves the old content
// in place.
bool WebFileSystem::WriteFileAtomic(const std::string& path, const Bytes& data) {
    const std::string absolute = Absolute(path);
    const std::size_t slash = absolute.rfind('/');
    // A path ending in a slash names no file. An empty path is refused here too, since Absolute
    // makes it "/data/".
    if (slash == std::string::npos || slash + 1 == absolute.size()) return false;
    // The parent must exist beforehand, so callers run MakeDirs first. A file directly under "/"
    // has no parent to look up.
    if (slash > 0 && !Exists(absolute.substr(0, slash))) return false;
    files_[absolute] = data;
    return true;
}

bool WebFileSystem::Exists(const std::string& path) const {
    const std::string absolute = Absolute(path);
    // The data folder counts as existing without an entry in folders_, so files can be written
    // into it before any MakeDirs.
    return absolute == DataDir() || files_.count(absolute) || folders_.count(absolute);
}

// Records the folder and each parent, and fails where a file already has one of those names.
// Parents recorded before such a failure stay.
bool WebFileSystem::MakeDirs(const std::string& path) {
    std::string absolute = Absolute(path);
    while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    if (files_.count(absolute)) return false;
    // Each round takes a longer prefix: "/data/a/b" records "/data", then "/data/a", then, once
    // find returns npos, the whole path.
    for (std::size_t at = 1; at != std::string::npos;) {
        at = absolute.find('/', at + 1);
        const std::string folder = absolute.substr(0, at);
        if (files_.count(folder)) return false;
        folders_[folder] = true;
    }
    return true;
}

bool WebGallery::Save(const Bytes& data, const std::string& folder, const std::string& fileName,
                      const std::string& extension, MediaKind) {
    const std::string name = fileName + extension;
    // The name must be a single path segment, because it serves both as the end of the stored path
    // and as the name of the download.
    if (fileName.empty() || name.find('/') != std::string::npos || data.empty()) return false;
    const std::string path = folder + "/" + name;
    // The order matters: WriteFileAtomic refuses a path whose parent is absent, and the download
    // is offered only once the file is stored.
    if (!files_.MakeDirs(folder) || !files_.WriteFileAtomic(path, data) || !files_.Exists(path)) return false;
    velnora_web_offer_file(name.c_str(), data.data(), static_cast<int>(data.size()));
    return true;
}

bool WebShareSheet::ShareImage(const std::string& imagePath, const std::string& text) {
    const std::size_t slash = imagePath.rfind('/');
    const std::string name = slash == std::string::npos ? imagePath : imagePath.substr(slash + 1);
    // Five characters is the shortest accepted name, one before ".jpg". The comparison is
    // case-sensitive, so "a.JPG" is refused.
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".jpg") != 0) return false;
    const auto data = files_.ReadFile(imagePath);
    if (!data || data->empty()) return false;
    return velnora_web_share(name.c_str(), data->data(), static_cast<int>(data->size()), text.c_str()) != 0;
}

TextImage WebTextRasterizer::Render(const TextRequest& request, float density) {
    TextImage out;
    out.density = density;
    int width = 0, height = 0;
    // Starts as the requested size, so usedSize still holds a sensible value if the page leaves it
    // untouched.
    float used = request.fontSize;
    std::uint8_t* pixels = velnora_web_render_text(
        request.utf8.c_str(), request.fontSize, request.boxWidth, request.boxHeight, static_cast<int>(request.align),
        request.wrap, request.bestFit, request.minSize, request.bold, request.language.c_str(), density, &width,
        &height, &used);
    out.usedSize = used;
    // Without pixels the image stays as default constructed, but density and usedSize are already
    // filled in.
    if (!pixels) return out;
    out.image.width = width;
    out.image.height = height;
    // Four bytes per pixel: 100 x 20 copies 8000 bytes. Widening before multiplying keeps the
    // product out of int range limits.
    out.image.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::free(pixels);
    return out;
}

unsigned WebTextRasterizer::Revision() const { return static_cast<unsigned>(velnora_web_font_revision()); }

ClipId WebAudioDevice::LoadClip(const std::string& file) {
    if (ClimbsOut(file)) return kNoClip;
    return static_cast<ClipId>(velnora_web_load_clip(file.c_str()));
}

VoiceId WebAudioDevice::Play(ClipId clip, float volume, bool loop, bool ignoreListener) {
    if (clip == kNoClip) return kNoVoice;
    return static_cast<VoiceId>(velnora_web_play(static_cast<int>(clip), volume, loop, ignoreListener));
}
void WebAudioDevice::Stop(VoiceId voice) { velnora_web_stop(static_cast<int>(voice)); }
void WebAudioDevice::Pause(VoiceId voice) { velnora_web_pause(static_cast<int>(voice)); }
void WebAudioDevice::Resume(VoiceId voice) { velnora_web_resume(static_cast<int>(voice)); }
bool WebAudioDevice::IsPlaying(VoiceId voice) const { return velnora_web_is_playing(static_cast<int>(voice)) != 0; }
void WebAudioDevice::SetVolume(VoiceId voice, float volume) { velnora_web_set_volume(static_cast<int>(voice), volume); }
void WebAudioDevice::SetListenerVolume(float volume) {
    // Keeps the clamped value, so ListenerVolume reports what the page was given: 1.5 is kept and
    // sent as 1.
    listener_ = std::clamp(volume, 0.f, 1.f);
    velnora_web_set_listener_volume(listener_);
}

void WebTextInput::StartTextInput(Rect area) { velnora_web_start_text_input(area.cx, area.cy, area.w, area.h); }
void WebTextInput::StopTextInput() { velnora_web_stop_text_input(); }

// Turns the browser's tag into a game language: the override wins, then TagFromLocale decides from
// language and region, and "en" stands in when either step yields nothing.
std::string WebSystem::SystemLanguage() const {
    if (!languageOverride.empty()) return languageOverride;
    // The browser reports a tag such as "fr-FR", "pt-BR" or "zh-TW": language and region.
    const std::string reported = Take(velnora_web_language());
    const std::size_t dash = reported.find_first_of("-_");
    // Without a separator dash is npos, and substr then takes the whole tag as the language.
    const std::string language = reported.substr(0, dash);
    std::string region;
    if (dash != std::string::npos) {
        // The last subtag of two letters is the region ("zh-Hant-TW" has a script before it).
        std::size_t start = dash + 1;
        while (start < reported.size()) {
            const std::size_t end = std::min(reported.find_first_of("-_", start), reported.size());
            if (end - start == 2) region = reported.substr(start, 2);
            // Chinese may come with a script and no region, so the script supplies one: "zh-Hant"
            // gives TW, "zh-Hans" gives CN. A two-letter subtag further on replaces it.
            if (end - start == 4 && language == "zh") {
                const std::string script = reported.substr(start, 4);
                if (script == "Hant" || script == "hant") region = "TW";
                if (script == "Hans" || script == "hans") region = "CN";
            }
            start = end + 1;
        }
    }
    const std::string tag = language.empty() ? "" : TagFromLocale(language, region);
    return tag.empty() ? "en" : tag;
}

bool IsOpenableUrl(const std::string& url) {
    const bool known = StartsWith(url, "https://") || StartsWith(url, "http://") || StartsWith(url, "mailto:");
    // The parameter is unsigned because bytes of UTF-8 text above 0x7F would be negative in a
    // signed char and wrongly count as controls.
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
    return known && clean;
}

bool WebSystem::PrefersReducedMotion() const { return velnora_web_reduced_motion() != 0; }

bool WebSystem::OpenUrl(const std::string& url) { return IsOpenableUrl(url) && velnora_web_open_url(url.c_str()) != 0; }

void WebSystem::Quit() {
    quit_ = true;
    velnora_web_closed();
}

std::string WebPreferences::TakeStartupNotice() { return Take(velnora_web_pref_notice()); }

WriteBlock WebPreferences::Blocked() const {
    // These codes are the page's side of WriteBlock; an unknown code reads as not blocked.
    switch (velnora_web_pref_blocked()) {
        case 1: return WriteBlock::OtherCopy;
        case 2: return WriteBlock::Full;
        default: return WriteBlock::None;
    }
}

// The type codes must match those in WriteStored: 1 int, 2 float, 3 bool, 4 string. Numbers and
// bools share one numeric getter, so the code alone decides which type comes back; any other code
// means no value.
std::optional<PreferenceValue> WebPreferences::ReadStored(const std::string& key) const {
    switch (velnora_web_pref_type(key.c_str())) {
        case 1: return PreferenceValue{static_cast<int>(velnora_web_pref_number(key.c_str()))};
        case 2: return PreferenceValue{static_cast<float>(velnora_web_pref_number(key.c_str()))};
        case 3: return PreferenceValue{velnora_web_pref_number(key.c_str()) != 0};
        case 4: return PreferenceValue{Take(velnora_web_pref_string(key.c_str()))};
        default: return std::nullopt;
    }
}

std::vector<std::string> WebPreferences::StoredKeysWithPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    const std::string list = Take(velnora_web_pref_keys(prefix.c_str()));
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t end = std::min(list.find('\n', start), list.size());
        if (end > start) keys.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Packs all changes into one JSON text and hands it over in a single call, whose result covers the
// whole set. An int 5 under "k" becomes ["k",1,5], a deletion ["k",0,null].
bool WebPreferences::WriteStored(const Changes& changes) {
    // [[key, type, value] ...]; a deleted key has type 0.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& change : changes) {
        const std::string& key = change.first;
        const auto& value = change.second;
        if (!value) {
            list.push_back({key, 0, nullptr});
            continue;
        }
        // The exact type picks the code, so a bool is not taken for an int although it would
        // convert to one.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) list.push_back({key, 1, v});
                else if constexpr (std::is_same_v<T, float>) list.push_back({key, 2, v});
                else if constexpr (std::is_same_v<T, bool>) list.push_back({key, 3, v});
                else list.push_back({key, 4, v});
            },
            *value);
    }
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw, and one bad string would stop the whole write.
    return velnora_web_pref_write(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str()) != 0;
}

}  // namespace velnora::web
