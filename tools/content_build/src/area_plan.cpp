/*
 * Turns an area's manifest into a plan: for each item, the still pictures to draw and the
 * animations with their frame names. Planner walks the items in order, derives extra layers and
 * frames from the letters and digits of the codes, and asks the exists callback whether each
 * picture is there. Problems are collected in the plan's errors and planning goes on, so one run
 * shows them all. Colour strings are checked but have no pictures.
 */
#include "area_plan.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "catalogue/categories.h"

namespace velnora::content {

namespace {

constexpr int kMaxFrames = 8;  // frame digits 2 to 9

// Hair is drawn from a base, a line and an optional accessory layer, tinted by the editor.
bool IsHair(char letter) { return Category(CategoryOfLetter(letter)).hairPart >= 0; }
bool NeedsVariant(char letter) { return Category(CategoryOfLetter(letter)).codeSuffix != CodeSuffix::None; }
// A coat is drawn over a skin-coloured part, from its line layer.
bool HasCoatLine(char letter) { return Category(CategoryOfLetter(letter)).followUp == WearFollowUp::CoatColour; }
// A speech bubble's entry is followed by its text box's.
bool IsBubble(char letter) { return Category(CategoryOfLetter(letter)).pairedEntries; }

// The fifth character, index 4, tells: E0011O is animated, E0010O is not.
bool IsAnimated(const std::string& code) {
    return code.size() > 4 && code[4] == '1';
}

// Replaces the animation mark with the frame digit: E0011O with 2 gives E0012O. The name needs at
// least five characters, which PlanAnimations checks first.
std::string FrameName(const std::string& name, int digit) {
    std::string frame = name;
    frame[4] = static_cast<char>('0' + digit);
    return frame;
}

class Planner {
  public:
    // Keeps references to the manifest and the callback, so both must outlive the planner. The
    // finished plan goes on pointing at the manifest's items.
    Planner(const AreaManifest& area, const std::function<bool(const std::string&)>& exists)
        : area_(area), letter_(CategoryLetter(area)), exists_(exists) {}

    AreaPlan Run() {
        std::set<std::string> seen;
        for (const ManifestItem& item : area_.items) {
            if (!item.colour.empty()) {
                CheckColour(item.colour);
                // Planned with no stills or animations, so the plan has one entry for each
                // manifest entry, in the same order.
                plan_.items.push_back({&item, {}, {}, {}});
                continue;
            }
            // A repeated code is reported but still planned, so its other faults show up too.
            if (!seen.insert(item.code).second) Fail(item.code + ": listed twice");
            plan_.items.push_back(PlanItem(item));
        }
        CheckDefault(seen);
        CheckPicturesOwnedOnce();
        if (area_.name == "Z" && plan_.items.size() % 2 != 0) Fail("hair colours come in pairs (base, line)");
        // Moves the plan out, so Run can be called only once.
        return std::move(plan_);
    }

  private:
    void Fail(std::string message) { plan_.errors.push_back(area_.name + ": " + std::move(message)); }

    void CheckColour(const std::string& colour) {
        if (!IsColourString(colour)) Fail("\"" + colour + "\" is not a colour string (#RRGGBB or #RRGGBBAA)");
    }

    // Two items drawing the same picture (E0000O and E0000S both need E0000B) would give one path two
    // meanings.
    void CheckPicturesOwnedOnce() {
        std::map<std::string, std::string> owner;
        for (const ItemPlan& item : plan_.items) {
            if (!item.source->colour.empty()) continue;
            for (const std::string& name : item.Pictures()) {
                const auto [at, added] = owner.emplace(name, item.source->code);
                // Names the first item that drew the picture. An item that lists the same picture
                // twice is not reported here.
                if (!added && at->second != item.source->code) {
                    Fail(name + ": drawn for both " + at->second + " and " + item.source->code);
                }
            }
        }
    }

    // The codes come from Run and leave colours out, so a default has to name an item with a
    // picture.
    void CheckDefault(const std::set<std::string>& codes) {
        if (!area_.defaultCode.empty() && !codes.contains(area_.defaultCode)) {
            Fail("the default item " + area_.defaultCode + " is not listed");
        }
    }

    // Gathers all stills before the animations, because PlanAnimations makes one for each animated
    // still, layers included. Codes follow the category rules only when the area has a letter.
    ItemPlan PlanItem(const ManifestItem& item) {
        ItemPlan plan{&item, {item.code}, {}, {}};
        if (letter_) CheckCode(item);
        AddRuleLayers(item, plan);
        for (const std::string& layer : item.layers) {
            plan.stills.push_back(layer);
            if (!exists_(layer)) Fail(item.code + ": its layer " + layer + ".svg is missing");
        }
        CheckOwnPicture(item.code);
        for (const std::string& name : plan.stills) CheckLetter(name);
        if (letter_ && IsAnimated(item.code)) PlanAnimations(item, plan);
        if (!letter_ && item.frames > 0) PlanNamedAnimation(item, plan);
        if (letter_ && IsBubble(*letter_) && !item.textBox) Fail("speech bubble " + item.code + " has no text box");
        if (item.textBox) CheckColour(item.textBox->colour);
        // Without this check the frames would be dropped silently, since only a marked code gets
        // animations in a category.
        if (letter_ && item.frames > 0 && !IsAnimated(item.code)) {
            Fail(item.code + ": has frames but is not marked animated ('1' at character 4)");
        }
        return plan;
    }

