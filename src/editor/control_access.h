#pragma once
#include <string>

namespace velnora {

class Engine;
class GameController;
class GameObject;
struct Sprite;

// How the editor's tabs and item buttons are read out: "Tops, tab, 8 of 25, selected", "Tops 3 of 40,
// button, selected".
void DescribeTab(GameObject& tab, GameController& gc, int c);
void DescribeItem(GameObject& button, int c, int i, int count, const Sprite* selectedSlot);
// An item by its place in its category, in the player's language, until items have names of their own.
std::string ItemName(Engine& engine, int c, int i, int count);
// The number of buttons a category's panel shows (a pair of entries is one button).
int ItemCount(const GameController& gc, int c);

}  // namespace velnora
