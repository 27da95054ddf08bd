/*
 * Turns taps, drags, typed hex and pasted text into one RGB colour for the selected zone, and
 * redraws the panel's widgets from the result. A handler that chooses a colour first sets picked_,
 * the picker's HSV, and then calls Apply, which passes the colour to SetGarmentColour and ends in
 * Refresh. Shown reads the colour back from the doll or the worn item, so the panel keeps no copy
 * of it that could go stale after an undo. The category is fixed on opening, and Update closes the
 * panel once the tab in use differs.
 */
#include "editor/item_colour_panel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "catalogue/swatches.h"
#include "editor/game_controller.h"
#include "editor/garment_colour_edits.h"
#include "engine/easing.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "popups/localised_label.h"
#include "shell/singleton.h"
#include "shell/sounds_controller.h"

namespace velnora {

namespace {

constexpr float kSlideSeconds = 0.3f;

Color ColourOf(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

std::string Translated(const std::string& english) {
    return Singleton::instance ? Singleton::instance->Text(english) : english;
}

// Where a point lies across an object's rectangle, from 0 at its left (or bottom) edge to 1.
float Across(const GameObject* o, float at, bool vertical) {
    // The rectangle is given by its centre, so a width of 400 centred on 100 starts at -100 and
    // the point 0 lies at 0.25. A drag past an edge is held at 0 or 1, and an empty rectangle
    // gives 0 instead of a division by zero.
    const Rect r = o->WorldRect();
    const float size = vertical ? r.h : r.w, start = (vertical ? r.cy : r.cx) - size / 2;
    return size > 0 ? std::clamp((at - start) / size, 0.0f, 1.0f) : 0.0f;
}

// A face part's one zone is named for the part; a garment's first zone is its main cloth.
const char* FirstZoneName(int c) {
    switch (c) {
        case kEyebrows: return "Brows";
        case kEyes: return "Iris";
        case kMouth: return "Lips";
        default: return "Main";
    }
}

}  // namespace

// Writes *rgb only on success, so a value the caller put there before survives bad text; Shown
// relies on this for its white fallback.
bool ParseHexColour(const std::string& text, std::uint32_t* rgb) {
    std::string s = text;
    // Whitespace is removed inside the text as well as around it, so "12 34 56" parses. The
    // unsigned char parameter keeps the character tests defined for bytes above 127.
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); }), s.end());
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    // With exactly six hex digits left, stoul can neither throw nor exceed 24 bits.
    if (s.size() != 6 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return false;
    *rgb = static_cast<std::uint32_t>(std::stoul(s, nullptr, 16));
    return true;
}

