/*
 * Sends the controls on screen, the focus, announcements and the language to the page through the
 * bridge. ShowControls packs its whole list into one JSON array on each call, so an empty span
 * sends [].
 */
#include "platform/web/web_reader.h"

#include <nlohmann/json.hpp>

#include "platform/web/web_bridge.h"

namespace velnora::web {

void WebScreenReader::ShowControls(std::span<const ReaderControl> controls) {
    nlohmann::json list = nlohmann::json::array();
    for (const ReaderControl& c : controls) {
        list.push_back({{"name", c.name},
                        {"kind", c.kind},
                        {"selected", c.selected},
                        {"checked", c.checked},
                        {"position", c.position},
                        {"count", c.count},
                        {"value", c.value},
                        {"rect", {c.rect.cx, c.rect.cy, c.rect.w, c.rect.h}}});
    }
    // The replace handler turns invalid UTF-8 in a label into U+FFFD, where the default one would
    // throw.
    velnora_web_a11y_show(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

void WebScreenReader::Focus(int index) {
    velnora_web_a11y_focus(index);
}

void WebScreenReader::Announce(const std::string& text) {
    velnora_web_a11y_announce(text.c_str());
}

void WebScreenReader::SetLanguage(const std::string& tag) {
    velnora_web_a11y_language(tag.c_str());
}

}  // namespace velnora::web
