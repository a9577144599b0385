// Layout loading: every field kind and binding form, includes, and the errors for bad layouts.
#include "platform/layout/layout_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// Loads layouts from JSON text and from files and checks the object trees, bindings and messages
// that come out. LayoutProbe has fields of many kinds for the loader to fill and handlers that
// record their calls, so a test can invoke an event and read the outcome from the probe. The
// fixture registers the types once and loads under scene.templates() unless given another parent.
// One table of bad layouts feeds two tests: the strict loader must refuse each entry and leave
// nothing behind, the forgiving one must build around the fault where it can.
class LayoutProbe : public ComponentOf<LayoutProbe> {
public:
    bool flag = false;
    int count = 0;
    float distance = 0;
    std::string label;
    Vec2 offset;
    Vec3 turn;
    Color tint;
    Sprite icon;
    Ref<GameObject> buddy;
    Ref<LayoutProbe> peer;
    std::vector<Ref<GameObject>> items;
    std::vector<int> numbers;
    Event on_click;
    // The kind is what the event passes to its listeners. The loader checks it against the
    // handler's parameter when a binding has no "arg": on_slide passes a float, so binding it to
    // SetCount, which takes an int, is an error.
    Event on_drop{ValueKind::Object};
    Event on_slide{ValueKind::Float};

    // These members are not registered as fields, so a layout cannot set them; a changed value
    // shows that a handler or awake() really ran.
    int pings = 0;
    int awakes = 0;
    std::string said;
    GameObject* taken = nullptr;
    LayoutProbe* met = nullptr;
    float slid = 0;

    void Ping() { ++pings; }
    void SetCount(int n) { count = n; }
    void Say(const std::string& s) { said = s; }
    void Take(GameObject* g) { taken = g; }
    void Meet(LayoutProbe* p) { met = p; }
    void Slide(float f) { slid = f; }

protected:
    // Stays at 0 on a template and becomes 1 when an active object is instantiated or loaded under
    // the live root.
    void awake() override { ++awakes; }
};

// A second type, so that a path can name an object lacking the type a field wants.
class LayoutMark : public ComponentOf<LayoutMark> {};

// The transparent comparator lets count() look up the string_view the loader passes without making
// a std::string of it.
const std::set<std::string, std::less<>> kSprites{"sun", "elephant"};

class LayoutLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        // SetUp runs before each test but the type registry lasts as long as the process, so the
        // types must be added only the first time.
        static bool registered = false;
        if (!registered) {
            registered = true;
            // The names given here are the ones layouts write. Their order matters too: the
            // messages for an unknown field or handler list the known ones in this order, and the
            // bad cases expect lists that begin "flag, count" and "Ping, SetCount".
            TypeRegistry::instance()
                .add<LayoutProbe>("LayoutProbe")
                .field("flag", &LayoutProbe::flag)
                .field("count", &LayoutProbe::count)
                .field("distance", &LayoutProbe::distance)
                .field("label", &LayoutProbe::label)
                .field("offset", &LayoutProbe::offset)
                .field("turn", &LayoutProbe::turn)
                .field("tint", &LayoutProbe::tint)
                .field("icon", &LayoutProbe::icon)
                .field("buddy", &LayoutProbe::buddy)
                .field("peer", &LayoutProbe::peer)
                .field("items", &LayoutProbe::items)
                .field("numbers", &LayoutProbe::numbers)
                .field("on_click", &LayoutProbe::on_click)
                .field("on_drop", &LayoutProbe::on_drop)
                .field("on_slide", &LayoutProbe::on_slide)
                .handler("Ping", &LayoutProbe::Ping)
                .handler("SetCount", &LayoutProbe::SetCount)
                .handler("Say", &LayoutProbe::Say)
                .handler("Take", &LayoutProbe::Take)
                .handler("Meet", &LayoutProbe::Meet)
                .handler("Slide", &LayoutProbe::Slide);
            TypeRegistry::instance().add<LayoutMark>("LayoutMark");
        }
    }

    // The text comes from memory; "level.json" serves as the file name that messages begin with,
    // and the expected texts rely on it. A null parent means the templates, where what is loaded
    // stays asleep.
    LayoutResult load(std::string_view text, GameObject* parent = nullptr) {
        return loader.load_text(text, "level.json", parent ? parent : scene.templates());
    }

    Engine engine;
    // Refers into engine, so engine has to be declared first; members are initialised in the order
    // of their declaration.
    Scene& scene = engine.scene();
    // The callback tells the loader which sprite names exist. With no fault mode given, any fault
    // makes the load fail and gives a null root.
    LayoutLoader loader{[](std::string_view name) { return kSprites.count(name) > 0; }};
};

