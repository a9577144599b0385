// Whack-a-mole holes: joining the hole list, pulling the hamster out, and the jump on a tap.
#include "toolkit/hamster_holes.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/event_center.h"
#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "toolkit/level_links.h"
#include "ui/ui_manager.h"

namespace wz::game {

namespace {

// The hole number a hole's object name spells; a name that is not a whole number gives none
// (and the hole stays out of the list) rather than throwing out of start-up.
bool parse_hole_number(const std::string& name, int& out) {
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, out);
    return ec == std::errc() && ptr == end && !name.empty();
}

// Takes the hole into the list, once.
void join(std::vector<int>& list, FreshOnCopy<bool>& listed, GameObject& hole, int& index) {
    if (*listed) return;
    if (!parse_hole_number(hole.name(), index)) {
        Log::warning(hole.path() + ": a hole's name must be its number");
        return;
    }
    list.push_back(index);
    *listed = true;
}

void leave(std::vector<int>& list, FreshOnCopy<bool>& listed, int index) {
    if (!*listed) return;
    *listed = false;
    auto it = std::find(list.begin(), list.end(), index);
    if (it != list.end()) list.erase(it);
}

// The tap both holes share: the hamster leaves this hole for one of the others, drawn evenly.
// This hole is out of the list while the draw is made, so the hamster never stays put.
void send_hamster_on(Engine* engine, std::vector<int>& list, int index, GameObject* hamster) {
    if (UIManager* ui = UIManager::instance.get()) ui->DoVibrate(kHapticLight);
    auto it = std::find(list.begin(), list.end(), index);
    if (it == list.end()) return;  // a hole that never joined has nowhere to send it
    list.erase(it);
    if (!list.empty() && engine) {
        int next = list[size_t(engine->services().random.range(0, int(list.size())))];
        if (hamster) hamster->set_active(false);
        EventCenter::Broadcast(EventCenterType::HamsterToNext, next);
    }
    list.push_back(index);
}

}  // namespace

// --- OnButtonHold3 ---------------------------------------------------------------------------

void OnButtonHold3::start() {
    GameObject* self = game_object();
    if (LevelScript* level = level_above(self)) level74 = level_ref(level);
    hamster = self->find(kHamsterChild);
    join(rdList, listed_, *self, index);
}

void OnButtonHold3::on_destroy() {
    leave(rdList, listed_, index);
}

void OnButtonHold3::OnDragStart() {
    isDrag = true;
    GameObject* h = hamster.get();
    if (!h || Level74Shared::isOut) return;
    const Vec2 hole = rect_transform().world_position();
    if (distance(hole, h->rect().world_position()) < kHamsterOutDistance) return;
    Level74Shared::isOut = true;
    // The level owns the pulled-out look; the hole only puts it on.
    Value out = level_field(level74.get(), "outSprite");
    if (const Sprite* sprite = out.as<Sprite>())
        if (Image* image = h->get_component<Image>()) image->set_sprite(sprite->name);
}

void OnButtonHold3::OnDragEnd() {
    isDrag = false;
}

void OnButtonHold3::OnClick() {
    if (Level74Shared::isOut || isDrag) return;
    send_hamster_on(engine(), rdList, index, hamster.get());
}

// --- OnButtonHold4 ---------------------------------------------------------------------------

void OnButtonHold4::start() {
    GameObject* self = game_object();
    hamster = self->find(kHamsterChild);
    join(rdList, listed_, *self, index);
}

void OnButtonHold4::update(float dt) {
    Button::update(dt);
    set_hold(is_pressed());
}

void OnButtonHold4::on_disable() {
    Button::on_disable();
    set_hold(false);
}

void OnButtonHold4::on_destroy() {
    leave(rdList, listed_, index);
}

void OnButtonHold4::set_hold(bool held) {
    if (held == isHold) return;
    isHold = held;
    Level122Shared::isHoldNum += held ? 1 : -1;
}

void OnButtonHold4::OnClick() {
    if (Level122Shared::isHoldNum == 2 || isHold) return;
    send_hamster_on(engine(), rdList, index, hamster.get());
}

// ----------------------------------------------------------------------------------------------

void register_hamster_hole_types(TypeRegistry& r) {
    r.add<OnButtonHold3>("OnButtonHold3")
        .base<Button>()
        .field("hamster", &OnButtonHold3::hamster)
        .field("level74", &OnButtonHold3::level74)
        .field("outDistance", &OnButtonHold3::outDistance)
        .field("index", &OnButtonHold3::index)
        .field("isDrag", &OnButtonHold3::isDrag)
        .handler("OnDragStart", &OnButtonHold3::OnDragStart)
        .handler("OnDragEnd", &OnButtonHold3::OnDragEnd)
        .handler("OnClick", &OnButtonHold3::OnClick);
    r.add<OnButtonHold4>("OnButtonHold4")
        .base<Button>()
        .field("hamster", &OnButtonHold4::hamster)
        .field("index", &OnButtonHold4::index)
        .field("isHold", &OnButtonHold4::isHold)
        .handler("OnClick", &OnButtonHold4::OnClick);
}

}  // namespace wz::game
