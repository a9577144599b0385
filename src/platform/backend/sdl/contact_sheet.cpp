// Contact sheets with SDL_image and scaled blits.
#include "platform/backend/sdl/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/base/log.h"

namespace wz {
namespace {

// Lays pictures out row by row in a grid of equal cells and saves the result as one PNG. The sheet
// is sized from the picture count before anything is loaded, then each picture is loaded, scaled
// into its cell and freed before the next. A picture that will not load costs only its own cell.
constexpr int kGap = 8;
constexpr int kPhoneWidth = 750, kPhoneHeight = 1334;  // the shape a missing picture keeps

}  // namespace

bool write_contact_sheet(const std::vector<std::string>& pictures, const std::string& out,
                         int columns, int thumb_width) {
    if (pictures.empty() || columns <= 0 || thumb_width <= 0) return false;
    // Multiplying first matters in whole numbers, since 1334 / 750 alone would be 1. A width of
    // 150 gives 200100 / 750 = 266.
    const int thumb_height = thumb_width * kPhoneHeight / kPhoneWidth;
    // Rounds up so a part-filled row gets its space: 23 pictures in 10 columns make 32 / 10 = 3
    // rows. With fewer pictures than columns the sheet narrows to the pictures.
    const int rows = int((pictures.size() + columns - 1) / columns);
    const int cols = std::min<int>(columns, int(pictures.size()));
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, kGap + cols * (thumb_width + kGap), kGap + rows * (thumb_height + kGap), 32,
        SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) {
        Log::error(std::string("contact sheet: ") + SDL_GetError());
        return false;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 44, 52));
    for (size_t i = 0; i < pictures.size(); ++i) {
        // With the defaults, picture 12 falls in column 2 of row 1, at x = 8 + 2 * 158 = 324 and y
        // = 8 + 274 = 282.
        SDL_Rect dst{kGap + int(i % columns) * (thumb_width + kGap),
                     kGap + int(i / columns) * (thumb_height + kGap), thumb_width, thumb_height};
        SDL_Surface* picture = IMG_Load(pictures[i].c_str());
        if (!picture) {
            SDL_FillRect(sheet, &dst, SDL_MapRGB(sheet->format, 120, 120, 120));
            continue;
        }
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(picture);
        if (converted) {
            SDL_BlitScaled(converted, nullptr, sheet, &dst);
            SDL_FreeSurface(converted);
        }
    }
    bool ok = IMG_SavePNG(sheet, out.c_str()) == 0;
    if (!ok) Log::error("contact sheet: cannot write " + out + ": " + SDL_GetError());
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace wz