// Object paths start at the layout's root, whichever node holds them: "Back" writes
// "Buttons/okButton" although Buttons is its sibling. The target of most paths is the last node in
// the text, so references can only be resolved once the whole tree exists. A binding without a
// "target" calls the handler on the object that holds the event.
constexpr const char* kGoodLayout = R"({
  // Comments are allowed, for notes to whoever edits the layout next.
  "name": "Level-9",
  "tag": "level",
  "rect": {"anchor": "stretch", "size": [0, 0]},
  "components": [{
    "type": "LayoutProbe",
    "flag": true, "count": 3, "distance": 2, "label": "hi",
    "offset": [1.5, -2], "turn": [1, 2, 3], "tint": "#FF800080", "icon": "sun",
    "buddy": "Buttons/okButton", "peer": "Buttons/okButton",
    "items": ["Buttons", "Buttons/okButton", "."], "numbers": [4, 5, 6],
    "on_click": [
      {"target": "Buttons/okButton", "handler": "LayoutProbe.SetCount", "arg": 7},
      {"handler": "LayoutProbe.Say", "arg": "clicked"},
      {"handler": "LayoutProbe.Meet", "arg": "Buttons/okButton"},
      {"handler": "LayoutProbe.Ping"}
    ],
    "on_drop": [{"handler": "LayoutProbe.Take"}],
    "on_slide": [{"target": "Buttons/okButton", "handler": "LayoutProbe.Slide"}]
  }],
  "children": [
    {"name": "Back", "active": false,
     "rect": {"anchor": "top-left", "pivot": [0, 1], "pos": [20, -30], "size": [200, 100],
              "rot": 45, "scale": 2},
     "components": [{"type": "LayoutProbe", "buddy": "Buttons/okButton", "tint": "#102030"}]},
    {"name": "Buttons", "children": [
      {"name": "okButton",
       "rect": {"anchor_min": [0.2, 0.3], "anchor_max": [0.4, 0.5], "rot": [0, 180, 10],
                "scale": [2, 3]},
       "components": [{"type": "LayoutProbe", "tint": [0.5, 0.25, 1, 1], "icon": ""},
                      {"type": "LayoutMark"}]}
    ]}
  ]
})";

