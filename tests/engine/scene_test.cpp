/*
 * Drives a background scene load frame by frame and checks that its progress climbs to 0.9, waits
 * there while activation is held back, and reaches 1 in the frame that builds the scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "harness/harness.h"

namespace velnora {
namespace {

TEST(AsyncLoadTest, ProgressHoldsAtNineTenthsUntilActivationIsAllowed) {
    Harness h;
    Engine& e = h.GetEngine();
    nlohmann::json index = nlohmann::json::object();
    std::vector<std::string> preload;
    for (int i = 0; i < 48; ++i) {  // a count where 0.9 * n / n rounds below 0.9
        const std::string path = "Data/D" + std::to_string(i);
        // The test never writes this file, and progress has to reach 0.9 all the same.
        index[path] = {{"type", "data"}, {"file", "missing"}};
        preload.push_back(path);
    }
    ASSERT_TRUE(e.GetResources().AddIndex(index).Ok());
    bool built = false;
    e.RegisterScene("Game", {preload, [&](GameObject& root) {
                                 built = true;
                                 root.AddChild("Doll");
                             }});
    AsyncLoad* load = e.LoadSceneAsync("Game");
    ASSERT_NE(load, nullptr);
    // Set before the first frame runs, so the scene cannot be built ahead of the checks. The 60
    // frames below suffice even at one of the 48 paths a frame.
    load->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 60; ++i) {
        h.Frames(1);
        EXPECT_GE(load->Progress(), last);  // never goes backwards
        last = load->Progress();
    }
    EXPECT_EQ(load->Progress(), 0.9f);  // exactly: waiting code compares with it
    EXPECT_FALSE(load->IsDone());
    EXPECT_FALSE(built);
    load->allowSceneActivation = true;
    h.Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1);
    EXPECT_NE(e.Find("Doll"), nullptr);
    EXPECT_EQ(e.LoadSceneAsync("NoSuchScene"), nullptr);
}

}  // namespace
}  // namespace velnora