std::string HexColour(std::uint32_t rgb) {
    // Exactly room for '#', six digits and the terminator; the mask below keeps the number to six
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

// Counts the zones of the item worn now, not those of the category. 0 also covers no controller,
// nothing worn and a worn object that is switched off, so OnClickOpen and Update use it to ask
// whether there is anything to colour.
int ItemColourPanel::ZoneCount() const {
    if (!gc || !HasColourZones(category_)) return 0;
    GameObject* worn = gc->GetDoll().Worn(category_);
    if (!worn || !worn->ActiveSelf()) return 0;
    const auto [list, index] = gc->GetWardrobe().WornEntry(worn, category_);
    return static_cast<int>(gc->GetWardrobe().Entry(list, index).sZones.size());
}

// Answers for zone_, so that must be set before the call. The zone's own colour wins, then the
// drawn colour written in the item's entry; white is left when the item has no such zone or its
// text does not parse.
std::uint32_t ItemColourPanel::Shown() const {
    if (!gc || !HasColourZones(category_)) return 0xFFFFFF;
    if (const ZoneColour& own = gc->GetDoll().Garments().Of(category_)[zone_]) return *own;
    GameObject* worn = gc->GetDoll().Worn(category_);
    const auto [list, index] = gc->GetWardrobe().WornEntry(worn, category_);
    const Contents& entry = gc->GetWardrobe().Entry(list, index);
    std::uint32_t drawn = 0xFFFFFF;
    if (zone_ < static_cast<int>(entry.sZones.size())) ParseHexColour(entry.sZones[zone_], &drawn);
    return drawn;
}

void ItemColourPanel::ShowButtonFor(int c) const {
    if (widgets.itemButton) widgets.itemButton->SetActive(HasColourZones(c));
}

void ItemColourPanel::OnClickOpen() {
    if (!gc || open_ || !gc->GetSurprise().ToolbarFree()) return;
    // Set before ZoneCount, which looks up the worn item by category_.
    category_ = gc->iCurrentCategory;
    if (ZoneCount() == 0) return;
    if (gc->SC_Sounds) gc->SC_Sounds->PlayClick();
    zone_ = 0;
    open_ = true;
    picked_ = ToHsv(Shown());
    GameObject* window = widgets.window;
    if (!window) return;
    window->SetActive(true);
    GetEngine().Tweens().LocalMoveY(*window, widgets.shownY, kSlideSeconds).SetEase(Ease::OutCirc);
    // The doll rises so that the item shows in the room above the panel.
    if (GameObject* doll = gc->GO_GameObjects) {
        // Kept so that Close can bring the doll back to this height.
        dollY_ = doll->LocalPosition().y;
        const auto [list, index] = gc->GetWardrobe().WornEntry(gc->GetDoll().Worn(category_), category_);
        // The middle between the window's top edge and the canvas's top. With the layout's 700
        // high window standing on the bottom edge this is 350, so an item with iYPosition 100 asks
        // for a doll height of 250; the max below keeps the doll from being lowered.
        const float room = (widgets.shownY + window->Size().y / 2 + kCanvasHeight / 2) / 2;
        const float rise = std::max(dollY_, room - static_cast<float>(gc->GetWardrobe().Entry(list, index).iYPosition));
        GetEngine().Tweens().LocalMoveY(*doll, rise, kSlideSeconds).SetEase(Ease::OutCirc);
    }
    Refresh("");
}

void ItemColourPanel::Close() {
    if (!open_) return;
    // Cleared before the hex field loses focus: should that end the edit, OnHexEntered finds the
    // panel closed and gives the doll no colour.
    open_ = false;
    if (gc && gc->SC_Sounds) gc->SC_Sounds->PlayClick();
    GameObject* window = widgets.window;
    if (!window) return;
    if (widgets.hex) widgets.hex->Blur();
    if (gc && gc->GO_GameObjects)
        GetEngine().Tweens().LocalMoveY(*gc->GO_GameObjects, dollY_, kSlideSeconds).SetEase(Ease::OutCirc);
    GetEngine()
        .Tweens()
        .LocalMoveY(*window, widgets.hiddenY, kSlideSeconds)
        .SetEase(Ease::OutCirc)
        .OnComplete([this] {
            // The panel may have been opened again while it slid away, and then the window has to
            // stay active.
            if (!open_ && widgets.window) widgets.window->SetActive(false);
        });
}

void ItemColourPanel::Update() {
    if (open_ && GetEngine().BackPressed()) Close();
    // Another tab, the item taken off, or a popup, window or view over the editor closes the panel.
    if (open_ && gc && (gc->iCurrentCategory != category_ || ZoneCount() == 0 || !gc->GetSurprise().ToolbarFree())) Close();
}

void ItemColourPanel::OnClickZone(int zone) {
    // ZoneCount is 0 without a controller, so getting past this test also means gc can be used
    // below.
    if (!open_ || zone < 0 || zone >= ZoneCount()) return;
    if (gc->SC_Sounds) gc->SC_Sounds->PlayClick();
    zone_ = zone;
    picked_ = ToHsv(Shown());
    Refresh("");
}

// The caller sets picked_ first, because Refresh places the picker's marks from it. `english` is a
// name to show for the colour; empty leaves the choice to Refresh.
void ItemColourPanel::Apply(std::uint32_t rgb, bool newStep, const std::string& english) {
    if (!open_) return;
    SetGarmentColour(*gc, category_, zone_, rgb, newStep);
    Refresh(english);
}

// Keeps the newest colour first and holds no colour twice. From A, B, C, using C again gives C, A,
// B. A new D raises the count to 4 and turns the last used slot to the front, where D is written:
// D, A, B, C. Once the list is full, that slot is the oldest colour's, which is overwritten.
void ItemColourPanel::Remember(std::uint32_t rgb) {
    const auto end = recents_.begin() + recentCount_;
    const auto found = std::find(recents_.begin(), end, rgb);
    if (found != end) {
        std::rotate(recents_.begin(), found, found + 1);
    } else {
        recentCount_ = std::min(recentCount_ + 1, kRecentCount);
        std::rotate(recents_.begin(), recents_.begin() + recentCount_ - 1, recents_.begin() + recentCount_);
        recents_[0] = rgb;
    }
}

void ItemColourPanel::OnClickSwatch(int index) {
    if (!open_ || index < 0 || index >= kSwatchCount) return;
    if (gc->SC_Sounds) gc->SC_Sounds->PlayClick();
    const Swatch& swatch = kSwatches[index];
    picked_ = ToHsv(swatch.rgb);
    Remember(swatch.rgb);
    Apply(swatch.rgb, true, swatch.name);
}

void ItemColourPanel::OnClickRecent(int index) {
    if (!open_ || index < 0 || index >= recentCount_) return;
    if (gc->SC_Sounds) gc->SC_Sounds->PlayClick();
    // Copied before Remember reorders the list, after which the index would name another colour.
    const std::uint32_t rgb = recents_[index];
    picked_ = ToHsv(rgb);
    Remember(rgb);
    Apply(rgb, true, "");
}

void ItemColourPanel::OnClickDefault() {
    if (!open_) return;
    if (gc->SC_Sounds) gc->SC_Sounds->PlayClick();
    ResetGarmentColours(*gc, category_);
    picked_ = ToHsv(Shown());
    Refresh("Original");
}

void ItemColourPanel::PickHueSaturation(float x, float y, bool first) {
    // The mark is a direct child of the field, so its parent's rectangle is the area the touch is
    // measured on.
    GameObject* field = widgets.pickerMark ? widgets.pickerMark->Owner()->Parent() : nullptr;
    if (!open_ || !field) return;
    picked_.h = 360.0 * Across(field, x, false);
    picked_.s = Across(field, y, true);
    // At a very low value every hue looks nearly black, so a pick there jumps to full value: 0.1
    // becomes 1, while 0.25 is kept.
    if (picked_.v < 0.2) picked_.v = 1;
    // Drags stay out of the recent colours, which would otherwise fill with the steps of a single
    // move.
    Apply(ToRgb(picked_), first, "");
}

void ItemColourPanel::PickValue(float x, bool first) {
    GameObject* strip = widgets.valueMark ? widgets.valueMark->Owner()->Parent() : nullptr;
    if (!open_ || !strip) return;
    picked_.v = Across(strip, x, false);
    Apply(ToRgb(picked_), first, "");
}

void ItemColourPanel::OnHexEntered(const std::string& text) {
    std::uint32_t rgb = 0;
    if (!open_ || !ParseHexColour(text, &rgb)) {
        // Text that does not parse changes no colour; the refresh puts the current hex back unless
        // the field still has focus.
        Refresh("");
        return;
    }
    picked_ = ToHsv(rgb);
    Remember(rgb);
    Apply(rgb, true, "");
}

void ItemColourPanel::OnClickCopy() {
    if (!open_) return;
    if (gc->SC_Sounds) gc->SC_Sounds->PlayClick();
    if (IClipboard* clipboard = GetEngine().GetPlatform().clipboard) clipboard->SetText(HexColour(Shown()));
}

void ItemColourPanel::OnClickPaste() {
    if (!open_) return;
    if (gc->SC_Sounds) gc->SC_Sounds->PlayClick();
    IClipboard* clipboard = GetEngine().GetPlatform().clipboard;
    // Pasted text takes the same path as typed text; without a clipboard or text in it nothing
    // changes.
    if (const std::optional<std::string> text = clipboard ? clipboard->GetText() : std::nullopt)
        OnHexEntered(*text);
}

void ItemColourPanel::Refresh(const std::string& english) {
    const int zones = ZoneCount();
    if (Text* label = widgets.firstZoneLabel) {
        const char* part = FirstZoneName(category_);
        // The component's word changes with the label, or it would still hold the word of the part
        // shown before.
        if (auto* follow = label->Owner()->GetComponent<LocalisedLabel>()) follow->sEnglish = part;
        label->text = Translated(part);
    }
    // Shown reads zone_, so the loop points it at each zone in turn. The selected zone must be
    // back in place before the code below asks for its colour.
    const int keep = zone_;
    for (int z = 0; z < kColourZoneCount; ++z) {
        if (GameObject* button = widgets.zoneButtons[z]) {
            button->SetActive(z < zones);
            button->SetLocalScale(z == keep ? Vec2{1.08f, 1.08f} : Vec2{0.92f, 0.92f});
        }
        zone_ = z;
        if (widgets.zoneSwatches[z]) widgets.zoneSwatches[z]->color = ColourOf(Shown());
    }
    zone_ = keep;
    const std::uint32_t shown = Shown();
    // Only an exact RGB match counts as a swatch. Without one, `worn` is the end iterator, which
    // equals no position in the loop, and all marks are hidden.
    const auto worn = std::find_if(kSwatches.begin(), kSwatches.end(), [shown](const Swatch& s) { return s.rgb == shown; });
    for (std::size_t i = 0; i < kSwatches.size(); ++i)
        if (GameObject* mark = widgets.swatchMarks[i]) mark->SetActive(worn == kSwatches.begin() + static_cast<std::ptrdiff_t>(i));
    // A name passed in wins, so "Original" stays even when the drawn colour equals a swatch; next
    // comes the matching swatch's name, then the hex text.
    const std::string named = !english.empty() ? english : worn != kSwatches.end() ? worn->name : "";
    if (widgets.name) widgets.name->text = named.empty() ? HexColour(shown) : Translated(named);
    // Text the player is still typing is not overwritten.
    if (widgets.hex && !widgets.hex->Focused()) widgets.hex->SetValue(HexColour(shown));
    if (Image* mark = widgets.pickerMark) {
        const Vec2 size = mark->Owner()->Parent()->Size();
        // Positions count from the field's centre: on a width of 430, hue 90 lies at -107.5 and
        // hue 180 at 0.
        mark->Owner()->SetLocalPosition(static_cast<float>((picked_.h / 360 - 0.5) * size.x),
                                        static_cast<float>((picked_.s - 0.5) * size.y));
    }
    if (Image* mark = widgets.valueMark) {
        const Vec2 size = mark->Owner()->Parent()->Size();
        mark->Owner()->SetLocalPosition(static_cast<float>((picked_.v - 0.5) * size.x), 0);
    }
    for (std::size_t i = 0; i < widgets.valueCells.size(); ++i) {
        if (!widgets.valueCells[i]) continue;
        // Each cell shows the value at its centre: of twelve cells the first has about 0.04 and
        // the last about 0.96.
        const double v = (i + 0.5) / widgets.valueCells.size();
        widgets.valueCells[i]->color = ColourOf(ToRgb({picked_.h, picked_.s, v}));
    }
    for (int i = 0; i < kRecentCount; ++i) {
        GameObject* recent = widgets.recents[i];
        if (!recent) continue;
        // Slots past the count still hold 0 and would show as black.
        recent->SetActive(i < recentCount_);
        if (auto* image =
                recent->FindChild("Swatch") ? recent->FindChild("Swatch")->GetComponent<Image>() : nullptr)
            image->color = ColourOf(recents_[i]);
    }
}

}  // namespace velnora
