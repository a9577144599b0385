// An icon inside a label that Arabic turns shows the right way round, also when the label turns
// after the icon started, and turns back with the label.
#include "localization/keep_upright.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace wz::game {
namespace {

TEST(KeepUpright, AnIconUnderATurnedLabelIsNotMirrored) {
    register_keep_upright_type(TypeRegistry::instance());
    Engine engine;
    Scene& scene = engine.scene();
    GameObject* label = scene.create("Label", scene.root());
    GameObject* icon = scene.create("Tick", label);
    icon->rect().set_anchored_position({-115, 0});
    icon->add_component<KeepUpright>();
    auto mirrored = [&](GameObject* g) { return g->rect().local_to_world().determinant() < 0; };
    auto frame = [&] { engine.step(1 / 60.f); };

    frame();
    EXPECT_FALSE(mirrored(icon));
    EXPECT_EQ(icon->rect().local_euler().y, 0);

    label->rect().set_local_euler({0, 180, 0});  // as Arabic turns a label
    frame();
    EXPECT_TRUE(mirrored(label));
    EXPECT_FALSE(mirrored(icon));
    EXPECT_GT(icon->rect().world_position().x, label->rect().world_position().x)
        << "it keeps its place on the turned label: before the words in reading order";

    label->rect().set_local_euler({0, 0, 0});
    frame();
    EXPECT_FALSE(mirrored(icon));
    EXPECT_EQ(icon->rect().local_euler().y, 0);
}

}  // namespace
}  // namespace wz::game
