// The text label: turns its fields and rect into one text draw for the renderer.
#include "platform/ui/text.h"

#include <cmath>
#include <cstdio>

#include "platform/scene/game_object.h"

namespace wz {

// Builds the draw command for a text label and formats numbers for it to show. The command is
// assembled afresh from the current fields and rect on each call, so a field written directly
// shows at the next draw. Drawing and the header's measuring both go through it, and empty text is
// never sent to the renderer.
TextDraw Text::draw_command() const {
    const RectTransform& rt = rect_transform();
    TextDraw d;
    d.text = text;
    d.font = font;
    d.font_size = font_size;
    d.color = color;
    d.alignment = alignment;
    d.local_rect = rt.rect();
    d.world = rt.local_to_world();
    d.wrap = wrap;
    d.best_fit = best_fit;
    d.best_fit_min = best_fit_min;
    d.best_fit_max = best_fit_max;
    d.line_spacing = line_spacing;
    d.language = language;
    return d;
}

void Text::set_number(float value) {
    if (!std::isfinite(value)) {
        text = std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
        return;
    }
    // The largest float needs 39 digits, so sign, point, two decimals and terminator bring it to
    // 44 characters.
    char buffer[48];
    // Halves round away from zero here: 0.125 becomes 0.13.
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    // The point stops the zero stripping, so 100.00 becomes "100." and then "100".
    if (s.back() == '.') s.pop_back();
    // -0.004 rounds to negative zero and would otherwise show as "-0".
    if (s == "-0") s = "0";
    text = s;
}

void Text::draw(Renderer& renderer) const {
    if (!text.empty()) renderer.draw_text(draw_command());
}

void register_text_type(TypeRegistry& r) {
    if (r.find(std::type_index(typeid(Text)))) return;
    r.add<Text>("Text")
        .base<Graphic>()
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("font_size", &Text::font_size)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("best_fit", &Text::best_fit)
        .field("best_fit_min", &Text::best_fit_min)
        .field("best_fit_max", &Text::best_fit_max)
        .field("line_spacing", &Text::line_spacing)
        .field("language", &Text::language)
        .handler("set_text", &Text::set_text)
        .handler("set_number", &Text::set_number);
}

}  // namespace wz
