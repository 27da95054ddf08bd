#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "catalogue/colour_zones.h"
#include "catalogue/hsv.h"
#include "catalogue/swatches.h"
#include "engine/component.h"

namespace velnora {

class GameController;
class GameObject;
class Image;
class InputField;
class Text;

// The colour panel of the worn item of a garment's tab (GO_WindowItemColour): the zone being coloured
// (Zone_0, Zone_1), the swatches, the free picker (hue and saturation on ButtonColourPicker, value on
// ButtonColourValue), the hex field with copy and paste, the colours used last and ButtonColourDefault,
// which gives the item its drawn colours back. It slides up from the bottom edge, raising the doll so that
// the item shows above it, and down again; the back key closes it.
class ItemColourPanel : public Behaviour {
  public:
    static constexpr int kRecentCount = 8;

    // The widgets the layout made, which the panel shows its state on.
    struct Widgets {
        GameObject* window = nullptr;
        float shownY = 0, hiddenY = 0;  // where the window is open, and slid away below the screen
        std::array<GameObject*, kColourZoneCount> zoneButtons{};
        std::array<Image*, kColourZoneCount> zoneSwatches{};
        Text* firstZoneLabel = nullptr;  // named for the part it colours
        Image* pickerMark = nullptr;
        Image* valueMark = nullptr;
        std::array<Image*, 12> valueCells{};
        Text* name = nullptr;
        // Each swatch's mark (a ring and a tick) by swatch number, shown on the one the zone wears.
        std::array<GameObject*, kSwatchCount> swatchMarks{};
        InputField* hex = nullptr;
        std::array<GameObject*, kRecentCount> recents{};
        GameObject* itemButton = nullptr;
    };
    GameController* gc = nullptr;
    Widgets widgets;

    bool IsOpen() const { return open_; }
    // Opens for the worn item of the tab in use, at its first zone; nothing when it wears none with zones.
    void OnClickOpen();
    void Close();
    void OnClickZone(int zone);
    void OnClickSwatch(int index);
    void OnClickRecent(int index);
    void OnClickDefault();
    // A touch on the picker at a point of the canvas; the first of a drag is a new undo step.
    void PickHueSaturation(float x, float y, bool first);
    void PickValue(float x, bool first);
    void OnHexEntered(const std::string& text);
    void OnClickCopy();
    void OnClickPaste();

    int Category() const { return category_; }
    int Zone() const { return zone_; }
    // The colour the zone shows: its own, or its drawn one.
    std::uint32_t Shown() const;
    const std::array<std::uint32_t, kRecentCount>& Recents() const { return recents_; }
    int RecentCount() const { return recentCount_; }

    // Shows whether the tab in use has the item colour button.
    void ShowButtonFor(int c) const;
    void Update() override;

  private:
    void Apply(std::uint32_t rgb, bool newStep, const std::string& english);
    void Remember(std::uint32_t rgb);
    void Refresh(const std::string& english);
    int ZoneCount() const;
    bool open_ = false;
    float dollY_ = 0;  // where the doll was before the panel raised her
    int category_ = -1, zone_ = 0;
    Hsv picked_{};
    std::array<std::uint32_t, kRecentCount> recents_{};
    int recentCount_ = 0;
};

// Parses "#rrggbb" or "rrggbb" (any case, spaces around it skipped).
bool ParseHexColour(const std::string& text, std::uint32_t* rgb);
std::string HexColour(std::uint32_t rgb);

}  // namespace velnora
