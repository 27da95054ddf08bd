// What the editor draws, and from which textures: the same pictures at both densities; item buttons from
// icon pages made at their size; every other picture alone, so that no whole page of worn pictures or of
// the UI sheet is ever decoded.
#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/image.h"
#include "engine/resources.h"
#include "game_fixture.h"

namespace velnora::testing {
namespace {

// The pictures drawn in the last frame, in drawing order, as object name and sprite name.
std::vector<std::string> DrawnPictures(Engine& engine) {
    const DrawList& list = engine.LastDrawList();
    std::vector<std::string> names;
    const GameObject* last = nullptr;
    for (const GameObject* owner : list.owners) {
        const auto* image = owner->GetComponent<Image>();
        if (owner == last || !image || !image->sprite) continue;
        last = owner;
        names.push_back(owner->Name() + " " + image->sprite->name);
    }
    return names;
}

bool IsIconPage(const std::string& texture) { return texture.find("_icons") != std::string::npos; }

// The editor's panels (a face part, hair, coats, earrings, stickers, backgrounds) and the save/load window.
std::vector<std::vector<std::string>> EditorViews(Game& game, float density) {
    game.H().Backend().renderer.density = density;
    GameController& gc = game.Editor();
    std::vector<std::vector<std::string>> views;
    for (int c : {0, 4, 10, 14, 18, 23}) {
        gc.OnClickCategory(c);
        game.H().Frames(2);
        views.push_back(DrawnPictures(game.E()));
    }
    game.OpenSaveLoad(gc);
    game.H().Seconds(1.0);
    views.push_back(DrawnPictures(game.E()));
    return views;
}

TEST(TextureUse, TheEditorAt2xDrawsTheSamePicturesAsAt1x) {
    Game low, high;
    const auto x1 = EditorViews(low, 1), x2 = EditorViews(high, 2);
    ASSERT_EQ(x1.size(), x2.size());
    for (std::size_t i = 0; i < x1.size(); ++i) {
        EXPECT_GT(x1[i].size(), 20u) << "view " << i;
        EXPECT_EQ(x1[i], x2[i]) << "view " << i;
    }
}

TEST(TextureUse, NoWholePageIsDecodedButIconPagesAndButtonsDrawCrispIcons) {
    for (const float density : {1.0f, 2.0f}) {
        Game game;
        EditorViews(game, density);
        for (const Texture* t : game.E().GetResources().DecodedTextures())
            EXPECT_TRUE(t->cropped || IsIconPage(t->name)) << t->name << " decoded whole at " << density << "x";
        int icons = 0;
        GameController& gc = *game.E().Find("GameController")->GetComponent<GameController>();
        for (int c = 0; c < kTabCount; ++c) {
            std::vector<GameObject*> found;
            for (const auto& button : gc.GetCategoryMenu().Panel(c)->Children()) {
                GameObject* icon = button->FindChild("Icon");
                if (!icon) continue;
                const Sprite* sprite = icon->GetComponent<Image>()->sprite;
                ASSERT_NE(sprite, nullptr) << button->Name();
                EXPECT_TRUE(IsIconPage(sprite->texture->name)) << c << " " << sprite->name;
                EXPECT_EQ(sprite->texture->pixelsPerUnit, density) << sprite->name;
                // An icon at the button's size has a pixel for every pixel drawn; one smaller than the
                // button is the picture at its own size.
                if (std::max(sprite->width, sprite->height) >= 89.5f) {
                    EXPECT_GE(sprite->rect.w, std::floor(icon->Size().x * density) - 1) << sprite->name;
                    EXPECT_GE(sprite->rect.h, std::floor(icon->Size().y * density) - 1) << sprite->name;
                }
                ++icons;
            }
        }
        EXPECT_GT(icons, 300);
    }
}

// The main menu's pictures, the side menu's buttons and the loading screen are drawn from pictures alone too.
TEST(TextureUse, MenusDecodeNoWholePage) {
    for (const float density : {1.0f, 2.0f}) {
        Game game;
        game.H().Backend().renderer.density = density;
        game.Start("02.Main");
        game.H().Seconds(2.0);
        EXPECT_GT(DrawnPictures(game.E()).size(), 5u);
        GameController& gc = game.Editor();
        gc.OnClickMenu();
        game.H().Frames(2);
        for (const Texture* t : game.E().GetResources().DecodedTextures())
            EXPECT_TRUE(t->cropped || IsIconPage(t->name)) << t->name << " decoded whole at " << density << "x";
    }
}

}  // namespace
}  // namespace velnora::testing
