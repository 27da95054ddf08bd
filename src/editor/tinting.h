#pragma once
#include <string>
#include <vector>

#include "editor/nuvel_data.h"
#include "platform/types.h"

namespace velnora {

class Component;
class Doll;

// The doll's colours on her pictures: the skin colour on the body and on a coat's skin-coloured part,
// each hair part's palette pair on its base and line, and a hair part's untinted pictures. The colour
// slots themselves are the doll's; the palettes are the catalogue's skin and hair colour lists.
class Tinting {
public:
    // owner is the component whose engine loads the hair and coat pictures.
    Tinting(const Component& owner, Doll& doll, const std::vector<NuvelData>& catalogue)
        : owner_(owner), doll_(doll), catalogue_(catalogue) {}

    void ApplyColorSkin();
    // Hair part iFlag's tinted layers of the hair worn with code sCode, in the part's colour.
    void ApplyHairColor(int iFlag, const std::string& sCode);
    // Re-tints the hair part iFlag shows in the part's colour.
    void ApplyColorHair(int iFlag);
    void ApplyColorHairOriginal(int iFlag, const std::string& sCode);
    void ApplyPoseColor(const std::string& sCode);
    std::string GetColorSkinCode(int iColorIndex) const;
    std::string GetColorHairCode(int iColorIndex) const;
    // The hair palette entry of colour iColor's base (iPart 0) or line (iPart 1): 2 x iColor - 2 + iPart,
    // or -1 (no entry) when a stored index is so far out that the sum leaves the int range.
    static int HairPaletteEntry(int iColor, int iPart);

    // The colours of the moment: the last background, skin, hair line and text colours read. A
    // background code that does not read keeps the colour before it.
    Color C_Background{0, 0, 0, 0}, C_Skin{0, 0, 0, 0}, C_Hair{0, 0, 0, 0}, C_Font{0, 0, 0, 0};
    void ClearColours() { C_Background = C_Skin = C_Hair = C_Font = {0, 0, 0, 0}; }

private:
    std::string Code(int c, int i) const;
    const Component& owner_;
    Doll& doll_;
    const std::vector<NuvelData>& catalogue_;
};

}  // namespace velnora
