#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/screen_reader.h"

namespace velnora {

class Engine;
class GameObject;

// A control on screen: its object and how it is read out.
struct AccessNode {
    GameObject* object = nullptr;
    ReaderControl control;
};

// The controls on screen, in focus order (the order they are drawn in), with their names, roles and
// states. Only what a tap could reach counts: a control under a popup's backdrop, clipped out of its
// scroll view or off the canvas is not on screen. Gathered again only after a frame that drew
// something new, so an idle screen costs nothing.
class AccessibilityTree {
  public:
    explicit AccessibilityTree(Engine& engine) : engine_(engine) {}
    // An English text into the player's language (role words, names, "{n} of {m}"); unset: English.
    std::function<std::string(const std::string&)> translate;
    // The English name of a picture control by its object's name; null or unset: it has none.
    std::function<const char*(const std::string& objectName)> englishName;

    const std::vector<AccessNode>& Nodes() const { return nodes_; }
    std::vector<ReaderControl> Controls() const;
    // -1 when the object is not a control on screen.
    int IndexOf(const GameObject* object) const;
    // Gathers the controls again; true when what a reader is told of them changed.
    bool Refresh();
    // "Tops, tab, 8 of 25, selected".
    std::string Describe(const AccessNode& node) const { return node.control.description; }
    // Tells the player what just changed ("Wearing Tops 3 of 40").
    void Announce(const std::string& text);
    // "{n} of {m}" in the player's language.
    std::string Place(int n, int m) const;
    std::string Word(const std::string& english) const { return translate ? translate(english) : english; }
    // A text of the player's language with a value put in: Fill("Saved to slot {n}", "{n}", "4").
    std::string Fill(const std::string& english, const std::string& key, const std::string& value) const;
    void Forget(const GameObject* object);

  private:
    Engine& engine_;
    std::vector<AccessNode> nodes_;
};

}  // namespace velnora
