// The level-layout fuzz entry: a level's layout bound to every type the game registers, so it
// links the whole game where the engine's readers need only the engine.
#include <string>

#include "core/register_game_types.h"
#include "fuzz_targets.h"
#include "platform/layout/layout_loader.h"
#include "platform/render/sprite_catalog.h"
#include "platform/services/resources.h"

namespace wz::fuzz {
namespace {

// A level's layout against every type the game registers and the real sprite table; its
// includes resolve among the game's own layouts.
void level_layout(std::span<const uint8_t> input) {
    LogScope log;
    game::register_game_types();
    static SpriteCatalog sprites(root_path_resolver(WIZZLE_SOURCE_DIR));
    static const LayoutLoader loader(
        [](std::string_view name) { return sprites.find(std::string(name)) != nullptr; });
    load_layout(text_of(input), std::string(WIZZLE_SOURCE_DIR) + "/content/levels/Level-fuzz.json",
                loader);
}

}  // namespace

const Target kLevelTarget = {"level_layout", level_layout};

}  // namespace wz::fuzz