TEST_F(LayoutLoaderTest, GoodLayoutSetsEveryFieldKindAndResolvesForwardReferences) {
    LayoutResult r = load(kGoodLayout);
    ASSERT_TRUE(r.ok()) << r.error_text();
    EXPECT_TRUE(r.warnings.empty());
    GameObject* root = r.root;
    EXPECT_EQ(root->parent(), scene.templates());
    EXPECT_EQ(root->name(), "Level-9");
    EXPECT_EQ(root->tag(), "level");
    // The name "stretch" stands for anchors that span the parent, so the maximum is (1, 1).
    EXPECT_EQ(root->rect().anchor_max(), Vec2(1, 1));

    GameObject* back = root->find("Back");
    GameObject* ok = root->find("Buttons/okButton");
    ASSERT_TRUE(back && ok);
    EXPECT_FALSE(back->active_self());
    // With y growing upwards, "top-left" is x 0 and y 1.
    EXPECT_EQ(back->rect().anchor_min(), Vec2(0, 1));
    EXPECT_EQ(back->rect().pivot(), Vec2(0, 1));
    EXPECT_EQ(back->rect().anchored_position(), Vec2(20, -30));
    EXPECT_EQ(back->rect().size_delta(), Vec2(200, 100));
    // A single number for "rot" is a turn about z; okButton below gives all three angles as a
    // list.
    EXPECT_EQ(back->rect().local_euler(), Vec3(0, 0, 45));
    // A single number for "scale" applies to x and y and leaves z at 1, and so does a list of two.
    EXPECT_EQ(back->rect().local_scale(), Vec3(2, 2, 1));
    EXPECT_EQ(ok->rect().anchor_min(), Vec2(0.2f, 0.3f));
    EXPECT_EQ(ok->rect().anchor_max(), Vec2(0.4f, 0.5f));
    EXPECT_EQ(ok->rect().local_euler(), Vec3(0, 180, 10));
    EXPECT_EQ(ok->rect().local_scale(), Vec3(2, 3, 1));

    auto* p = root->get_component<LayoutProbe>();
    auto* ok_probe = ok->get_component<LayoutProbe>();
    ASSERT_TRUE(p && ok_probe);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->distance, 2);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->offset, Vec2(1.5f, -2));
    EXPECT_EQ(p->turn, Vec3(1, 2, 3));
    // The eight digits are read as RRGGBBAA, so the last 80 is the alpha and the 00 before it is
    // blue.
    EXPECT_EQ(p->tint, Color::rgba8(0xFF, 0x80, 0x00, 0x80));
    EXPECT_EQ(p->icon.name, "sun");
    EXPECT_EQ(p->buddy.get(), ok);
    EXPECT_EQ(p->peer.get(), ok_probe);
    ASSERT_EQ(p->items.size(), 3u);
    EXPECT_EQ(p->items[0].get(), root->find("Buttons"));
    EXPECT_EQ(p->items[1].get(), ok);
    // The path "." names the root of the layout itself.
    EXPECT_EQ(p->items[2].get(), root);
    EXPECT_EQ(p->numbers, (std::vector<int>{4, 5, 6}));
    // A reference to a later sibling, set before that sibling's own fields were.
    EXPECT_EQ(back->get_component<LayoutProbe>()->buddy.get(), ok);
    // Six digits give no alpha, so the colour must equal one made by rgba8 with its default alpha.
    EXPECT_EQ(back->get_component<LayoutProbe>()->tint, Color::rgba8(0x10, 0x20, 0x30));
    EXPECT_EQ(ok_probe->tint, (Color{0.5f, 0.25f, 1, 1}));
    // An empty name means no sprite and is accepted, although the sprite callback does not know
    // it; an unknown name that is not empty is an error.
    EXPECT_TRUE(ok_probe->icon.empty());
}

TEST_F(LayoutLoaderTest, BindingsCallHandlersWithFixedOrEventArguments) {
    LayoutResult r = load(kGoodLayout);
    ASSERT_TRUE(r.ok()) << r.error_text();
    auto* p = r.root->get_component<LayoutProbe>();
    GameObject* ok = r.root->find("Buttons/okButton");
    auto* ok_probe = ok->get_component<LayoutProbe>();

    // One invoke runs all four bindings: SetCount(7) on okButton, then Say, Meet and Ping on the
    // root's own probe.
    p->on_click.invoke();
    EXPECT_EQ(ok_probe->count, 7);
    // Still the 3 from the layout: SetCount was bound to okButton, so the root's count must not
    // change.
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->said, "clicked");
    EXPECT_EQ(p->met, ok_probe);
    EXPECT_EQ(p->pings, 1);

    GameObject* dropped = r.root->find("Back");
    // Take was bound without an "arg", so the event's own value becomes the argument. The event
    // carries an object id, which reaches the handler as a GameObject pointer.
    p->on_drop.invoke(Value(dropped->id()));
    EXPECT_EQ(p->taken, dropped);

    p->on_slide.invoke(Value(0.75f));
    // The same passing on of the event's value, but to a handler on another object than the one
    // that holds the event.
    EXPECT_FLOAT_EQ(ok_probe->slid, 0.75f);
}

TEST_F(LayoutLoaderTest, TemplatesStayAsleepAndLiveParentsWake) {
    LayoutResult asleep = load(kGoodLayout);
    ASSERT_TRUE(asleep.ok()) << asleep.error_text();
    // Templates only serve to be copied, so even an active object among them must not run awake().
    EXPECT_EQ(asleep.root->get_component<LayoutProbe>()->awakes, 0);

    // The copy is made in the live scene, so its active objects wake at once, with no frame
    // stepped in between.
    GameObject* clone = scene.instantiate(*asleep.root);
    auto* cp = clone->get_component<LayoutProbe>();
    EXPECT_EQ(cp->awakes, 1);
    // The clone's bindings call into the clone, not the template.
    cp->on_click.invoke();
    EXPECT_EQ(clone->find("Buttons/okButton")->get_component<LayoutProbe>()->count, 7);
    // The layout gives okButton no count, so 0 shows that the clone's call did not reach the
    // template.
    EXPECT_EQ(asleep.root->find("Buttons/okButton")->get_component<LayoutProbe>()->count, 0);

    LayoutResult live = load(kGoodLayout, scene.root());
    ASSERT_TRUE(live.ok()) << live.error_text();
    EXPECT_EQ(live.root->parent(), scene.root());
    EXPECT_EQ(live.root->get_component<LayoutProbe>()->awakes, 1);
    // "Back" is inactive, so its probe waits.
    EXPECT_EQ(live.root->find("Back")->get_component<LayoutProbe>()->awakes, 0);
}

