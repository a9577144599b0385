// Level 9 in the real shell: pulling the hair more than 200 units off his head amazes the
// girl; a play cannot see her face change, so the threshold is pinned here from both sides.
#include <gtest/gtest.h>

#include "../../flow/game_test_support.h"
#include "flow/level_catalog.h"
#include "platform/ui/image.h"

namespace wz::game::test {
namespace {

class Level09Hair : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        use_classic_levels(LevelCatalog::Range(9, 9));
        std::string error;
        ASSERT_TRUE(choose_level(engine, "classic", 1, error)) << error;
        step(2);
        script_ = level_script_on_screen();
        ASSERT_NE(script_, nullptr);
    }
    template <typename T>
    T field(const char* name) {
        const FieldInfo* f = script_->type().field(name);
        EXPECT_NE(f, nullptr) << name;
        const Value v = f ? f->get(*script_) : Value{};
        const T* t = v.as<T>();
        return t ? *t : T{};
    }
    GameObject* object(const char* name) {
        GameObject* g = level_on_screen()->find(name);
        EXPECT_NE(g, nullptr) << name;
        return g;
    }
    Component* script_ = nullptr;
};

TEST_F(Level09Hair, PulledTwoHundredUnitsTheHairLeavesHerCalmAndOneMoreAmazesHer) {
    GameObject* hair = object("hair");
    Image* girl = object("girl") ? object("girl")->get_component<Image>() : nullptr;
    ASSERT_TRUE(hair && girl);
    const Vec2 start = hair->rect().world_position();
    const Sprite calm = girl->sprite;
    const Sprite amazed = field<Sprite>("amazedSprite");
    ASSERT_FALSE(amazed.empty());
    ASSERT_NE(calm, amazed);

    hair->rect().set_world_position(start + Vec2{0, 200});
    step(2);
    EXPECT_FALSE(field<bool>("isAmazed")) << "200 units is still on his head";
    EXPECT_EQ(girl->sprite, calm);

    hair->rect().set_world_position(start + Vec2{0, 201});
    step(2);
    EXPECT_TRUE(field<bool>("isAmazed"));
    EXPECT_EQ(girl->sprite, amazed);
}

}  // namespace
}  // namespace wz::game::test
