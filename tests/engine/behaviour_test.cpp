/*
 * Checks when the engine calls a behaviour's callbacks and which objects outlive a scene change. A
 * recording behaviour writes each callback into a log owned by the test, and the harness steps the
 * engine frame by frame. Objects are switched off before the recorder is added, because its first
 * callback already needs the log. The scene test registers builder functions and looks objects up
 * by name after each load.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "harness/harness.h"

namespace velnora {
namespace {

struct Log {
    std::vector<std::string> lines;
};

// Every callback goes through Say, which uses log unchecked, so log must be set before the object
// is first active. The log must also outlive the last callback.
struct Recorder : Behaviour {
    Log* log = nullptr;
    std::string id;
    void Say(const char* what) { log->lines.push_back(id + ":" + what); }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

TEST(BehaviourTest, StepsRunInTheDocumentedOrder) {
    Harness h;
    Log log;
    GameObject* o = h.GetEngine().CreateObject("O");
    o->SetActive(false);  // so the log is set before Awake
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    r->id = "r";
    o->SetActive(true);
    // Two frames show that Start runs once while Update and LateUpdate repeat.
    h.Frames(2);
    o->SetActive(false);
    // The object is already inactive here, so destroying it must add OnDestroy without a second
    // OnDisable.
    h.GetEngine().Destroy(o);
    h.Frames(1);
    const std::vector<std::string> expected = {"r:Awake",      "r:OnEnable",   "r:Start",     "r:Update",
                                               "r:LateUpdate", "r:Update",     "r:LateUpdate", "r:OnDisable",
                                               "r:OnDestroy"};
    EXPECT_EQ(log.lines, expected);
}

TEST(BehaviourTest, StartWaitsForActivation) {
    Harness h;
    Log log;
    GameObject* o = h.GetEngine().CreateObject("O");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    r->id = "r";
    h.Frames(3);
    EXPECT_TRUE(log.lines.empty());
    o->SetActive(true);
    h.Frames(1);
    EXPECT_EQ(log.lines.front(), "r:Awake");
    // Index 2, because OnEnable comes between Awake and Start.
    EXPECT_EQ(log.lines[2], "r:Start");
}

TEST(BehaviourTest, PersistentObjectsSurviveSceneLoads) {
    Harness h;
    Engine& e = h.GetEngine();
    int builds = 0;
    e.RegisterScene("One", {{}, [&](GameObject& root) {
                                ++builds;
                                root.AddChild("Local");
                                // The lookup keeps the builder from making a second Keeper when a
                                // kept one is still around.
                                if (!e.Find("Keeper")) e.DontDestroyOnLoad(*root.AddChild("Keeper"));
                            }});
    e.RegisterScene("Two", {{}, [&](GameObject& root) { root.AddChild("Other"); }});
    e.LoadScene("One");
    ASSERT_NE(e.Find("Local"), nullptr);
    e.LoadScene("Two");
    EXPECT_EQ(e.Find("Local"), nullptr);
    EXPECT_NE(e.Find("Keeper"), nullptr);
    EXPECT_NE(e.Find("Other"), nullptr);
    EXPECT_EQ(e.ActiveScene()->Name(), "Two");
}

}  // namespace
}  // namespace velnora
