// The window's own drawings over the game.
#include "platform/backend/sdl/window_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/backend/sdl/window_keys.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"

namespace wz {
namespace {

float length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

constexpr float kRadians = 3.14159265358979f / 180.f;

// Below this distance from upright's reading (about 8 degrees) the phone counts as upright.
constexpr float kUprightTolerance = 0.14f;
// Readings much stronger than gravity are shaking, not holding.
constexpr float kMaxPoseReading = 1.5f;

// The indicator: two boxes side by side in the lower left corner, a phone in the middle of each.
constexpr float kBoxSide = 96;
constexpr float kBoxGap = 8;
constexpr Vec2 kFirstBoxCentre{24 + kBoxSide / 2, 180 + kBoxSide / 2};
constexpr Vec2 kPhoneSize{36, 64};
constexpr float kPhoneDepth = 8;
constexpr float kBorder = 3;
constexpr float kEarpieceSize = 7;
constexpr float kLabelSize = 15;

constexpr Color kBoxColour{0, 0, 0, 0.55f};
constexpr Color kFrameColour{0.1f, 0.1f, 0.12f, 1};
constexpr Color kFaceColour{0.62f, 0.82f, 1, 1};
constexpr Color kEarpieceColour{1, 0.55f, 0.1f, 1};
constexpr Color kLabelColour{1, 1, 1, 0.9f};

// A rectangle of `size` centred at `centre`, its sides along `across` and `up` (unit vectors on
// the screen, which may be foreshortened to any length below one).
void draw_quad(Renderer& renderer, Vec2 centre, Vec2 size, Vec2 across, Vec2 up, Color colour) {
    ImageDraw quad;
    quad.local_rect = {-0.5f, -0.5f, 1, 1};
    quad.world = {across.x * size.x, across.y * size.x, up.x * size.y, up.y * size.y,
                  centre.x, centre.y};
    quad.color = colour;
    renderer.draw_image(quad);
}

void draw_rect(Renderer& renderer, Rect r, Color colour) {
    draw_quad(renderer, {r.x + r.w / 2, r.y + r.h / 2}, {r.w, r.h}, {1, 0}, {0, 1}, colour);
}

// The key table's fonts, tried from the largest down until the table fits the screen.
constexpr float kTableMaxFont = 26, kTableMinFont = 12;
constexpr float kTableMargin = 30, kKeyColumnShare = 0.3f, kColumnGap = 16, kRowGap = 8;
constexpr Color kTableShade{0, 0, 0, 0.88f};
constexpr Color kKeyColour{1, 0.85f, 0.4f, 1};
constexpr Color kHelpColour{1, 1, 1, 1};

TextDraw table_text(std::string text, float size, float width, bool bold, Color colour) {
    TextDraw t;
    t.text = std::move(text);
    t.font = bold ? "sans-bold" : "sans";
    t.font_size = size;
    t.color = colour;
    t.local_rect = {0, 0, width, 10000};
    t.wrap = true;
    return t;
}

}  // namespace

Vec3 gravity_for_turn(const PhoneTurn& turn) {
    const float pitch = turn.pitch * kRadians, roll = turn.roll * kRadians;
    return {std::sin(roll), -std::cos(roll) * std::cos(pitch), -std::cos(roll) * std::sin(pitch)};
}

PhoneTurn turn_for_gravity(Vec3 gravity) {
    float n = length(gravity);
    if (n < 1e-6f) return {};
    Vec3 g = gravity * (1 / n);
    const float roll = std::asin(std::clamp(g.x, -1.f, 1.f));
    // On its side the pitch is anyone's guess; upright is the one that shows no tip.
    const float pitch = std::fabs(std::cos(roll)) < 1e-5f ? 0 : std::atan2(-g.z, -g.y);
    return {pitch / kRadians, roll / kRadians};
}

bool shows_pose(Vec3 gravity) {
    return length(gravity) <= kMaxPoseReading &&
           length(gravity - kUprightAcceleration) > kUprightTolerance;
}

void draw_pose_indicator(Renderer& renderer, const PhoneTurn& turn) {
    auto box = [&](Vec2 centre, const char* label) {
        draw_rect(renderer,
                  {centre.x - kBoxSide / 2, centre.y - kBoxSide / 2, kBoxSide, kBoxSide},
                  kBoxColour);
        TextDraw t;
        t.text = label;
        t.font_size = kLabelSize;
        t.color = kLabelColour;
        t.alignment = TextAlign::LowerCenter;
        t.wrap = false;
        t.local_rect = {centre.x - kBoxSide / 2, centre.y - kBoxSide / 2 + 2, kBoxSide, kBoxSide};
        renderer.draw_text(t);
    };
    // Screen directions turned clockwise by `degrees`.
    auto turned = [](float degrees) {
        const float c = std::cos(degrees * kRadians), s = std::sin(degrees * kRadians);
        return std::pair{Vec2{c, -s}, Vec2{s, c}};
    };

    // From the side, the player on the left: the top edge tips away to the right.
    const Vec2 side = kFirstBoxCentre + Vec2{0, 6};
    box(kFirstBoxCentre, "side");
    auto [side_across, side_up] = turned(turn.pitch);
    draw_quad(renderer, side, {kPhoneDepth + 2 * kBorder, kPhoneSize.y + 2 * kBorder},
              side_across, side_up, kFrameColour);
    // The screen's face looks towards the player.
    draw_quad(renderer, side - side_across * (kPhoneDepth / 2), {kBorder, kPhoneSize.y},
              side_across, side_up, kFaceColour);
    draw_quad(renderer, side + side_up * (kPhoneSize.y / 2 - kEarpieceSize / 2),
              {kPhoneDepth, kEarpieceSize}, side_across, side_up, kEarpieceColour);

    // From the front: the roll. Past a quarter turn over, the player sees the phone's back.
    const Vec2 centre = kFirstBoxCentre + Vec2{kBoxSide + kBoxGap, 0};
    const Vec2 front = centre + Vec2{0, 6};
    box(centre, "front");
    const bool back_seen = std::fabs(turn.pitch) > 90;
    auto [across, up] = turned(back_seen ? -turn.roll : turn.roll);
    if (back_seen) up = up * -1.f;  // turned over the top: the top edge is at the bottom
    draw_quad(renderer, front, kPhoneSize + Vec2{2 * kBorder, 2 * kBorder}, across, up,
              kFrameColour);
    // Tipped away the face foreshortens; beyond flat it is the back.
    const float facing = std::fabs(std::cos(turn.pitch * kRadians));
    draw_quad(renderer, front, {kPhoneSize.x, kPhoneSize.y * std::max(facing, 0.08f)}, across, up,
              back_seen ? kFrameColour : kFaceColour);
    draw_quad(renderer, front + up * (kPhoneSize.y / 2 - kEarpieceSize), {kEarpieceSize * 2, kEarpieceSize},
              across, up, kEarpieceColour);
}

namespace {

// The table's columns on a screen of this width.
struct TableColumns {
    float inner, key_width, help_width;
};

TableColumns table_columns(Vec2 screen) {
    const float inner = screen.x - 2 * kTableMargin;
    const float key_width = inner * kKeyColumnShare;
    return {inner, key_width, inner - key_width - kColumnGap};
}

constexpr const char* kTableTitle = "Keys in the window (a phone on a desktop)";

}  // namespace

float key_table_font_size(Renderer& renderer) {
    const Vec2 screen = renderer.logical_size();
    const TableColumns c = table_columns(screen);
    // The largest size at which every row fits the screen's height.
    float size = kTableMaxFont;
    for (; size > kTableMinFont; size -= 1) {
        float height =
            renderer.measure_text(table_text(kTableTitle, size, c.inner, true, kKeyColour)).y;
        for (const KeyHelp& row : window_key_help()) {
            Vec2 k = renderer.measure_text(
                table_text(std::string(row.key), size, c.key_width, true, kKeyColour));
            Vec2 h = renderer.measure_text(
                table_text(std::string(row.help), size, c.help_width, false, kHelpColour));
            height += kRowGap + std::max(k.y, h.y);
        }
        if (height <= screen.y - 2 * kTableMargin) break;
    }
    return size;
}

void draw_key_table(Renderer& renderer, float size) {
    const Vec2 screen = renderer.logical_size();
    draw_rect(renderer, {0, 0, screen.x, screen.y}, kTableShade);
    const auto [inner, key_width, help_width] = table_columns(screen);
    const std::string title = kTableTitle;
    // Labels hang from the top of their rect; y runs up the screen.
    float top = screen.y - kTableMargin;
    auto place = [&](TextDraw t, float x) {
        Vec2 measured = renderer.measure_text(t);
        t.local_rect = {0, 0, t.local_rect.w, measured.y};
        t.world = Affine::translate({x, top - measured.y});
        renderer.draw_text(t);
        return measured.y;
    };
    top -= place(table_text(title, size, inner, true, kKeyColour), kTableMargin);
    for (const KeyHelp& row : window_key_help()) {
        top -= kRowGap;
        float k = place(table_text(std::string(row.key), size, key_width, true, kKeyColour),
                        kTableMargin);
        float h = place(table_text(std::string(row.help), size, help_width, false, kHelpColour),
                        kTableMargin + key_width + kColumnGap);
        top -= std::max(k, h);
    }
}

}  // namespace wz
