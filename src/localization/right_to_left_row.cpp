// RightToLeftRow: mirrors a row's layout for a right-to-left language.
#include "localization/right_to_left_row.h"

#include "localization/language_manager.h"
#include "localization/lg_transfer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

// An alignment packs as vertical * 3 + horizontal, with horizontal 0 to 2. So 2 - h swaps the
// sides and keeps the centre: v 1, h 0 is 3 and becomes 5.
TextAlign swap_sides(TextAlign a) {
    const int h = horizontal_part(a), v = vertical_part(a);
    return TextAlign(v * 3 + (2 - h));
}

void swap_fills(GameObject& g) {
    for (Image* image : g.get_components<Image>()) {
        if (image->fill_method == FillMethod::Horizontal)
            image->fill_origin =
                image->fill_origin == kFillOriginLeft ? kFillOriginRight : kFillOriginLeft;
    }
    // Goes down the whole subtree, since a filled image may sit at any depth below the row's
    // child.
    for (size_t i = 0; i < g.child_count(); ++i) swap_fills(*g.child(i));
}

}  // namespace

void RightToLeftRow::update(float) {
    const bool rtl = LanguageManager::language == TextLanguage::Arabic;
    GameObject& row = *game_object();
    // No language change since the last frame: in Arabic, only children put back at their laid-out
    // x are mirrored again. One laid out at 120 sits at -120; if something writes 120, it is
    // flipped back. Any other x is left alone, as is a child absent from the map.
    if (rtl == mirrored_) {
        if (!mirrored_) return;
        for (size_t i = 0; i < row.child_count(); ++i) {
            RectTransform& rect = row.child(i)->rect();
            auto it = laid_out_x_.find(row.child(i));
            const Vec2 pos = rect.anchored_position();
            if (it != laid_out_x_.end() && it->second != 0 && pos.x == it->second)
                rect.set_anchored_position({-pos.x, pos.y});
        }
        return;
    }
    mirrored_ = rtl;
    laid_out_x_.clear();
    for (size_t i = 0; i < row.child_count(); ++i) {
        GameObject& child = *row.child(i);
        RectTransform& rect = child.rect();
        Vec2 pos = rect.anchored_position();
        // Recorded before the flip below, because the check on later frames compares against the
        // unmirrored x.
        if (rtl) laid_out_x_[&child] = pos.x;
        // Negating undoes itself, as do the alignment and fill swaps, so this same pass restores
        // the row when the language leaves Arabic.
        rect.set_anchored_position({-pos.x, pos.y});
        // A label the language components localize is turned to the mirror in Arabic, which
        // already carries its alignment to the other side.
        if (Text* label = child.get_component<Text>(); label && !child.get_component<LgTransfer>())
            label->alignment = swap_sides(label->alignment);
        swap_fills(child);
    }
}

void register_right_to_left_row_type(TypeRegistry& r) {
    r.add<RightToLeftRow>("RightToLeftRow");
}

}  // namespace wz::game
