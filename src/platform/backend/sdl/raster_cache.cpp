// Raster files: a short header (what the pixels are) and the surface's rows as they lie in
// memory, read straight into a new surface. Not compressed: inflating a screen-sized picture
// costs about as much as rasterising it did.
#include "platform/backend/sdl/raster_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/base/log.h"
#include "platform/services/resources.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "sprite-rasters";
// Bumped whenever what a raster holds for the same SVG text and size changes (the header, the
// rasterising code, its banding).
constexpr uint32_t kFormatVersion = 1;
constexpr char kMagic[8] = {'W', 'Z', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr int kBytesPerPixel = 4;
constexpr int kMaxSide = 1 << 14;

struct Header {
    char magic[8];
    uint32_t width, height, format;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// FNV-1a over the SVG text, seeded with what else decides the pixels: the same text rasterised
// by another SDL_image, or by the banding of another format version, is another raster.
uint64_t fingerprint(std::string_view svg, int width, int height, SvgFit fit) {
    constexpr uint64_t kPrime = 0x100000001b3ull;
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * kPrime;
    };
    const SDL_version* image = IMG_Linked_Version();
    const uint32_t rasteriser[] = {kFormatVersion, image->major, image->minor, image->patch,
                                   uint32_t(width), uint32_t(height), uint32_t(fit)};
    mix(rasteriser, sizeof rasteriser);
    mix(svg.data(), svg.size());
    return h;
}

std::string env(const char* name, bool& set) {
    const char* value = std::getenv(name);
    set = value != nullptr;
    return value ? value : "";
}

}  // namespace

std::string RasterCache::default_dir() {
    bool set = false;
    std::string chosen = env("WIZZLE_RASTER_DIR", set);
    if (set) return chosen;
    if (std::string installed = installed_data_dir(); !installed.empty())
        return (fs::path(installed) / kFolder).string();
    std::string program = program_dir();
    return program.empty() ? std::string() : (fs::path(program) / kFolder).string();
}

std::string RasterCache::record_dir() {
    bool set = false;
    return env("WIZZLE_RECORD_RASTERS", set);
}

RasterCache::RasterCache(std::string read_dir, std::string record_dir)
    : read_dir_(record_dir.empty() ? std::move(read_dir) : std::string()),
      record_dir_(std::move(record_dir)) {}

std::string RasterCache::file_name(std::string_view svg, int width, int height, SvgFit fit) {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raster",
                  static_cast<unsigned long long>(fingerprint(svg, width, height, fit)), width, height);
    return name;
}

SDL_Surface* RasterCache::load(std::string_view svg, int width, int height, SvgFit fit) const {
    if (read_dir_.empty() || width <= 0 || height <= 0) return nullptr;
    const std::string path = (fs::path(read_dir_) / file_name(svg, width, height, fit)).string();
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    Header header{};
    if (std::fread(&header, sizeof header, 1, file.get()) != 1 ||
        std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width != uint32_t(width) ||
        header.height != uint32_t(height) || SDL_BYTESPERPIXEL(header.format) != kBytesPerPixel)
        return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, Uint32(header.format));
    if (!surface) return nullptr;
    const size_t row = size_t(width) * kBytesPerPixel;
    bool whole = true;
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    if (size_t(surface->pitch) == row) {
        whole = std::fread(pixels, row * size_t(height), 1, file.get()) == 1;
    } else {
        for (int y = 0; whole && y < height; ++y)
            whole = std::fread(pixels + size_t(y) * size_t(surface->pitch), row, 1, file.get()) == 1;
    }
    if (!whole) {
        // A truncated file is another build's half-written one: rasterise instead.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

void RasterCache::record(std::string_view svg, SvgFit fit, const SDL_Surface& surface) const {
    if (record_dir_.empty() || surface.w <= 0 || surface.h <= 0 || surface.w > kMaxSide ||
        surface.h > kMaxSide || surface.format->BytesPerPixel != kBytesPerPixel)
        return;
    std::error_code ec;
    fs::create_directories(record_dir_, ec);
    const fs::path path = fs::path(record_dir_) / file_name(svg, surface.w, surface.h, fit);
    // Written aside and renamed into place, so a reader never sees half a raster.
    const fs::path part = path.string() + ".part";
    bool ok = false;
    {
        File file(std::fopen(part.c_str(), "wb"));
        if (file) {
            Header header{};
            std::memcpy(header.magic, kMagic, sizeof kMagic);
            header.width = uint32_t(surface.w);
            header.height = uint32_t(surface.h);
            header.format = surface.format->format;
            ok = std::fwrite(&header, sizeof header, 1, file.get()) == 1;
            const auto* pixels = static_cast<const unsigned char*>(surface.pixels);
            const size_t row = size_t(surface.w) * kBytesPerPixel;
            for (int y = 0; ok && y < surface.h; ++y)
                ok = std::fwrite(pixels + size_t(y) * size_t(surface.pitch), row, 1, file.get()) == 1;
            ok = std::fflush(file.get()) == 0 && ok;
        }
    }
    std::string why = ok ? std::string() : std::strerror(errno);
    if (ok) {
        fs::rename(part, path, ec);
        if (ec) why = ec.message();
    }
    if (!why.empty()) {
        fs::remove(part, ec);
        Log::warning("sprites: cannot keep a raster in " + record_dir_ + ": " + why);
    }
}

}  // namespace wz
