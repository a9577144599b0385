// Level 160: a race the red car cannot win fairly. The green and blue cars stop only while both
// are held down, so the answer is two fingers on them and a third on the start flag.
#include "levels/151-160/hands_on_level.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace wz::game {

// Runs a race that begins with the start button and is stepped by update. The trigger handlers
// only flip flags; update reads them each frame, moves the cars and then tests the finish. Cars
// are driven in world units, while the finish is tested on the anchored x, so the two must not be
// mixed. on_enable records the starting places, which a lost race puts back.
class Level160 : public ComponentOf<Level160, HandsOnLevel> {
public:
    // Scene units per second.
    static constexpr float kRedSpeed = 150.f;
    static constexpr float kGreenSpeed = 200.f;
    static constexpr float kBlueSpeed = 300.f;
    static constexpr float kFinishX = 200.f;  // anchored; strictly past it a car has finished

    Ref<GameObject> rCar;
    Ref<GameObject> gCar;
    Ref<GameObject> bCar;
    Ref<Button> startBtn;
    bool _isStart = false;
    Vec3 _initRPos, _initGPos, _initBPos;
    // Cleared while the green car is held. Both this and _isBMove must be false before either
    // rival stops.
    bool _isGMove = true;
    bool _isBMove = true;

    void start() override {
        HandsOnLevel::start();
        if (Button* b = startBtn.get()) {
            // Earlier listeners are dropped first, so a click on the button starts the race
            // through the one added here.
            b->on_click.remove_all_listeners();
            b->on_click.add_listener([this] { onStartBtnClk(); }, this);
        }
    }

    void onStartBtnClk() { _isStart = true; }
    void onGTrigger() { _isGMove = false; }
    void onGTriggerExit() { _isGMove = true; }
    void onBTrigger() { _isBMove = false; }
    void onBTriggerExit() { _isBMove = true; }

    void update(float dt) override {
        if (isPassed || !_isStart) return;
        Drive(rCar, kRedSpeed * dt);
        // One free rival keeps both moving: with green held and blue not, the flags are false and
        // true, so both still drive. At dt 0.02 red gains 3 units, green 4 and blue 6.
        if (_isGMove || _isBMove) {
            Drive(gCar, kGreenSpeed * dt);
            Drive(bCar, kBlueSpeed * dt);
        }
        // Rivals are tested before red, and a loss sends red home too. If red crosses in the same
        // frame as a rival, the race is therefore lost, as long as red's home is short of the
        // line. The hold flags are not reset, so fingers still down keep the rivals stopped in the
        // next race.
        if (Finished(bCar) || Finished(gCar)) {
            _isStart = false;
            Wrong();
            Place(rCar, _initRPos);
            Place(gCar, _initGPos);
            Place(bCar, _initBPos);
        }
        if (Finished(rCar)) Correct();
    }

protected:
    void on_enable() override {
        HandsOnLevel::on_enable();
        _initRPos = WorldOf(rCar);
        _initGPos = WorldOf(gCar);
        _initBPos = WorldOf(bCar);
    }

private:
    // A missing car yields the zero vector, which is harmless because Place skips missing cars
    // too.
    static Vec3 WorldOf(const Ref<GameObject>& g) {
        return g ? Vec3{g->rect().world_position(), 0} : Vec3{};
    }
    static void Place(const Ref<GameObject>& g, Vec3 at) {
        if (GameObject* o = g.get()) o->rect().set_world_position({at.x, at.y});
    }
    static void Drive(const Ref<GameObject>& g, float dx) {
        if (GameObject* o = g.get()) {
            const Vec2 p = o->rect().world_position();
            o->rect().set_world_position({p.x + dx, p.y});
        }
    }
    // A missing car never finishes, and an x of exactly 200 does not count yet.
    static bool Finished(const Ref<GameObject>& g) {
        return g && g->rect().anchored_position().x > kFinishX;
    }
};

void register_Level160(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level160>("Level160")
        .base<HandsOnLevel>()
        .field("rCar", &Level160::rCar)
        .field("gCar", &Level160::gCar)
        .field("bCar", &Level160::bCar)
        .field("startBtn", &Level160::startBtn)
        .field("_isStart", &Level160::_isStart)
        .field("_initRPos", &Level160::_initRPos)
        .field("_initGPos", &Level160::_initGPos)
        .field("_initBPos", &Level160::_initBPos)
        .field("_isGMove", &Level160::_isGMove)
        .field("_isBMove", &Level160::_isBMove)
        .handler("onStartBtnClk", &Level160::onStartBtnClk)
        .handler("onGTrigger", &Level160::onGTrigger)
        .handler("onGTriggerExit", &Level160::onGTriggerExit)
        .handler("onBTrigger", &Level160::onBTrigger)
        .handler("onBTriggerExit", &Level160::onBTriggerExit);
}

}  // namespace wz::game
