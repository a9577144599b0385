// The fill's per-channel formula is SDL's own: dst = dst * (255 - a) / 255 + src * a / 255,
// both divisions truncating, for the colour channels and the alpha alike.
#include "platform/backend/sdl/blend_fill.h"

#include <array>
#include <cstdint>

namespace wz {
namespace {

constexpr unsigned mul(unsigned a, unsigned b) {
    return a * b / 255;
}

}  // namespace

void blend_fill_argb8888(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color) {
    const unsigned a = color.a, keep = 255 - a;
    // What each channel value becomes, per channel: the whole fill is then four look-ups a pixel.
    std::array<std::array<uint32_t, 256>, 4> to{};
    const unsigned added[4] = {mul(color.b, a), mul(color.g, a), mul(color.r, a), a};
    for (int channel = 0; channel < 4; ++channel)
        for (unsigned v = 0; v < 256; ++v)
            to[channel][v] = (mul(keep, v) + added[channel]) << (8 * channel);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) +
                                                size_t(y) * size_t(surface.pitch)) +
                    rect.x;
        for (int x = 0; x < rect.w; ++x) {
            const uint32_t p = row[x];
            row[x] = to[0][p & 0xff] | to[1][(p >> 8) & 0xff] | to[2][(p >> 16) & 0xff] |
                     to[3][p >> 24];
        }
    }
}

}  // namespace wz
