/*
 * Makes the surroundings for augmented reality: a slab of sea around the board, a furnished room
 * and a grid of dots for a detected plane. The room turns the boxes of `SimulatedRoom::Furniture`
 * into shapes and adds small things at fixed places. Sea and room are shared meshes, while the
 * grid depends on the plane's size and is built anew for each call.
 */
#include "content/art/RoomArt.h"

#include "content/art/worlds/Landforms.h"
#include "content/art/worlds/WorldKit.h"
#include "engine/render/MeshRenderer.h"
#include "platform/SimulatedRoom.h"

using namespace worldkit;

namespace {

constexpr float kPlankWidth = 0.57f;
constexpr float kFloorHeight = -2.2f;
constexpr Color kCrockery = Rgb(0xf5f1ea);

/// The table top and the floor.
bool IsPlanked(const platform::RoomBox& box) {
    // There is no flag for wood, so colour and thickness decide: red must exceed green by more
    // than 0.08, and the box must be thinner than 0.3. Recolouring a box can therefore change how
    // it is built.
    const bool isWood = box.color.r > box.color.g + 0.08f;
    return isWood && box.size.y < 0.3f;
}

Shape Furnishing(const platform::RoomBox& box) {
    const Color color{box.color.r, box.color.g, box.color.b};
    if (!IsPlanked(box)) return Box(box.size, 0.04f).Faceted().Painted(color).At(box.centre);

    // The number of planks is rounded and their width then fitted, so that they fill the box
    // exactly. A depth of 4 gives 7 planks of about 0.571.
    const int count = static_cast<int>(std::round(box.size.z / kPlankWidth));
    const float width = box.size.z / count;
    // A darker core, 0.03 smaller each way, shows through the gaps of 0.015 between the planks.
    Shape planks = Box(box.size - 0.03f).Painted(Shade(color, 0.7f));
    for (int i = 0; i < count; ++i) {
        planks += Box({box.size.x, box.size.y, width - 0.015f})
                      .Gradient(Shade(color, 1.02f + 0.06f * Wobble(i)), Shade(color, 1.02f + 0.06f * Wobble(i, 1)),
                                {1, 0, 0})
                      .At(0, 0, (i + 0.5f) * width - box.size.z / 2);
    }
    return planks.At(box.centre);
}

Shape Mug() {
    // The wall turns inwards at the rim and ends at 0.3, where the disc of the drink, slightly
    // wider than the opening, closes it.
    return (Lathe({{0.15f, 0}, {0.17f, 0.36f}, {0.14f, 0.36f}, {0.14f, 0.3f}}, 14) +
            Torus(0.1f, 0.028f, 10, 5).Turned(90, 0, 0).At(0.19f, 0.19f, 0))
               .Painted(Rgb(0xe0594a))
               .Shiny(0.5f) +
           Disc(0.145f, 14).Painted(Rgb(0x5f3a26)).At(0, 0.3f, 0);
}

Shape Book(Color cover) {
    // The pages are a little longer than the cover and shifted towards +x, so they show on three
    // sides and leave the spine at -x closed.
    return Block({0.5f, 0.11f, 0.68f}, cover, 0.015f) +
           Box({0.49f, 0.07f, 0.69f}).Painted(kCrockery).At(0.012f, 0.055f, 0);
}

Shape PotPlant() {
    const Shape leaf = Leaf(1.3f, 0.55f, 0.9f, Rgb(0x23753a), Rgb(0x62c044)).TwoSided();
    // Six flatter-set and four differently tilted leaves form two rings, and both start just below
    // the pot's rim at 0.8.
    return Lathe({{0.38f, 0}, {0.52f, 0.8f}, {0.44f, 0.8f}, {0, 0.7f}}, 12).Painted(Rgb(0xd4703f)) +
           (leaf.Turned(0, 0, 30).Around(6) + leaf.Turned(0, 30, 58).Around(4)).At(0, 0.75f, 0);
}

Shape Room() {
    Shape room;
    for (const platform::RoomBox& box : platform::SimulatedRoom::Furniture()) room += Furnishing(box);
    const Shape drawer =
        Box({1.7f, 0.95f, 0.08f}, 0.03f).Faceted().Painted(kTimber) + Bead(0.09f, kGold).At(0, 0, -0.1f);
    // These places are matched by hand to the furniture and must follow if its boxes move. The mug
    // and books stand at height 0, the plant and the four drawer fronts are measured from the
    // floor.
    return room + Mug().At(1.85f, 0, 1.25f) +
           (Book(Rgb(0x3f7fc0)) + Book(Rgb(0xf0b03c)).Turned(0, 18, 0).At(0, 0.11f, 0)).At(-1.85f, 0, 1.2f) +
           PotPlant().At(-5.2f, kFloorHeight, 4.6f) +
           drawer.Repeated(2, {1.85f, 0, 0}).Repeated(2, {0, 1.1f, 0}).At(4.07f, kFloorHeight + 0.65f, 5.48f);
}

}  // namespace

void BuildTableOcean(SceneObject& root) {
    AddModel(root, "Water", SharedMesh("table ocean", [] {
                 // The outline is extruded upright and turned to lie flat, before `OnBoard` takes
                 // the whole from y up to the board's axes.
                 const Shape sea = Extrusion(RoundedRectOutline({11.4f, 11.4f}, 1.4f, 5), 0.3f, 0.1f)
                                       .Painted(kSea)
                                       .Glowing(0.6f)
                                       .Turned(90, 0, 0);
                 return OnBoard(sea.At(0, kSeaLevel - 0.25f, 0));
             }));
}

void BuildRoom(SceneObject& root) {
    AddModel(root, "Furniture", SharedMesh("room", Room));
}

void BuildPlaneMarker(SceneObject& root, Vec2 size) {
    constexpr float kSpacing = 0.25f;
    // The conversion drops fractions, so the dots stay inside the plane: 1.1 by 0.6 gives 4 by 2.
    const glm::ivec2 dots = size / kSpacing;
    const Shape grid =
        Flat(CircleOutline(0.02f, 6), kWhite).Repeated(dots.x, {kSpacing, 0, 0}).Repeated(dots.y, {0, 0, kSpacing});
    // Half the grid's extent back from the centre; 4 dots start at -0.375 and end at 0.375.
    const Vec2 corner = Vec2(1 - dots) * kSpacing / 2.f;
    AddModel(root, "Dots", std::make_shared<Mesh>(grid.At(corner.x, 0.005f, corner.y).Glowing()));
}