TEST_F(LayoutLoaderTest, DuplicateSiblingNamesWarnButLoad) {
    LayoutResult r = load(R"({"name": "L", "children": [{"name": "Fish"}, {"name": "Fish"}]})");
    ASSERT_TRUE(r.ok()) << r.error_text();
    ASSERT_EQ(r.warnings.size(), 1u);
    // Paths go by name, so one that says 'Fish' could not tell the two apart; this is a warning,
    // as the tree itself can still be built.
    EXPECT_NE(r.warnings[0].to_string().find("level.json: L: several children are named 'Fish'"),
              std::string::npos);
}

TEST_F(LayoutLoaderTest, ReportsEveryErrorNotJustTheFirst) {
    LayoutResult r = load(R"({"name": "L",
        "components": [{"type": "LayoutProbe", "count": "x", "buddy": "Gone"}],
        "children": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    EXPECT_EQ(r.root, nullptr);
    // The three are the string given for count, the path "Gone" that leads nowhere, and the
    // unknown type in child A. They lie in different nodes and in different stages, yet one load
    // reports them all.
    EXPECT_EQ(r.errors.size(), 3u) << r.error_text();
}

// One faulty layout. The expected text is a fragment to be found somewhere in a message, not the
// whole of it, and "what" only labels the case when a check fails.
struct BadCase {
    const char* what;
    const char* text;
    const char* expected;
};

// Both the strict and the forgiving test go through this table. The forgiving one allows at most
// six entries that build nothing, so an added entry that cannot be parsed, or whose root cannot be
// made, counts against that number.
const BadCase kBadLayouts[] = {
    {"unknown component", R"({"name": "Level-9", "components": [{"type": "Nope"}]})",
     "level.json: Level-9: unknown component type 'Nope'"},
    {"abstract component", R"({"name": "L", "components": [{"type": "Graphic"}]})",
     "'Graphic' is abstract"},
    {"unknown field", R"({"name": "L", "components": [{"type": "LayoutProbe", "speed": 1}]})",
     "unknown field 'speed' of LayoutProbe (LayoutProbe has: flag, count"},
    {"wrong type",
     R"({"name": "Level-9", "children": [{"name": "Buttons", "children": [{"name": "okButton",
         "components": [{"type": "LayoutProbe", "distance": "far"}]}]}]})",
     "level.json: Level-9/Buttons/okButton: field 'distance' of LayoutProbe expects float, got "
     "string"},
    {"fraction for an int",
     R"({"name": "L", "components": [{"type": "LayoutProbe", "count": 2.5}]})",
     "field 'count' of LayoutProbe expects int, got float"},
    {"bad hex colour",
     R"({"name": "L", "components": [{"type": "LayoutProbe", "tint": "#12345"}]})",
     "field 'tint' of LayoutProbe expects \"#RRGGBB\" or \"#RRGGBBAA\", got '#12345'"},
    {"colour out of range",
     R"({"name": "L", "components": [{"type": "LayoutProbe", "tint": [2, 0, 0, 1]}]})",
     "colour component outside 0..1"},
    {"unknown enum name",
     R"({"name": "L", "components": [{"type": "Image", "fill_method": "spiral"}]})",
     "field 'fill_method' of Image does not take \"spiral\" (not one of its names)"},
    {"unknown sprite", R"({"name": "L", "components": [{"type": "LayoutProbe", "icon": "moon"}]})",
     "field 'icon' of LayoutProbe: unknown sprite 'moon'"},
    {"wrong list item",
     R"({"name": "L", "components": [{"type": "LayoutProbe", "items": [".", 3]}]})",
     "item 2 of field 'items' of LayoutProbe expects an object path, got int"},
    {"missing path",
     R"({"name": "L", "components": [{"type": "LayoutProbe", "buddy": "Panel/Nowhere"}]})",
     "field 'buddy' of LayoutProbe: no object at path 'Panel/Nowhere'"},
    {"component missing on target",
     R"({"name": "L", "components": [{"type": "LayoutProbe", "peer": "Plain"}],
         "children": [{"name": "Plain", "components": [{"type": "LayoutMark"}]}]})",
     "field 'peer' of LayoutProbe expects an object carrying LayoutProbe, but 'Plain' has none"},
    {"unknown handler",
     R"({"name": "L", "components": [{"type": "LayoutProbe",
         "on_click": [{"handler": "LayoutProbe.Nope"}]}]})",
     "binding 1 of field 'on_click' of LayoutProbe: unknown handler 'LayoutProbe.Nope' "
     "(LayoutProbe has: Ping, SetCount"},
    {"handler of unknown type",
     R"({"name": "L", "components": [{"type": "LayoutProbe",
         "on_click": [{"handler": "Ghost.Ping"}]}]})",
     "unknown component type 'Ghost' in handler 'Ghost.Ping'"},
    {"handler without a type",
     R"({"name": "L", "components": [{"type": "LayoutProbe", "on_click": [{"handler": "Ping"}]}]})",
     "handler 'Ping' is not \"Type.Method\""},
    {"wrong argument type",
     R"({"name": "L", "components": [{"type": "LayoutProbe",
         "on_click": [{"handler": "LayoutProbe.SetCount", "arg": "seven"}]}]})",
     "argument of handler LayoutProbe.SetCount in binding 1 of field 'on_click' of LayoutProbe "
     "expects int, got string"},
    {"argument for a handler that takes none",
     R"({"name": "L", "components": [{"type": "LayoutProbe",
         "on_click": [{"handler": "LayoutProbe.Ping", "arg": 1}]}]})",
     "handler LayoutProbe.Ping takes no argument, got int"},
    {"event passes nothing to a handler that needs an argument",
     R"({"name": "L", "components": [{"type": "LayoutProbe",
         "on_click": [{"handler": "LayoutProbe.Take"}]}]})",
     "handler LayoutProbe.Take takes object but the event passes nothing"},
    {"event passes the wrong kind",
     R"({"name": "L", "components": [{"type": "LayoutProbe",
         "on_slide": [{"handler": "LayoutProbe.SetCount"}]}]})",
     "handler LayoutProbe.SetCount takes int but the event passes float"},
    {"missing binding target",
     R"({"name": "L", "components": [{"type": "LayoutProbe",
         "on_click": [{"target": "Gone", "handler": "LayoutProbe.Ping"}]}]})",
     "no object at target path 'Gone'"},
    {"binding target lacks the component",
     R"({"name": "L", "components": [{"type": "LayoutProbe",
         "on_click": [{"target": "Plain", "handler": "LayoutProbe.Ping"}]}],
         "children": [{"name": "Plain"}]})",
     "object 'Plain' has no LayoutProbe to call LayoutProbe.Ping on"},
    {"component argument lacks the component",
     R"({"name": "L", "components": [{"type": "LayoutProbe",
         "on_click": [{"handler": "LayoutProbe.Meet", "arg": "Plain"}]}],
         "children": [{"name": "Plain"}]})",
     "argument of handler LayoutProbe.Meet in binding 1 of field 'on_click' of LayoutProbe "
     "expects an object carrying LayoutProbe, but 'Plain' has none"},
    {"event that is not a list",
     R"({"name": "L", "components": [{"type": "LayoutProbe", "on_click": "Ping"}]})",
     "field 'on_click' of LayoutProbe expects a list of bindings, got string"},
    {"malformed JSON", "{\n  \"name\": \"L\",\n  \"children\": [,]\n}",
     "level.json: malformed JSON at line 3, column 16"},
    {"number past a double's range", R"({"name": "L", "rect": {"pos": [1e999, 0]}})",
     "level.json: malformed JSON: [json.exception.out_of_range.406] number overflow"},
    {"nameless node", R"({"name": "L", "children": [{"name": "A"}, {"rect": {}}]})",
     "level.json: L/#2: node has no 'name'"},
    {"nameless root", R"({"children": []})", "level.json: #1: node has no 'name'"},
    {"name with a slash", R"({"name": "A/B"})", "contains '/'"},
    {"unknown node key", R"({"name": "L", "kids": []})", "L: unknown key 'kids'"},
    {"inactive flag not a bool", R"({"name": "L", "active": "no"})", "'active' expects bool"},
    {"unknown anchor", R"({"name": "L", "rect": {"anchor": "middle"}})",
     "rect 'anchor' expects one of top-left, top"},
    {"two ways to anchor", R"({"name": "L", "rect": {"anchor": "top", "anchor_min": [0, 0]}})",
     "both 'anchor' and 'anchor_min'"},
    {"bad rect value", R"({"name": "L", "rect": {"pos": [1]}})",
     "rect 'pos' expects vec2 [x, y], got list"},
    {"unknown rect key", R"({"name": "L", "rect": {"position": [1, 2]}})",
     "unknown rect key 'position'"},
    {"missing include", R"({"name": "L", "children": [{"include": "no-such-part.json"}]})",
     "cannot read included layout"},
    // A device never ends; reading it would fill memory.
    {"include of a device", R"({"name": "L", "children": [{"include": "/dev/zero"}]})",
     "cannot read included layout"},
};

