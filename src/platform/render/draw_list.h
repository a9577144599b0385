// A frame's drawing as data, and the rule that lets a window rest: a frame is rasterised and
// presented only when what it would draw differs from what is already on the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/render/renderer.h"

namespace wz {

class Scene;

// Records the draws of one frame in order instead of rasterising them. Questions the draw pass
// asks on the way (text metrics, sprite sizes) go to the real renderer, which draws nothing
// meanwhile, so a recorded frame lays out exactly as a drawn one.
class DrawList final : public Renderer {
public:
    struct PushClip {
        Rect screen_rect;
        bool operator==(const PushClip&) const = default;
    };
    struct PopClip {
        bool operator==(const PopClip&) const = default;
    };
    using Command = std::variant<ImageDraw, TextDraw, PushClip, PopClip>;

    explicit DrawList(Renderer& queries) : queries_(&queries) {}

    // Starts a new recording (the old commands go, their storage stays for the next frame).
    void begin_frame(Color clear) override;
    void end_frame() override {}
    void draw_image(const ImageDraw& image) override { commands_.emplace_back(image); }
    void draw_text(const TextDraw& text) override { commands_.emplace_back(text); }
    void push_clip(Rect screen_rect) override { commands_.emplace_back(PushClip{screen_rect}); }
    void pop_clip() override { commands_.emplace_back(PopClip{}); }

    Vec2 logical_size() const override { return queries_->logical_size(); }
    Vec2 measure_text(const TextDraw& text) override { return queries_->measure_text(text); }
    float fitted_font_size(const TextDraw& text) override {
        return queries_->fitted_font_size(text);
    }
    bool save_png(const std::string& path) override { return queries_->save_png(path); }
    Vec2 sprite_native_size(const std::string& name) override {
        return queries_->sprite_native_size(name);
    }
    bool has_sprite(const std::string& name) override { return queries_->has_sprite(name); }

    // Draws the recorded frame on `out`, from begin_frame to end_frame.
    void replay(Renderer& out) const;

    const std::vector<Command>& commands() const { return commands_; }
    Color clear_colour() const { return clear_; }
    void swap(DrawList& other) {
        std::swap(clear_, other.clear_);
        commands_.swap(other.commands_);
    }
    // Same clear colour and the same draws in the same order: the same picture.
    bool same_picture(const DrawList& other) const {
        return clear_ == other.clear_ && commands_ == other.commands_;
    }

private:
    Renderer* queries_;
    Color clear_;
    std::vector<Command> commands_;
};

// Draws a scene's frames onto one renderer, skipping every frame whose picture is already
// shown. A stale screen cannot happen: whatever reaches the draw pass, whoever changed it, is
// in the comparison. It takes the renderer to draw the same commands the same way each time,
// as the SDL one does (its sprites and text are made when first drawn, in that frame); one that
// finished a picture later would have to invalidate the shown frame when it did.
class RestingPresenter {
public:
    explicit RestingPresenter(Renderer& out) : out_(out), shown_(out), next_(out) {}

    // Records the scene's frame, and what `overlay` draws over it, and when that differs from
    // the one shown (or the shown one was lost), rasterises and presents it. True when it
    // presented.
    bool draw(Scene& scene, Color clear, const std::function<void(Renderer&)>& overlay = {});
    // The picture on the screen is gone or damaged (the window was exposed or resized, the
    // renderer lost its textures): the next frame presents whatever it holds.
    void invalidate() { valid_ = false; }

    uint64_t presented() const { return presented_; }
    uint64_t rested() const { return rested_; }

private:
    Renderer& out_;
    DrawList shown_;
    DrawList next_;
    bool valid_ = false;
    uint64_t presented_ = 0;
    uint64_t rested_ = 0;
};

}  // namespace wz
