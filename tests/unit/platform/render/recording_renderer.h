// A renderer that writes down what it is asked to draw, for tests of the drawing widgets.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace wz {

// Keeps each image and text draw in call order, together with the clip in force at that moment,
// and rasterises nothing. Clips form a stack that the drawing code pushes and pops, and its top is
// copied into each draw. Tests fill in the native sizes beforehand and read the draws afterwards.
class RecordingRenderer : public Renderer {
public:
    // One of the two descriptions is filled, by the kind of draw, and the other keeps its
    // defaults.
    struct Draw {
        std::string what;  // the sprite name, or the text
        float alpha = 1;
        std::optional<Rect> clip;  // the innermost clip at the time
        ImageDraw image;
        TextDraw text;
    };

    std::vector<Draw> draws;
    std::vector<Rect> clips;
    std::map<std::string, Vec2> native_sizes;

    Vec2 logical_size() const override { return {750, 1334}; }
    // Clips are left alone here, so an unbalanced push stays visible in the next frame.
    void begin_frame(Color) override { draws.clear(); }
    void end_frame() override {}
    void draw_image(const ImageDraw& image) override {
        Draw d{image.sprite, image.color.a, top_clip(), image, {}};
        draws.push_back(d);
    }
    void draw_text(const TextDraw& text) override {
        Draw d{text.text, text.color.a, top_clip(), {}, text};
        draws.push_back(d);
    }
    Vec2 measure_text(const TextDraw&) override { return {}; }
    float fitted_font_size(const TextDraw& text) override { return text.font_size; }
    void push_clip(Rect r) override { clips.push_back(r); }
    // Needs a matching push before it, as popping an empty vector is undefined.
    void pop_clip() override { clips.pop_back(); }
    bool save_png(const std::string&) override { return false; }
    // An unlisted sprite has size zero.
    Vec2 sprite_native_size(const std::string& name) override {
        auto it = native_sizes.find(name);
        return it == native_sizes.end() ? Vec2{} : it->second;
    }
    bool has_sprite(const std::string& name) override { return native_sizes.count(name) > 0; }

    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const Draw& d : draws) out.push_back(d.what);
        return out;
    }

private:
    std::optional<Rect> top_clip() const {
        return clips.empty() ? std::nullopt : std::optional<Rect>(clips.back());
    }
};

}  // namespace wz
