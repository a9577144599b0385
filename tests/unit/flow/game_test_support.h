// A booted game for tests: the real main scene on an engine, plus bare level layouts to play.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/level_script.h"
#include "flow/game_boot.h"
#include "flow/level_choice.h"
#include "flow/level_manager.h"
#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/ui_manager.h"

namespace wz::game::test {

constexpr float kFrame = 1.f / 60.f;

// A level whose right answer schedules its pass like most levels do, for the contract's tests.
class StubLevel : public ComponentOf<StubLevel, LevelScript> {
public:
    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    float passDelay = 1.0f;
    bool byTimer = false;

    void Correct() {
        CanonicalCorrect(correct.get(), passDelay, byTimer ? PassBy::Timer : PassBy::Invoke);
    }
    void Wrong() { CanonicalWrong(wrong.get()); }

protected:
    void start() override { StartContract(); }
};

inline void register_stub_level() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::instance()
        .add<StubLevel>("SpineStubLevel")
        .base<LevelScript>()
        .field("correct", &StubLevel::correct)
        .field("wrong", &StubLevel::wrong)
        .handler("Correct", &StubLevel::Correct)
        .handler("Wrong", &StubLevel::Wrong);
}

class GameTest : public ::testing::Test {
protected:
    Engine engine;

    // Boots the game as the player does and runs the first frame (the scene's start-up).
    void SetUp() override {
        before_boot();
        std::string error;
        ASSERT_TRUE(boot_game(engine, error)) << error;
        register_stub_level();
        step();
    }

    // Saved preferences, device facts: whatever a test needs before the game boots.
    virtual void before_boot() {}

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(kFrame);
    }
    void wait(float seconds) { step(int(seconds / kFrame + 0.5f)); }

    PrefsStore& prefs() { return *engine.services().prefs; }
    UIManager& ui() { return *UIManager::instance.get(); }
    LevelManager& classic() { return *LevelManager::instance.get(); }

    // Bare layouts "Level-<first>" ... under the templates, each with a StubLevel and its
    // right and wrong marks (hidden), and a draggable child when asked.
    std::vector<Ref<GameObject>> make_levels(int count, int first = 1) {
        std::vector<Ref<GameObject>> out;
        for (int i = 0; i < count; ++i) {
            GameObject* root = engine.scene().create("Level-" + std::to_string(first + i),
                                                     engine.scene().templates());
            GameObject* correct = engine.scene().create("correct", root);
            correct->set_active(false);
            GameObject* wrong = engine.scene().create("wrong", root);
            wrong->set_active(false);
            StubLevel* script = root->add_component<StubLevel>();
            script->correct = correct;
            script->wrong = wrong;
            out.push_back(root);
        }
        return out;
    }

    // Makes the classic list exactly these layouts.
    void use_classic_levels(const std::vector<Ref<GameObject>>& levels) {
        classic().levels = levels;
        LevelManager::levelTotalNum = int(levels.size());
    }

    static StubLevel* stub(GameObject* clone) {
        return clone ? clone->get_component<StubLevel>() : nullptr;
    }
};

}  // namespace wz::game::test
