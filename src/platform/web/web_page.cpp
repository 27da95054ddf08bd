/*
 * Passes the game's page and clipboard requests on to the browser functions of the bridge, turning
 * their C strings and ints into std::string, bool and ClipboardAnswer.
 */
#include "platform/web/web_page.h"

#include <cstdlib>

#include "platform/web/web_bridge.h"

namespace velnora::web {
namespace {

// Takes over a malloc'ed buffer from the page: copies it, then frees it. Null gives an empty
// string.
std::string Take(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace

std::string WebPage::TakeLinkCode() { return Take(velnora_web_take_link_code()); }

std::string WebPage::CodeLink(const std::string& code) const { return Take(velnora_web_code_link(code.c_str())); }

void WebPage::ChoosePicture() { velnora_web_choose_picture(); }

void WebPage::OutfitSaved() { velnora_web_outfit_saved(); }

bool WebPage::StorePersistent() const { return velnora_web_store_persistent() != 0; }

bool WebClipboard::SetText(const std::string& text) { return velnora_web_copy_text(text.c_str()) != 0; }

ClipboardAnswer WebClipboard::CopyAnswer() const {
    switch (velnora_web_copy_answer()) {
        case 0: return ClipboardAnswer::Copied;
        case 1: return ClipboardAnswer::Refused;
        // 2, and a number the bridge does not list, counts as not settled yet.
        default: return ClipboardAnswer::Waiting;
    }
}

}  // namespace velnora::web
