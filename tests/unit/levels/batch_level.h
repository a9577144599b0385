// A level of a batch played in the real shell, its script reached through its registered fields
// and handlers: what the batches' tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../flow/game_test_support.h"
#include "flow/level_catalog.h"
#include "platform/input/input.h"

namespace wz::game::test {

// The game booted, one of this batch's layouts as the whole classic list, played as the level
// select would; the script is reached through its registered fields and handlers.
class BatchLevel : public GameTest {
protected:
    Component* play(int n) {
        use_classic_levels(LevelCatalog::Range(n, n));
        if (classic().levels.empty()) {
            ADD_FAILURE() << "Level-" << n << " did not load";
            return nullptr;
        }
        std::string error;
        EXPECT_TRUE(choose_level(engine, "classic", 1, error)) << error;
        step(2);
        script_ = level_script_on_screen();
        EXPECT_NE(script_, nullptr);
        engine.services().haptics.take_since_last_check();
        return script_;
    }

    GameObject* object(const std::string& path) {
        GameObject* g = level_on_screen() ? level_on_screen()->find(path) : nullptr;
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    bool shown(const std::string& path) {
        GameObject* g = object(path);
        return g && g->active_in_hierarchy();
    }

    Value get(const std::string& field) {
        const FieldInfo* f = script_->type().field(field);
        EXPECT_NE(f, nullptr) << field;
        return f ? f->get(*script_) : Value{};
    }
    bool flag(const std::string& field) {
        const Value v = get(field);
        const bool* b = v.as<bool>();
        return b && *b;
    }
    int number(const std::string& field) {
        const Value v = get(field);
        const int* i = v.as<int>();
        EXPECT_NE(i, nullptr) << field;
        return i ? *i : 0;
    }
    void call(const std::string& handler, Value arg = {}) {
        const HandlerInfo* h = script_->type().handler(handler);
        ASSERT_NE(h, nullptr) << handler;
        h->call(*script_, arg);
    }
    bool passed() { return script_ && static_cast<LevelScript*>(script_)->pass_reported(); }
    bool success_felt() { return engine.services().haptics.saw(HapticKind::Success); }

    void finger(InputEvent e) { engine.input().queue(std::move(e)); }
    Vec2 centre(const std::string& path) {
        GameObject* g = object(path);
        return g ? g->rect().world_position() : Vec2{};
    }

    Component* script_ = nullptr;
};

}  // namespace wz::game::test
