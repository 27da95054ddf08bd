#pragma once
#include <string>

#include "engine/image.h"
#include "platform/text.h"

namespace velnora {

// A text filling the object's rectangle. Rasterised by the device's text service when it changes.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    ~Text() override;
    std::string text;
    float fontSize = 32;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 10;
    bool bold = false;

    // The rendered picture for the current settings (re-rendered only when they change).
    const Texture* Rendered();
    // What the text service is asked to draw for the current settings and the object's size.
    TextRequest Request() const;
    // The rendered picture carries the text's colour (and emoji their own): drawn untinted but for alpha.
    bool RenderedInColour() const { return coloured_; }

private:
    void Release();
    TextRequest last_;
    unsigned revision_ = 0;
    Texture texture_;
    bool valid_ = false;
    bool coloured_ = false;
};

}  // namespace velnora
