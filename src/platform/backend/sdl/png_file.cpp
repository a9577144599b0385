// libpng, row by row, from a read-back ARGB8888 screen.
#include "platform/backend/sdl/png_file.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace wz {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

constexpr int kRgb = 3;

}  // namespace

bool write_screen_png(const SDL_Surface& surface, const std::string& path, std::string& error) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        error = "not a read-back screen (ARGB8888)";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // Declared before setjmp so that a libpng error, which longjmps here, leaves nothing to
    // unwind but what is cleaned up below.
    std::vector<png_byte> row(size_t(surface.w) * kRgb);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng could not write it";
        return false;
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, png_uint_32(surface.w), png_uint_32(surface.h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const auto* pixels = static_cast<const unsigned char*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        const auto* argb = reinterpret_cast<const Uint32*>(pixels + size_t(y) * size_t(surface.pitch));
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 p = argb[x];
            row[size_t(x) * kRgb + 0] = png_byte(p >> 16);
            row[size_t(x) * kRgb + 1] = png_byte(p >> 8);
            row[size_t(x) * kRgb + 2] = png_byte(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(file.get()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace wz
