// Recording, replaying and comparing frames.
#include "platform/render/draw_list.h"

#include "platform/render/scene_drawer.h"

namespace wz {
namespace {

// Turns recorded commands back into renderer calls, one overload per variant alternative. A
// presenter records each frame into next_, compares it with shown_, and replays it to the real
// renderer only when they differ or the shown frame was invalidated.
struct Replayer {
    Renderer& out;
    void operator()(const ImageDraw& image) const { out.draw_image(image); }
    void operator()(const TextDraw& text) const { out.draw_text(text); }
    void operator()(const DrawList::PushClip& clip) const { out.push_clip(clip.screen_rect); }
    void operator()(const DrawList::PopClip&) const { out.pop_clip(); }
};

}  // namespace

void DrawList::begin_frame(Color clear) {
    clear_ = clear;
    commands_.clear();
}

void DrawList::replay(Renderer& out) const {
    out.begin_frame(clear_);
    Replayer replayer{out};
    for (const Command& c : commands_) std::visit(replayer, c);
    out.end_frame();
}

bool RestingPresenter::draw(Scene& scene, Color clear,
                            const std::function<void(Renderer&)>& overlay) {
    next_.begin_frame(clear);
    draw_scene(scene, next_);
    if (overlay) overlay(next_);
    if (valid_ && next_.same_picture(shown_)) {
        ++rested_;
        return false;
    }
    next_.replay(out_);
    // After the swap the presented frame is the reference for the next comparison, and the older
    // buffer is cleared and refilled.
    shown_.swap(next_);
    valid_ = true;
    ++presented_;
    return true;
}

}  // namespace wz