// Far deeper than any real layout, a tree is refused before reading or building recurse on it.
TEST_F(LayoutLoaderTest, NestingBeyondTheLimitIsAnError) {
    // The brackets all match, so the text is well-formed JSON and what must stop it is the depth,
    // not the syntax.
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += R"({"name": "N", "children": [)";
    deep += "{}";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    LayoutResult r = load(deep);
    EXPECT_EQ(r.root, nullptr);
    EXPECT_NE(r.error_text().find("nested more than 256 levels deep"), std::string::npos)
        << r.error_text();
    // One node, a hundred more inside it and a leaf make 102 nodes in depth. Counting lists as
    // well gives 101 objects, 101 lists and the leaf, which is 203 levels and still below 256.
    std::string shallow = R"({"name": "N", "children": [)";
    for (int i = 0; i < 100; ++i) shallow += R"({"name": "N", "children": [)";
    shallow += R"({"name": "Leaf"})";
    // One closing pair more than the loop above opened, for the outermost node that was written
    // before it.
    for (int i = 0; i < 101; ++i) shallow += "]}";
    EXPECT_TRUE(load(shallow).ok()) << "a hundred levels are still a layout";
}

TEST_F(LayoutLoaderTest, BadLayoutsNameTheFaultAndLeaveNothingBehind) {
    for (const BadCase& c : kBadLayouts) {
        SCOPED_TRACE(c.what);
        // Both counts are taken anew for each case, so a leftover is reported under the case that
        // caused it.
        size_t live_before = ObjectDB::live_count();
        size_t templates_before = scene.templates()->child_count();
        LayoutResult r = load(c.text);
        EXPECT_EQ(r.root, nullptr);
        EXPECT_FALSE(r.ok());
        bool found = false;
        // A fault can lead to more than one message, so it is enough that one of them holds the
        // expected text.
        for (const auto& e : r.errors) found |= e.to_string().find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "wanted: " << c.expected << "\ngot:\n" << r.error_text();
        // Checked straight after the load with no frame stepped, so a half-built tree must already
        // be gone and not merely be waiting for removal.
        EXPECT_EQ(ObjectDB::live_count(), live_before);
        EXPECT_EQ(scene.templates()->child_count(), templates_before);
    }
}

