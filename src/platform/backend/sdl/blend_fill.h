// A translucent rectangle filled straight into an ARGB8888 surface, with the very arithmetic of
// SDL's software renderer, so a screen drawn either way has the same pixels.
#pragma once

#include <SDL.h>

namespace wz {

// Blends `color` over `rect` (already inside the surface and its clip) as SDL_RenderFillRect
// with SDL_BLENDMODE_BLEND does on a software renderer: a screen-sized dimming fill there costs
// a division per channel of every pixel, here a table look-up.
void blend_fill_argb8888(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color);

}  // namespace wz
