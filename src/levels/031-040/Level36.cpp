// Level 36: the jigsaw's missing corner piece is hiding under the cup; slide it into its corner.
#include "core/level_script.h"

namespace wz::game {

class Level36 : public ComponentOf<Level36, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The corner, as the piece's anchored position: left of this and above that (both strict).
    static constexpr float kCornerMaxX = -350.f;
    static constexpr float kCornerMinY = -442.f;

    Ref<GameObject> correct;
    Ref<GameObject> trapezoid;
    Vec2 originalPos;

    void start() override { StartContract(); }

    void OnDragEnd() {
        GameObject* piece = trapezoid.get();
        if (!piece) return;
        const Vec2 at = piece->rect().anchored_position();
        if (at.x < kCornerMaxX && at.y > kCornerMinY) Correct();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
};

void register_Level36(TypeRegistry& r) {
    r.add<Level36>("Level36")
        .base<LevelScript>()
        .field("correct", &Level36::correct)
        .field("trapezoid", &Level36::trapezoid)
        .field("originalPos", &Level36::originalPos)
        .handler("OnDragEnd", &Level36::OnDragEnd)
        .handler("Correct", &Level36::Correct);
}

}  // namespace wz::game