// The game's own content: a layout with a fault still gives a tree where it has a root at all,
// without the faulty item, and the fault is logged once naming the file and the node; a
// document that does not parse, or whose root cannot be made, still builds nothing.
TEST_F(LayoutLoaderTest, SkipAndLogBuildsAroundEachFault) {
    // Takes the same sprite callback as the strict loader, so the two differ only in what they do
    // about a fault.
    LayoutLoader forgiving([](std::string_view name) { return kSprites.count(name) > 0; },
                           LayoutFaults::SkipAndLog);
    size_t built = 0;
    for (const BadCase& c : kBadLayouts) {
        SCOPED_TRACE(c.what);
        // The recent lines would otherwise still hold those of earlier cases, and the count below
        // has to be for this load alone.
        Log::clear_recent();
        LayoutResult r = forgiving.load_text(c.text, "level.json", scene.templates());
        // With a tree the faults are listed in skipped and ok() is still true; without one they
        // are in errors, as with the strict loader.
        const std::vector<LayoutIssue>& issues = r.root ? r.skipped : r.errors;
        bool found = false;
        for (const auto& e : issues) found |= e.to_string().find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "wanted: " << c.expected;
        size_t lines = 0;
        for (const std::string& line : Log::recent())
            lines += line.find(c.expected) != std::string::npos;
        // Exactly one line: none would mean a fault passed over in silence, two that it was
        // reported twice.
        EXPECT_EQ(lines, 1u);
        if (r.root) {
            EXPECT_TRUE(r.ok());
            ++built;
            // Removes the tree before the next case, so the built ones do not pile up under the
            // templates.
            scene.destroy(r.root);
        }
    }
    EXPECT_GE(built, std::size(kBadLayouts) - 6) << "only unreadable documents and roots build nothing";

    LayoutResult r = forgiving.load_text(R"({"name": "L",
        "components": [{"type": "LayoutProbe", "speed": 1, "count": 4}],
        "children": [{"name": "A", "components": [{"type": "Nope"}, {"type": "LayoutMark"}]}]})",
                                         "level.json", scene.templates());
    ASSERT_NE(r.root, nullptr);
    // The unknown field "speed" and the unknown type "Nope". Each takes out only itself: the count
    // beside the field and the LayoutMark beside the type must still arrive.
    EXPECT_EQ(r.skipped.size(), 2u);
    EXPECT_EQ(r.root->get_component<LayoutProbe>()->count, 4) << "the rest of the component";
    EXPECT_NE(r.root->find("A")->get_component<LayoutMark>(), nullptr) << "the rest of the node";
}

