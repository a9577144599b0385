#include "platform/render/text_layout_key.h"

#include <cstdint>

namespace wz {

std::string text_layout_key(const TextDraw& t) {
    std::string k;
    k.reserve(t.font.size() + t.language.size() + t.text.size() + 64);
    auto put = [&k](const auto& value) {
        k.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // Each string is prefixed with its length, so no two different sets of strings run together
    // into the same bytes.
    auto put_string = [&](const std::string& text) {
        put(uint32_t(text.size()));
        k += text;
    };
    put(t.font_size);
    put(t.best_fit_min);
    put(t.best_fit_max);
    put(t.line_spacing);
    put(t.local_rect);
    put(uint8_t(t.wrap));
    put(uint8_t(t.best_fit));
    put(uint8_t(t.alignment));
    put_string(t.font);
    put_string(t.language);
    put_string(t.text);
    return k;
}

}  // namespace wz