    void CheckCode(const ManifestItem& item) {
        const std::string& code = item.code;
        // The length is tested first, so the characters read after it exist. For letter E, E0000
        // and E0011O pass, while E0021O fails because its fifth character is 2.
        const bool shape =
            (code.size() == 5 || code.size() == 6) && code[0] == *letter_ &&
            std::all_of(code.begin() + 1, code.begin() + 4, [](char c) { return std::isdigit(c); }) &&
            (code[4] == '0' || code[4] == '1') &&
            (code.size() == 5 || std::isupper(static_cast<unsigned char>(code[5])));
        if (!shape) {
            Fail(code + ": a code is the letter " + std::string(1, *letter_) +
                 ", three digits, '0' or '1', and an optional capital variant letter");
            // The checks below assume the basic shape, so a malformed code gets just this one
            // message.
            return;
        }
        if (NeedsVariant(*letter_) && code.size() != 6)
            Fail(code + ": codes of this category need a variant letter");
        if (IsHair(*letter_) && code.size() == 6 && code[5] != 'O' && code[5] != 'S') {
            Fail(code + ": a hair code ends in 'O' or 'S' (its untinted picture)");
        }
    }

    // Adds the layers that follow from the code alone. Hair E0000O needs E0000B and E0000L, and
    // takes E0000A only if it is drawn. These names replace the sixth character, so shorter codes
    // add none.
    void AddRuleLayers(const ManifestItem& item, ItemPlan& plan) {
        if (!letter_ || item.code.size() < 6) return;
        const std::string prefix = item.code.substr(0, 5);
        if (IsHair(*letter_)) {
            RequireLayer(item.code, prefix + "B", "base layer", plan);
            RequireLayer(item.code, prefix + "L", "line layer", plan);
            if (exists_(prefix + "A")) plan.stills.push_back(prefix + "A");
        }
        // ClothPicture in the area builder looks for this same C picture, so the condition has to
        // match there.
        if (HasCoatLine(*letter_) && item.code[5] != 'O') RequireLayer(item.code, prefix + "C", "line layer", plan);
    }

    // The layer is added even when it is missing, so the later checks still cover it; the error
    // keeps the plan from being built.
    void RequireLayer(const std::string& code, const std::string& name, const char* role, ItemPlan& plan) {
        if (!exists_(name)) Fail(code + ": has no " + role + " " + name + ".svg");
        plan.stills.push_back(name);
    }

    void CheckLetter(const std::string& name) {
        if (letter_ && (name.empty() || name.front() != *letter_)) {
            Fail(name + ": a sprite name starts with its category letter " + std::string(1, *letter_));
        }
    }

    void CheckOwnPicture(const std::string& code) {
        if (exists_(code)) return;
        if (letter_ && IsAnimated(code)) {
            Fail(code + ": animated item has no still picture " + code + ".svg");
        } else {
            Fail(code + ": its picture " + code + ".svg is missing");
        }
    }

    // Gives every still marked with 1 its own animation, so the layers move together with the
    // item's picture. The count is limited because a frame is one digit: three frames are 2, 3 and
    // 4, and eight end at 9.
    void PlanAnimations(const ManifestItem& item, ItemPlan& plan) {
        if (item.frames < 2 || item.frames > kMaxFrames) {
            Fail(item.code + ": an animated item has 2 to " + std::to_string(kMaxFrames) + " frames");
            return;
        }
        for (const std::string& still : plan.stills) {
            // A layer without the mark stays still while the others move.
            if (still.size() < 5 || still[4] != '1') continue;
            // An item without a positive rate of its own takes the area's.
            AnimPlan animation{still, {}, item.fps > 0 ? item.fps : area_.fps, item.loop};
            for (int digit = 2; digit < 2 + item.frames; ++digit) {
                animation.frames.push_back(FrameName(still, digit));
                if (!exists_(animation.frames.back()))
                    Fail(item.code + ": frame " + animation.frames.back() + ".svg is missing");
            }
            plan.animations.push_back(std::move(animation));
        }
    }

    // Outside the categories no code carries a frame digit: frames are the name, '_' and 1, 2, ...
    void PlanNamedAnimation(const ManifestItem& item, ItemPlan& plan) {
        if (item.frames < 2 || item.frames > kMaxFrames) {
            Fail(item.code + ": an animated item has 2 to " + std::to_string(kMaxFrames) + " frames");
            return;
        }
        AnimPlan animation{item.code, {}, item.fps > 0 ? item.fps : area_.fps, item.loop};
        for (int frame = 1; frame <= item.frames; ++frame) {
            // Numbered from 1: lamp with two frames gives lamp_1 and lamp_2. The still keeps the
            // plain name.
            animation.frames.push_back(item.code + "_" + std::to_string(frame));
            if (!exists_(animation.frames.back()))
                Fail(item.code + ": frame " + animation.frames.back() + ".svg is missing");
        }
        plan.animations.push_back(std::move(animation));
    }

    const AreaManifest& area_;
    // Empty for an area outside the categories, where the rules on codes do not apply.
    std::optional<char> letter_;
    const std::function<bool(const std::string&)>& exists_;
    AreaPlan plan_;
};

}  // namespace

// Stills come first, then the frames of each animation. Rendering, measuring and packing all go
// through this list, so a picture missing from it would never reach a page.
std::vector<std::string> ItemPlan::Pictures() const {
    std::vector<std::string> all = stills;
    for (const AnimPlan& animation : animations)
        all.insert(all.end(), animation.frames.begin(), animation.frames.end());
    return all;
}

AreaPlan PlanArea(const AreaManifest& area, const std::function<bool(const std::string&)>& exists) {
    return Planner(area, exists).Run();
}

bool IsColourString(const std::string& text) {
    // Seven characters are # and six digits, nine add two for alpha. Testing the length first also
    // makes text[0] valid for an empty string.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace velnora::content