TEST_F(LayoutLoaderTest, FailedLoadUnderLiveParentWakesNothing) {
    size_t before = scene.root()->child_count();
    // The parent is live, where a finished component would wake, so the faulty probe must not be
    // attached even for a moment that leaves a trace.
    LayoutResult r = load(R"({"name": "L", "components": [{"type": "LayoutProbe", "count": "x"}]})",
                          scene.root());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(scene.root()->child_count(), before);
    // Searches the whole scene, so this also catches a probe that was left somewhere other than
    // directly under the root.
    EXPECT_EQ(scene.find_component<LayoutProbe>(), nullptr);
}

TEST_F(LayoutLoaderTest, MissingFileIsAnError) {
    LayoutResult r = loader.load_file("/nonexistent/level-404.json", scene.templates());
    EXPECT_EQ(r.root, nullptr);
    ASSERT_EQ(r.errors.size(), 1u);
    // No node has been read yet, so the message has only the file and the reason, without a node
    // path between them.
    EXPECT_EQ(r.errors[0].to_string(), "/nonexistent/level-404.json: no such layout file");
}

// Layout files on disk, for includes.
class LayoutIncludeTest : public LayoutLoaderTest {
protected:
    // The base set-up has to run as well, since it registers the types the files use. The process
    // id and the test's name keep tests that run at the same time out of each other's files.
    void SetUp() override {
        LayoutLoaderTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("wz-layout-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Creates the directory and "parts" inside it in one call; an ofstream does not create
        // missing directories, so write() depends on this.
        std::filesystem::create_directories(dir / "parts");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Takes a name relative to the test's directory and returns the full path, which load_file()
    // needs and the messages show. The stream is a temporary that closes at the end of its
    // statement, so the file is complete before its path is handed out.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    std::filesystem::path dir;
};

// The part refers to "Label" and binds Ping without a target, so it never mentions its own root's
// name. That lets an including node rename the root and lets one tree hold several copies.
constexpr const char* kButtonPart = R"({
  "name": "Button",
  "rect": {"anchor": "bottom", "pos": [0, 10], "size": [100, 40]},
  "components": [{"type": "LayoutProbe", "buddy": "Label",
                  "on_click": [{"handler": "LayoutProbe.Ping"}]}],
  "children": [{"name": "Label"}]
})";

