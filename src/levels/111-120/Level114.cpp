// Level 114: what comes after 1, 1, 2, 3, 5, 8? Each number is the sum of the two before it:
// 13, made of the tiles 1 and 3 dragged into the answer row.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"

namespace wz::game {

// Lets number tiles be dragged into the slots of an answer row and judges the row when OkBtn is
// clicked. start records where each tile belongs; OnDragStart notes how far from the row a tile
// was picked up, and OnDragEnd weighs that against the drop distance to seat the tile, free a slot
// or send it home. numIndex carries the count from the drops to CheckCorrect, so each drag end
// relies on its drag start having run first.
class Level114 : public ComponentOf<Level114, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kReturnDelay = 0.5f;
    // Vertical distances from the answer row.
    static constexpr float kInRow = 50;
    static constexpr float kSeated = 10;
    static constexpr float kSameRow = 0.1f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> inputArea;
    std::vector<Ref<GameObject>> number;  // the answer's tiles first
    std::vector<Ref<GameObject>> pos;     // the row's slots, left to right
    Ref<Button> OkBtn;
    // Parallel to number: entry i is the home of tile i. A missing tile still gets a zero entry in
    // start, which keeps the indexes aligned.
    std::vector<Vec2> orignalPos;
    float dragStartDistance = 0;
    int numIndex = 0;  // the next free slot, kept within 0 … the number of slots

    void start() override {
        if (!StartContract()) return;
        orignalPos.clear();
        for (const Ref<GameObject>& tile : number)
            orignalPos.push_back(tile.get() ? tile->rect().world_position() : Vec2{});
        if (Button* ok = OkBtn.get()) {
            // Earlier listeners go first, so one click runs a single check.
            ok->on_click.remove_all_listeners();
            ok->on_click.add_listener([this] { CheckCorrect(); }, this);
        }
    }

    void OnDragStart(GameObject* drag) { dragStartDistance = RowDistance(drag); }

    void OnDragEnd(GameObject* drag) {
        if (!drag) return;
        const float e = RowDistance(drag);
        // For example, a tile picked up at distance 0 and dropped 120 away takes numIndex from 2
        // to 1, then goes home through the code below.
        if (e >= kInRow && dragStartDistance <= kSeated) {  // taken out of the row
            FreeSlot();
            Log::info("numindex ------------" + std::to_string(numIndex));
        }
        // A full row takes no more tiles: the drop goes back like any other.
        if (e <= kInRow && dragStartDistance > kInRow && numIndex < int(pos.size())) {
            // The index is read before it grows: the first tile lands on pos[0], the next on
            // pos[1]. The bound tested above keeps it inside pos.
            if (GameObject* slot = pos[size_t(numIndex)].get())
                drag->rect().set_world_position(slot->rect().world_position());
            ++numIndex;
            Log::info("numindex +++++++++++" + std::to_string(numIndex));
            return;
        }
        Log::info(std::to_string(dragStartDistance));
        const int i = TileIndex(drag);
        if (i >= 0) {
            drag->rect().set_world_position(orignalPos[size_t(i)]);
            if (dragStartDistance > 0 && dragStartDistance < kInRow) FreeSlot();
        }
        Log::info(std::to_string(numIndex));
    }

    void CheckCorrect() {
        // The count must be exactly 2, so a third seated tile fails even with both answer tiles in
        // place. The size tests must stay ahead of InFirstRow, which indexes pos[0] unchecked.
        if (numIndex == 2 && number.size() >= 2 && !pos.empty() && InFirstRow(number[0]) &&
            InFirstRow(number[1]))
            Correct();
        else
            Wrong();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }

    void Wrong() {
        if (isPassed) return;
        numIndex = 0;
        if (GameObject* w = wrong.get()) {
            w->set_as_last_sibling();
            w->set_active(true);
            GameManager::DelayHide(w, kWrongMarkSeconds);
        }
        // Only the positions wait for the delay; the count was already reset above.
        After(kReturnDelay, [this] { ReturnTiles(); });
    }

private:
    // Measures height only, so sideways distance does not matter. A missing tile or row reads as
    // 0.
    float RowDistance(GameObject* tile) const {
        const GameObject* row = inputArea.get();
        if (!tile || !row) return 0;
        return std::abs(tile->rect().world_position().y - row->rect().world_position().y);
    }
    // Matches by pointer. Stopping at the shorter list makes the result a valid index into
    // orignalPos too; -1 means the object is not a listed tile.
    int TileIndex(const GameObject* tile) const {
        for (size_t i = 0; i < number.size() && i < orignalPos.size(); ++i)
            if (number[i].get() == tile) return int(i);
        return -1;
    }
    bool InFirstRow(const Ref<GameObject>& tile) const {
        const GameObject* t = tile.get();
        const GameObject* slot = pos[0].get();
        return t && slot &&
               std::abs(t->rect().world_position().y - slot->rect().world_position().y) <= kSameRow;
    }
    // The floor at 0 matters because OnDragEnd uses numIndex to index pos.
    void FreeSlot() { numIndex = std::max(0, numIndex - 1); }
    void ReturnTiles() {
        for (size_t i = 0; i < number.size() && i < orignalPos.size(); ++i)
            if (GameObject* t = number[i].get()) t->rect().set_world_position(orignalPos[i]);
    }
};

// orignalPos is not registered; start rebuilds it from the tiles.
void register_Level114(TypeRegistry& r) {
    r.add<Level114>("Level114")
        .base<LevelScript>()
        .field("correct", &Level114::correct)
        .field("wrong", &Level114::wrong)
        .field("inputArea", &Level114::inputArea)
        .field("number", &Level114::number)
        .field("pos", &Level114::pos)
        .field("OkBtn", &Level114::OkBtn)
        .field("dragStartDistance", &Level114::dragStartDistance)
        .field("numIndex", &Level114::numIndex)
        .handler("OnDragStart", &Level114::OnDragStart)
        .handler("OnDragEnd", &Level114::OnDragEnd)
        .handler("CheckCorrect", &Level114::CheckCorrect)
        .handler("Correct", &Level114::Correct)
        .handler("Wrong", &Level114::Wrong);
}

}  // namespace wz::game
