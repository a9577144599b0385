// ShowHide: a button's bindings switch another object on and off, with no script between.
#include "platform/scene/show_hide.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace wz {
namespace {

// One button showing a mark and hiding a note, the way a level marks what was pressed.
constexpr const char* kLayout = R"({
  "name": "Panel",
  "children": [
    {"name": "press", "components": [{"type": "Button", "on_click": [
      {"target": "press/mark", "handler": "ShowHide.Show"},
      {"target": "note", "handler": "ShowHide.Hide"}]}],
     "children": [{"name": "mark", "active": false, "components": [{"type": "ShowHide"}]}]},
    {"name": "note", "components": [{"type": "ShowHide"}]}
  ]
})";

TEST(ShowHideTest, BindingsShowAndHideTheirTargetsAndAreCheckedAtLoad) {
    register_platform_types();
    Engine engine;
    LayoutLoader loader;
    LayoutResult r = loader.load_text(kLayout, "panel.json", engine.scene().root());
    ASSERT_TRUE(r.ok()) << r.error_text();
    GameObject* mark = r.root->find("press/mark");
    GameObject* note = r.root->find("note");
    ASSERT_TRUE(mark && note);
    EXPECT_FALSE(mark->active_self());
    r.root->find("press")->get_component<Button>()->click();
    EXPECT_TRUE(mark->active_self());
    EXPECT_FALSE(note->active_self());

    // A target without the component is a load error, not a click that does nothing.
    LayoutResult bad = loader.load_text(R"({"name": "P", "children": [
      {"name": "b", "components": [{"type": "Button", "on_click": [
        {"target": "m", "handler": "ShowHide.Show"}]}]},
      {"name": "m"}]})", "bad.json", engine.scene().root());
    EXPECT_FALSE(bad.ok());
}

}  // namespace
}  // namespace wz
