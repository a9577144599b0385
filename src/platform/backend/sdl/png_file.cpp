// A PNG written by hand around zlib: the screen cut into strips of rows, each filtered and
// compressed on a thread of its own, the strips joined into the one zlib stream the format
// wants. Deflate was most of a screenshot's time, and a strip compresses as well as the whole
// within a few per cent, since each starts from the tail of the strip above as its dictionary.
#include "platform/backend/sdl/png_file.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace wz {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

constexpr int kRgb = 3;
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kMaxStrips = 4;
// Fewer rows than this a strip are not worth a thread.
constexpr int kMinStripRows = 64;
constexpr size_t kDeflateWindow = size_t(1) << 15;
constexpr unsigned char kSubFilter = 1;
// A zlib header for deflate with a 32 KiB window at the fastest level.
constexpr unsigned char kZlibHeader[2] = {0x78, 0x01};

void put_u32(std::vector<unsigned char>& out, uint32_t v) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    out.insert(out.end(), bytes, bytes + 4);
}

// One chunk: length, type, data and the CRC of type and data.
void put_chunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data,
               size_t size) {
    put_u32(out, uint32_t(size));
    const size_t type_at = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    // The CRC runs over the type and the data as they now lie in `out`.
    put_u32(out, uint32_t(crc32_z(0, &out[type_at], 4 + size)));
}

// The rows of one strip, each behind its filter byte: every byte less the one a pixel before.
void filter_rows(const SDL_Surface& surface, int first, int end, unsigned char* out) {
    const size_t row_bytes = size_t(surface.w) * kRgb + 1;
    for (int y = first; y < end; ++y) {
        const auto* argb = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(surface.pixels) +
                                                           size_t(y) * size_t(surface.pitch));
        unsigned char* row = out + size_t(y - first) * row_bytes;
        row[0] = kSubFilter;
        Uint32 left = 0;
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 p = argb[x];
            row[1 + x * kRgb + 0] = static_cast<unsigned char>((p >> 16) - (left >> 16));
            row[1 + x * kRgb + 1] = static_cast<unsigned char>((p >> 8) - (left >> 8));
            row[1 + x * kRgb + 2] = static_cast<unsigned char>(p - left);
            left = p;
        }
    }
}

struct Strip {
    int first = 0, end = 0;  // rows
    size_t offset = 0, size = 0;  // of its filtered bytes
    // Written by deflate before it is read, so never cleared first: a screen's worth of
    // clearing is a screen's worth of fresh pages touched for nothing.
    std::unique_ptr<unsigned char[]> deflated;
    size_t deflated_size = 0;
    uLong adler = 1;
    bool ok = false;
};

// Raw deflate of one strip; all but the last end on a byte boundary without closing the
// stream, so the pieces join into one.
void deflate_strip(const unsigned char* filtered, Strip& strip, bool last) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    if (strip.offset > 0) {
        const size_t dictionary = std::min(strip.offset, kDeflateWindow);
        deflateSetDictionary(&z, &filtered[strip.offset - dictionary], uInt(dictionary));
    }
    // Room for the worst case and the flush's empty block.
    const size_t room = deflateBound(&z, uLong(strip.size)) + 16;
    strip.deflated = std::make_unique_for_overwrite<unsigned char[]>(room);
    z.next_in = const_cast<Bytef*>(&filtered[strip.offset]);
    z.avail_in = uInt(strip.size);
    z.next_out = strip.deflated.get();
    z.avail_out = uInt(room);
    const int done = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.ok = last ? done == Z_STREAM_END : done == Z_OK && z.avail_in == 0;
    strip.deflated_size = z.total_out;
    deflateEnd(&z);
    strip.adler = adler32_z(1, &filtered[strip.offset], strip.size);
}

}  // namespace

bool write_screen_png(const SDL_Surface& surface, const std::string& path, std::string& error) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        error = "not a read-back screen (ARGB8888)";
        return false;
    }
    if (surface.w <= 0 || surface.h <= 0) {
        error = "an empty screen";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    const size_t row_bytes = size_t(surface.w) * kRgb + 1;
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int count = std::clamp(surface.h / kMinStripRows, 1, std::min(cores, kMaxStrips));
    std::vector<Strip> strips(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Strip& s = strips[size_t(i)];
        s.first = surface.h * i / count;
        s.end = surface.h * (i + 1) / count;
        s.offset = size_t(s.first) * row_bytes;
        s.size = size_t(s.end - s.first) * row_bytes;
    }
    // Every byte is filtered into before it is read.
    auto filtered = std::make_unique_for_overwrite<unsigned char[]>(size_t(surface.h) * row_bytes);
    // Every strip is filtered before any is compressed: each reads the tail of the one above.
    std::latch filtered_all(count);
    auto work = [&](int i) {
        Strip& s = strips[size_t(i)];
        filter_rows(surface, s.first, s.end, &filtered[s.offset]);
        filtered_all.arrive_and_wait();
        deflate_strip(filtered.get(), s, i == count - 1);
    };
    {
        std::vector<std::jthread> helpers;
        for (int i = 1; i < count; ++i) helpers.emplace_back(work, i);
        work(0);
    }

    std::vector<unsigned char> png(kSignature, kSignature + sizeof kSignature);
    std::array<unsigned char, 13> header{};
    const uint32_t size[2] = {uint32_t(surface.w), uint32_t(surface.h)};
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 4; ++b) header[size_t(i * 4 + b)] = static_cast<unsigned char>(size[i] >> (24 - 8 * b));
    header[8] = 8;   // bits per channel
    header[9] = 2;   // RGB
    put_chunk(png, "IHDR", header.data(), header.size());
    std::vector<unsigned char> stream(kZlibHeader, kZlibHeader + sizeof kZlibHeader);
    uLong adler = 1;
    for (const Strip& s : strips) {
        if (!s.ok) {
            error = "zlib could not compress it";
            return false;
        }
        stream.insert(stream.end(), s.deflated.get(), s.deflated.get() + s.deflated_size);
        adler = adler32_combine(adler, s.adler, z_off_t(s.size));
    }
    put_u32(stream, uint32_t(adler));
    put_chunk(png, "IDAT", stream.data(), stream.size());
    put_chunk(png, "IEND", nullptr, 0);
    if (std::fwrite(png.data(), 1, png.size(), file.get()) != png.size() ||
        std::fflush(file.get()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace wz
