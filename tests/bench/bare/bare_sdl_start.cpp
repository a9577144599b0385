// The yardstick for start-up time: a bare SDL2 program that opens a window, loads one font,
// draws one line and presents one frame, then writes it out as the game's --screenshot does.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

// Runs straight from initialisation to cleanup with no event loop, so the process ends as soon as
// its one frame is on disk. The optional arguments replace the font path and then the PNG path. A
// failure to initialise, to get a renderer or to open the font prints the SDL error and returns 1.
int main(int argc, char** argv) {
    const char* font_path = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    const char* png_path = argc > 2 ? argv[2] : "/tmp/bare-sdl-start.png";
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          750, 1334, 0);
    // A null window skips this call and leaves the renderer null, so the check below covers a
    // failed window too.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    TTF_Font* font = TTF_OpenFont(font_path, 48);
    if (!renderer || !font) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 255, 246, 229, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Wizzle", SDL_Color{29, 53, 87, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
    // Taking the size from the rendered surface copies the text at its own scale, without
    // stretching.
    SDL_Rect dst{100, 100, line->w, line->h};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);

    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    IMG_SavePNG(shot, png_path);

    // The texture goes before its renderer, and the renderer before its window, because destroying
    // a renderer also frees the textures made with it.
    SDL_FreeSurface(shot);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
