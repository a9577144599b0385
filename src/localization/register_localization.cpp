// The localizing label components, registered together.
#include "localization/register_localization.h"

#include "localization/ar_reverse.h"
#include "localization/ar_text_fixed.h"
#include "localization/font_size.h"
#include "localization/keep_upright.h"
#include "localization/lg_transfer.h"
#include "localization/right_to_left_row.h"
#include "localization/set_ar_text_size.h"
#include "localization/tf_transfer.h"

namespace wz::game {

// Each call adds its types to the one registry passed in. LanguageManager is not among them; it
// has a register function of its own.
void register_localization_types(TypeRegistry& r) {
    register_lg_transfer_type(r);
    register_font_size_types(r);
    register_tf_transfer_type(r);
    register_ar_reverse_type(r);
    register_ar_text_fixed_type(r);
    register_set_ar_text_size_type(r);
    register_keep_upright_type(r);
    register_right_to_left_row_type(r);
}

// Covers ArReverse's static instance alone; the language, string table and prepared data are
// cleared by LanguageManager::ResetClassState.
void reset_localization_class_state() {
    ArReverse::ResetClassState();
}

}  // namespace wz::game
