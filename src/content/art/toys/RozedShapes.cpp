/*
 * Turns a rozed's type and world into a finished body. RozedLookOf chooses fur, ears, rank and
 * proportions, and RozedBody then adds fur, face, ears, clothes and headwear on one ball of
 * kRozedRadius. Because everything is modelled on that unstretched ball, costumes fit every kind,
 * and RozedLook::Scale gives the stretch to be applied afterwards. Most parts are placed by angles
 * in degrees, sideways from the face and up from the ball's equator.
 */
#include "content/art/toys/RozedShapes.h"

#include "content/art/toys/Costumes.h"

namespace toys {
namespace {

constexpr float kMinionSize = 0.9f;
constexpr float kBossSize = 1.18f;
constexpr float kMegabossSize = 1.48f;
// The camera looks down on the board, so the face sits high on the ball.
constexpr float kEyeUp = 24;
constexpr float kEyeSide = 23;

constexpr Vec3 kRound{1, 1, 1};
constexpr Vec3 kBroad{1.17f, 0.9f, 1.08f};
constexpr Vec3 kLean{0.8f, 1.1f, 0.82f};

/// A ball with tufts, which stand out around its outline and leave the face bare.
Shape Fur(Color fur) {
    // One row of tufts at a given height, running round the back from fromSide to its mirror
    // angle. The spacing divides by count - 1, so a row needs at least two.
    struct TuftRow {
        float up;
        float fromSide;
        int count;
    };
    Shape coat = Sphere(kRozedRadius, 9, 6).Gradient(Darker(fur, 0.2f), Lighter(fur, 0.15f));
    const auto paleTipped = [fur](const Shape& spike) {
        return Forward(spike.Gradient(Darker(fur, 0.1f), Lighter(fur, 0.6f)));
    };
    const Shape tuft = paleTipped(Spike(9, 13, 3)).Turned(-22, 0, 0);
    for (const TuftRow row : {TuftRow{-14, 66, 7}, TuftRow{18, 72, 6}, TuftRow{52, 110, 3}}) {
        for (int i = 0; i < row.count; ++i) {
            // Side 0 is the middle of the face. The row with 72 and 6 places tufts at 72, 115.2,
            // 158.4 and so on to 288, which keeps the front bare.
            const float side =
                Lerp(row.fromSide, 360 - row.fromSide, static_cast<float>(i) / static_cast<float>(row.count - 1));
            coat += OnBall(tuft, kRozedRadius - 4, side, row.up);
        }
    }
    coat += OnBall(paleTipped(Spike(7, 15, 3)), kRozedRadius - 3, 0, 66);
    return coat.Glowing(0.25f);
}

/// A wide grin, in strips narrow enough to follow the ball.
Shape Mouth() {
    constexpr int kStrips = 6;
    constexpr float kHalfWidth = 44;  // degrees
    // Takes a point on the front of the ball, lifts it clear of the surface and swings it into
    // place. The mouth is lifted by 0.8, the tongue by 1.5 and the fangs by 1.8, so each layer
    // lies in front of the last.
    const auto onFace = [](float side, float up, float lift) {
        return Euler({up, -side, 0}) * Vec3(0, 0, -kRozedRadius - lift);
    };
    // Both lips are half ellipses over the same width. At the ends the root is zero, so they meet
    // in a corner at 3 degrees; in the middle the upper one drops to -3 and the lower one to -30.
    const auto lipAt = [&](int strip, float drop) {
        const float across = 2.f * static_cast<float>(strip) / kStrips - 1;
        return onFace(across * kHalfWidth, 3 - drop * std::sqrt(1 - across * across), 0.8f);
    };
    Shape mouth;
    for (int strip = 0; strip < kStrips; ++strip) {
        mouth += Face({lipAt(strip, 6), lipAt(strip + 1, 6), lipAt(strip + 1, 33), lipAt(strip, 33)});
    }
    const Shape tongue =
        Face({onFace(-15, -27, 1.5f), onFace(-8, -19, 1.5f), onFace(8, -19, 1.5f), onFace(15, -27, 1.5f)});
    const Shape fang = Face({onFace(10, -2, 1.8f), onFace(27, -1, 1.8f), onFace(18, -17, 1.8f)});
    return mouth.Painted(Rgb(0x4a0c24)) + tongue.Painted(kRose).Glowing(0.4f) + fang.Glowing(0.8f).Mirrored();
}

Shape Eyes(Rank rank, Color fur) {
    const Shape eye = Eye(12.5f, rank == Rank::Minion ? kSnow : Rgb(0xfff2a0)).Turned(0, 12, 0);
    Shape one = OnBall(eye, kRozedRadius - 3, kEyeSide, kEyeUp);
    if (rank != Rank::Minion) {
        const Shape brow = Box({25, 6, 9}).Painted(Darker(fur, 0.65f)).Turned(0, 0, 24).At(0, 9.5f, -3);
        // Uses the eye's own angles, but sits 2 further out, so the brow overhangs the eye.
        one += OnBall(brow, kRozedRadius - 1, kEyeSide, kEyeUp);
    }
    return one.Mirrored();
}

Shape EarPair(Ears ears, Color fur) {
    const auto ear = [&](const std::vector<Vec2>& outline, float lean, float reach) {
        // Keeps just the front of the ear, which is then shrunk and moved forward as a pink
        // lining.
        const Shape lining = Puffed(outline, 12, 1).Without([](Vec3, Vec3 normal) { return normal.z > 0; });
        const Shape whole =
            Puffed(outline, 12, 1).Smoothed().Painted(fur) + lining.Scaled(0.6f).At(0, 0, -3).Painted(kPink);
        // The ear is raised first and then turned about the ball's centre, so it travels over the
        // surface: a round ear ends up 39 out at 46 degrees from the top.
        return whole.At(0, reach, 2).Turned(0, 0, -lean).Mirrored();
    };
    switch (ears) {
        case Ears::Pointed: return ear({{-13, -9}, {0, 19}, {13, -9}}, 40, 35);
        case Ears::Round: return ear(CircleOutline(14, 7), 46, 39);
        case Ears::Long: return ear({{0, -21}, {-9, 2}, {-6, 16}, {2, 22}, {9, 6}}, 24, 45);
        case Ears::Floppy: return ear({{0, -15}, {-9, 2}, {-2, 14}, {11, 15}, {11, -2}}, 72, 37);
        case Ears::Swept: {
            const Shape quill = Spike(8, 32, 4).Gradient(fur, kCherry).Turned(48, 0, 0);
            return quill.Turned(0, 34, 0).At(17, 19, 4).Mirrored() + quill.At(0, 26, 8);
        }
    }
    return {};
}

Shape Horns() {
    return Tube({{22, 17, -8}, {38, 26, -11}, {40, 46, -13}}, 7.5f, 0, 4).Gradient(kDough, kSnow).Mirrored();
}

}  // namespace

// Rank multiplies the stretch on each axis. A slow boss gets 1.17 x 1.18 = 1.38 in width but 0.9 x
// 1.18 = 1.06 in height.
Vec3 RozedLook::Scale() const {
    return stretch * (rank == Rank::Minion ? kMinionSize : rank == Rank::Boss ? kBossSize : kMegabossSize);
}

RozedLook RozedLookOf(RozedType type) {
    using enum RozedType;
    switch (type) {
        case eSlow: return {kTeal, Ears::Floppy, Rank::Minion, kBroad, 3.2f};
        case eFast: return {Rgb(0xffc61a), Ears::Swept, Rank::Minion, kLean, 8};
        case eNormal2: return {Rgb(0xff6a35), Ears::Round, Rank::Minion, kRound, 5};
        case eNormal3: return {kBlue, Ears::Long, Rank::Minion, kRound, 5};
        case eBossSlow: return {Rgb(0x0c8f8c), Ears::Floppy, Rank::Boss, kBroad, 2.4f};
        case eBossFast: return {Rgb(0xf5a100), Ears::Swept, Rank::Boss, kLean, 6};
        case eBossNormal1: return {Rgb(0x7130d1), Ears::Pointed, Rank::Boss, kRound, 3.6f};
        case eBossNormal2: return {Rgb(0xe0431c), Ears::Round, Rank::Boss, kRound, 3.6f};
        case eBossNormal3: return {Rgb(0x1f5fd6), Ears::Long, Rank::Boss, kRound, 3.6f};
        case eMegaboss: return {Rgb(0xd11f63), Ears::Floppy, Rank::Megaboss, kRound, 2.4f};
        // Any type without a case of its own gets this violet minion, so a new type draws without
        // complaint until it is given a look.
        default: return {kViolet, Ears::Pointed, Rank::Minion, kRound, 5};
    }
}

Shape RozedBody(Zi2Tileset tileset, RozedType type) {
    const RozedLook look = RozedLookOf(type);
    const Costume costume = CostumeOf(tileset);
    Shape body = Fur(look.fur) + Mouth() + Eyes(look.rank, look.fur) + EarPair(look.ears, look.fur) + costume.clothes;
    if (look.rank != Rank::Minion) body += Horns();
    // The megaboss wears its crown in place of the world's headwear, but keeps the world's
    // clothes. SeenFromAbove comes last, so that it takes in the headwear too.
    return SeenFromAbove(body + OnHead(look.rank == Rank::Megaboss ? Crown(18) : costume.headwear));
}

Shape RozedFoot() {
    return Bump(11, 12, 4).Scaled(1, 1, 1.45f);
}

}  // namespace toys