TEST_F(LayoutIncludeTest, IncludedTreeTakesOverridesAndKeepsItsOwnPaths) {
    write("parts/button.json", kButtonPart);
    // Includes the same part twice under different names. Keys written beside "include" override
    // those of the part's root, and "rect" is merged key by key instead of being replaced whole.
    std::string panel = write("panel.json", R"({
      "name": "Panel",
      "components": [{"type": "LayoutProbe", "buddy": "okButton/Label",
                      "on_click": [{"target": "noButton", "handler": "LayoutProbe.Ping"}]}],
      "children": [
        {"include": "parts/button.json", "name": "okButton", "rect": {"pos": [5, 6]}},
        {"include": "parts/button.json", "name": "noButton", "active": false}
      ]
    })");
    LayoutResult r = loader.load_file(panel, scene.templates());
    ASSERT_TRUE(r.ok()) << r.error_text();
    GameObject* ok = r.root->find("okButton");
    GameObject* no = r.root->find("noButton");
    ASSERT_TRUE(ok && no);
    // The position comes from the including node, while the size and the anchor below still come
    // from the part.
    EXPECT_EQ(ok->rect().anchored_position(), Vec2(5, 6));
    EXPECT_EQ(ok->rect().size_delta(), Vec2(100, 40));
    // "bottom" is the middle of the lower edge, so x is 0.5 and y is 0.
    EXPECT_EQ(ok->rect().anchor_min(), Vec2(0.5f, 0));
    // This include gives no rect, so the part's own position stays; the override for okButton must
    // not leak into the second copy.
    EXPECT_EQ(no->rect().anchored_position(), Vec2(0, 10));
    EXPECT_FALSE(no->active_self());

    // Paths inside the part are relative to the part's own root.
    EXPECT_EQ(ok->get_component<LayoutProbe>()->buddy.get(), ok->find("Label"));
    // From outside, the way into a part goes through the name given at the include, here
    // "okButton/Label" and not "Button/Label".
    EXPECT_EQ(r.root->get_component<LayoutProbe>()->buddy.get(), ok->find("Label"));
    // The binding was written once in the part, but each copy has its own, so only the probe on
    // okButton may count the call.
    ok->get_component<LayoutProbe>()->on_click.invoke();
    EXPECT_EQ(ok->get_component<LayoutProbe>()->pings, 1);
    EXPECT_EQ(no->get_component<LayoutProbe>()->pings, 0);
    r.root->get_component<LayoutProbe>()->on_click.invoke();
    // The handler runs although noButton is inactive: being switched off does not keep an object
    // from being the target of a binding.
    EXPECT_EQ(no->get_component<LayoutProbe>()->pings, 1);
}

TEST_F(LayoutIncludeTest, ErrorsInsideAPartNameThePartFile) {
    std::string part = write("parts/bad.json", R"({"name": "Button",
        "components": [{"type": "LayoutProbe", "count": true}]})");
    // The include path is relative to the file that holds it, so the part is found beside
    // panel.json whatever the working directory is.
    std::string panel = write("panel.json", R"({"name": "Panel",
        "children": [{"include": "parts/bad.json", "name": "okButton"}]})");
    LayoutResult r = loader.load_file(panel, scene.templates());
    ASSERT_EQ(r.errors.size(), 1u) << r.error_text();
    // The file is the part's, where the fault has to be mended, but the node path starts at the
    // outer root and uses the new name okButton, which is where the node stands in the finished
    // tree.
    EXPECT_EQ(r.errors[0].to_string(),
              part + ": Panel/okButton: field 'count' of LayoutProbe expects int, got bool");
}

TEST_F(LayoutIncludeTest, IncludeCycleIsAnError) {
    write("a.json", R"({"name": "A", "children": [{"include": "b.json"}]})");
    // Written as "./a.json", the file has a different spelling from the path the load began with,
    // so the check has to recognise the file and not just compare the text.
    write("b.json", R"({"name": "B", "children": [{"include": "./a.json"}]})");
    size_t live_before = ObjectDB::live_count();
    LayoutResult r = loader.load_file((dir / "a.json").string(), scene.templates());
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error_text().find("makes a cycle"), std::string::npos) << r.error_text();
    // The cycle shows only after both files have been read, and by then nothing made for either
    // may be left.
    EXPECT_EQ(ObjectDB::live_count(), live_before);
}

}  // namespace
}  // namespace wz
