#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_install.h"
#include "capture/capture.h"
#include "storage/save_load_controller.h"
#include "shell/singleton.h"
#include "editor/game_controller.h"
#include "editor/outfit_editor_face.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "harness/harness.h"
#include "platform/memory/memory_preferences.h"

namespace velnora::testing {

// Lets a test keep one preference store across several runs of the game ("restarts").
class SharedPreferences : public IPreferences {
public:
    explicit SharedPreferences(MemoryPreferences& store) : store_(store) {}
    int GetInt(const std::string& k, int f) const override { return store_.GetInt(k, f); }
    float GetFloat(const std::string& k, float f) const override { return store_.GetFloat(k, f); }
    bool GetBool(const std::string& k, bool f) const override { return store_.GetBool(k, f); }
    std::string GetString(const std::string& k, const std::string& f) const override { return store_.GetString(k, f); }
    void SetInt(const std::string& k, int v) override { store_.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { store_.SetFloat(k, v); }
    void SetBool(const std::string& k, bool v) override { store_.SetBool(k, v); }
    void SetString(const std::string& k, const std::string& v) override { store_.SetString(k, v); }
    bool HasKey(const std::string& k) const override { return store_.HasKey(k); }
    void DeleteKey(const std::string& k) override { store_.DeleteKey(k); }
    std::vector<std::string> KeysWithPrefix(const std::string& p) const override { return store_.KeysWithPrefix(p); }
    std::optional<PreferenceValue> Value(const std::string& k) const override { return store_.Value(k); }
    bool Flush() override { return store_.Flush(); }
    RewriteResult RewriteStored(std::span<const std::string> keys, std::size_t maxBytes,
                                const TextRewrite& rewrite) override {
        return store_.RewriteStored(keys, maxBytes, rewrite);
    }
    bool IsPending(const std::string& k) const override { return store_.IsPending(k); }
    std::string TakeStartupNotice() override { return store_.TakeStartupNotice(); }
    WriteBlock Blocked() const override { return store_.Blocked(); }

private:
    MemoryPreferences& store_;
};

// The editor as outfit storage reaches it.
inline const OutfitEditor& Face(const GameController& gc) { return *gc.Owner()->GetComponent<OutfitEditorFace>(); }

// The whole game on the headless backend with the built assets.
class Game {
public:
    // inPage: the game plays in a web page.
    explicit Game(MemoryPreferences* store = nullptr, const std::string& language = "en", int market = 0,
                  bool inPage = false)
        : harness_(VELNORA_TEST_ASSETS,
                   store ? std::unique_ptr<IPreferences>(std::make_unique<SharedPreferences>(*store)) : nullptr,
                   nullptr, inPage) {
        harness_.Backend().system.language = language;
        harness_.GetEngine().GetResources().LoadIndex();
        InstallGame(harness_.GetEngine(), {market});
    }
    Harness& H() { return harness_; }
    Engine& E() { return harness_.GetEngine(); }
    // Opens a scene as the start-up would, and lets its start-up run.
    void Start(const std::string& scene) {
        StartGame(E(), scene);
        harness_.Frames(3);
    }
    // The editor with the first-start tutorial closed.
    GameController& Editor() {
        if (!E().Find("GameController")) {
            Start("04.Game");
            if (E().Find("ButtonClose")) {
                harness_.Tap("ButtonClose");
                harness_.RealSeconds(0.6);
            }
        }
        return *E().Find("GameController")->GetComponent<GameController>();
    }
    // The editor's capture part: the full-screen view, pictures, movies and sharing.
    Capture& CapturePart() { return *Editor().CP_Capture; }
    Singleton& S() { return *Singleton::instance; }
    GameObject* Find(const std::string& name) { return harness_.Find(name); }
    bool Shown(const std::string& name) {
        GameObject* o = E().FindAny(name);
        return o && o->ActiveInHierarchy();
    }
    void Tap(const std::string& name) { ASSERT_TRUE(harness_.Tap(name)) << name; }
    // The save/load window, opened from the side menu, and an answer to the information popup's question
    // (the popup closes, so the confirmed action runs).
    SaveLoadController& SaveLoad() { return *E().Find("SaveLoadController")->GetComponent<SaveLoadController>(); }
    void OpenSaveLoad(GameController& gc) {
        gc.OnClickMenu();
        Tap("ButtonSaveLoad");
        harness_.Frames(1);
    }
    void Answer(const std::string& button) {
        harness_.Frames(2);
        Tap(button);
        harness_.RealSeconds(0.6);
    }
    // Taps an item button of the current panel.
    void TapItem(GameController& gc, int index) {
        GameObject* button = gc.GetCategoryMenu().Panel(gc.iCurrentCategory)->FindChild("Button_" + std::to_string(index));
        ASSERT_NE(button, nullptr);
        gc.eventSystem->SetSelected(button);
        if (IsSingle(gc.iCurrentCategory)) gc.OnClickItem();
        else if (IsSticker(gc.iCurrentCategory)) gc.OnClickMultiItems();
        else gc.OnClickBackground();
        harness_.Frames(1);
    }

    // The audio heard so far: Mark() notes where the log is, SoundsSince(mark) names the effects started
    // after it ("Click", "Delete", ...), Music() the track playing now ("Main", "Game" or "").
    size_t Mark() { return harness_.Backend().audio.Voices().size(); }
    std::vector<std::string> SoundsSince(size_t mark) {
        std::vector<std::string> names;
        const auto& voices = harness_.Backend().audio.Voices();
        for (size_t i = mark; i < voices.size(); ++i)
            if (!voices[i].ignoreListener) names.push_back(Stem(voices[i].file));
        return names;
    }
    std::string Music() {
        for (const auto& voice : harness_.Backend().audio.Voices())
            if (voice.ignoreListener && voice.playing && !voice.paused) return Stem(voice.file);
        return "";
    }
    // How many times a track was started from its beginning.
    int MusicStarts(const std::string& track) {
        int n = 0;
        for (const auto& voice : harness_.Backend().audio.Voices()) n += voice.ignoreListener && Stem(voice.file) == track;
        return n;
    }

private:
    static std::string Stem(const std::string& file) {
        std::string name = file.substr(file.find_last_of('/') + 1);
        return name.substr(0, name.find('.'));
    }
    Harness harness_;
};

}  // namespace velnora::testing
