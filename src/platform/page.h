#pragma once
#include <string>

namespace velnora {

// The web page the game runs in: what a page has and an installed app has not. Null where the game is
// an app of its own (the desktop, a phone's build).
class IPage {
  public:
    virtual ~IPage() = default;
    // The outfit code the page's address carried (?code=...), handed over once; empty when none.
    virtual std::string TakeLinkCode() = 0;
    // An address of this page that wears the outfit of `code` when it is opened.
    virtual std::string CodeLink(const std::string& code) const = 0;
    // Opens the browser's file chooser; the picture chosen arrives among the opened pictures.
    virtual void ChoosePicture() = 0;
    // An outfit was saved: the page may offer to be added to the home screen.
    virtual void OutfitSaved() = 0;
    // Whether the browser has promised to keep the page's store (it may clear one that is not, when
    // space runs short). Persistent until the browser has answered.
    virtual bool StorePersistent() const = 0;
};

}  // namespace velnora
