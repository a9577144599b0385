// Level 46: a level-1 sword cannot beat the boss. Drop both upgrade gems on the sword, then
// attack with the maxed-out sword.
#include "core/level_script.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level46 : public ComponentOf<Level46, LevelScript> {
public:
    static constexpr float kPassDelay = 1.2f;

    Ref<Image> boss;
    // The sword at level 1, 2 and max; they sit in one place and one shows at a time.
    Ref<GameObject> skill_Lv1;
    Ref<GameObject> skill_Lv2;
    Ref<GameObject> skill_LvMax;
    Ref<GameObject> correct;
    Sprite boss_Cry;
    Vec2 originSkillPos;
    bool isDragging = false;
    bool isFinalSkill = false;
    int updateNum = 0;
    float distance = 80;

    void start() override { StartContract(); }

    void OnDragStart(GameObject* draggedSkill) {
        if (draggedSkill) originSkillPos = draggedSkill->rect().world_position();
    }
    void OnDrag() { isDragging = true; }

    void OnDragEnd(GameObject* draggedSkill) {
        isDragging = false;
        GameObject* lv1 = skill_Lv1.get();
        if (!draggedSkill || !lv1) return;
        if (wz::distance(draggedSkill->rect().world_position(), lv1->rect().world_position()) >
            distance) {
            draggedSkill->rect().set_world_position(originSkillPos);
            return;
        }
        if (isFinalSkill) return;
        const int n = updateNum++;
        if (n == 0) {
            draggedSkill->set_active(false);
            lv1->set_active(false);
            Show(skill_Lv2.get());
        } else if (n == 1) {
            isFinalSkill = true;
            updateNum = 0;
            draggedSkill->set_active(false);
            if (GameObject* lv2 = skill_Lv2.get()) lv2->set_active(false);
            Show(skill_LvMax.get());
        }
    }

    // The attack with the maxed-out sword.
    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (Image* b = boss.get()) b->sprite = boss_Cry;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    // An attack with a weaker sword; once the sword is maxed out, or while a gem is on the
    // move, nothing is judged.
    void Wrong(GameObject* wrong) {
        if (isFinalSkill || isDragging || isPassed) return;
        ShowWrong(wrong);
    }

private:
    static void Show(GameObject* g) {
        if (g) g->set_active(true);
    }
};

void register_Level46(TypeRegistry& r) {
    r.add<Level46>("Level46")
        .base<LevelScript>()
        .field("boss", &Level46::boss)
        .field("skill_Lv1", &Level46::skill_Lv1)
        .field("skill_Lv2", &Level46::skill_Lv2)
        .field("skill_LvMax", &Level46::skill_LvMax)
        .field("correct", &Level46::correct)
        .field("boss_Cry", &Level46::boss_Cry)
        .field("originSkillPos", &Level46::originSkillPos)
        .field("isDragging", &Level46::isDragging)
        .field("isFinalSkill", &Level46::isFinalSkill)
        .field("updateNum", &Level46::updateNum)
        .field("distance", &Level46::distance)
        .handler("OnDragStart", &Level46::OnDragStart)
        .handler("OnDrag", &Level46::OnDrag)
        .handler("OnDragEnd", &Level46::OnDragEnd)
        .handler("Correct", &Level46::Correct)
        .handler("Wrong", &Level46::Wrong);
}

}  // namespace wz::game
