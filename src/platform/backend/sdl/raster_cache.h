// SVG rasters made ahead of time: the build draws the first screens once and keeps every SVG
// raster they needed, so a start decodes nothing and reads those pixels back instead.
#pragma once

#include <string>
#include <string_view>

struct SDL_Surface;

namespace wz {

// How an SVG meets a raster whose proportions are not quite its own.
enum class SvgFit {
    Meet,     // scaled evenly to fit, as SDL_image does: a row or column may stay partly empty
    Stretch,  // its view box stretched over every pixel, as a blit stretches a raster
};

// A folder of rasters, each named after the SVG text it was made from, its pixel size and the
// rasteriser that made it. A picture whose text or wanted size is not there is simply not found,
// so an edited picture, another screen size or another SDL_image falls back to rasterising and
// no raster can go stale.
class RasterCache {
  public:
    // The folder the game reads: $WIZZLE_RASTER_DIR when set (an empty one turns the cache
    // off), else sprite-rasters/ in the installed game's data folder, else beside the program
    // (the build tree).
    static std::string default_dir();
    // When $WIZZLE_RECORD_RASTERS names a folder, every SVG raster the game makes is written
    // there and none is read: how the build fills the cache.
    static std::string record_dir();

    RasterCache(std::string read_dir, std::string record_dir);

    // The raster of `svg` at width x height, or null when none was kept (or it does not read
    // back whole).
    SDL_Surface* load(std::string_view svg, int width, int height, SvgFit fit) const;
    // Keeps `surface`, the raster of `svg`, when recording. Failures are logged and harmless.
    void record(std::string_view svg, SvgFit fit, const SDL_Surface& surface) const;

    // The file name a raster is kept under.
    static std::string file_name(std::string_view svg, int width, int height, SvgFit fit);

  private:
    std::string read_dir_;
    std::string record_dir_;
};

}  // namespace wz
