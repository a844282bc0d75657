/*
 * Builds the title from separate text pieces placed around one point, each with its own size, tilt
 * and colour, and a cookie that carries the "2". HopInTurn gives each letter and the cookie an
 * Animator that works out its height from its own age and a turn number. The pieces share no
 * clock, so the wave runs in order only while their animators start together.
 */
#include "content/frontend/GameTitle.h"

#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"

namespace {

struct Letter {
    const char* text;
    float x;  // canvas units from the middle
    float size;
    float tilt;  // degrees
    Color color;
};

constexpr Letter kLetters[] = {{"R", -236, 158, 8, Rgb(0xff6b5a)}, {"o", -156, 150, -5, Rgb(0xffa632)},
                               {"r", -90, 150, 4, Rgb(0xffd83d)},  {"u", -25, 150, -4, Rgb(0x8fe04a)},
                               {"z", 44, 150, 5, Rgb(0x4cc8f7)},   {"e", 112, 150, -5, Rgb(0xb88cff)},
                               {"!", 168, 158, -9, Rgb(0xff86c0)}};
constexpr Vec2 kCookiePlace{252, -6};

constexpr float kHopHeight = 12;
constexpr float kHopSeconds = 0.4f;
constexpr float kSecondsBetweenHops = 4;
constexpr float kLetterLag = 0.09f;  // seconds

Piece<Text> Lettering(SceneObject& parent, std::string_view text, float size, Color color) {
    const auto label = Label(parent, text, TextStyle::Banner).Named("Letter");
    label->fontSize = size;
    label->minFontSize = 0;
    label->color = color;
    label->outlineWidth = 0.075f;
    return label;
}

/// A hop runs through the title from left to right.
void HopInTurn(SceneObject& piece, int turn) {
    piece.Add<Animator>([&piece, turn](const Animator& animator) {
        // For turn 3 the time is negative during the first 0.27 seconds of a cycle, so Clamp01
        // holds the piece down. It hops until 0.67, and from then on the clamp stays at 1, where
        // the sine is back at zero.
        const float time = std::fmod(animator.Age(), kSecondsBetweenHops) - static_cast<float>(turn) * kLetterLag;
        piece.SetLocalPosition({0, kHopHeight * std::sin(kPi * Clamp01(time / kHopSeconds)), 0});
    });
}

}  // namespace

Piece<RectTransform> GameTitle(SceneObject& parent) {
    const auto title = Area(parent, "GameTitle", {560, 170});
    // With no size of its own, its middle is the point that the offsets count from. The shift to
    // the left makes up for the cookie, which reaches 252 + 70 = 322 units to the right.
    const auto word = Area(title, "Word", Vec2{0}).At(Anchor::Center, {-18, 0});

    const auto cookie = Icon(word, "cookie", 140).At(Anchor::Center, kCookiePlace);
    cookie.Object().SetLocalEuler({0, 0, -10});
    Lettering(cookie, "2", 112, kWhite).At(Anchor::Center, {0, 6});
    // The cookie is built before the letters but hops after them: they take turns 0 to 6, and it
    // takes 7.
    HopInTurn(cookie, std::size(kLetters));

    int turn = 0;
    for (const Letter& letter : kLetters) {
        SceneObject& label = Lettering(word, letter.text, letter.size, letter.color).At(Anchor::Center, {letter.x, 8});
        label.SetLocalEuler({0, 0, letter.tilt});
        HopInTurn(label, turn++);
    }
    return title;
}
