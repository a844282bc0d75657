/*
 * Checks the simulated room that stands in for a camera view: when its table is found, where a ray
 * hits it, and how an origin is worked out from two poses.
 */
#include "platform/Screen.h"
#include "platform/SimulatedRoom.h"
#include "support/PlatformTest.h"

namespace platform {
namespace {

using Room = PlatformTest;

TEST_F(Room, TheTableIsFoundByLookingAtItAndHitOnlyInsideItsEdges) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(540, 1200)}) {
        SetScreenSize(size);
        const glm::vec2 centre = glm::vec2(size) / 2.0f;
        SimulatedRoom room;
        room.SetEnabled(true);
        // Looks away before the first update, so there is no table to find.
        room.Turn({2000, 0});
        room.Update(10);
        EXPECT_TRUE(room.planes().empty());

        // Switching the room off and on brings back the starting view, in which the centre of the
        // screen hits the table's middle.
        room.SetEnabled(false);
        room.SetEnabled(true);
        room.Update(10);
        ASSERT_EQ(room.Raycast(centre).size(), 1U);
        EXPECT_LT(glm::length(room.Raycast(centre)[0].position), 0.001f);

        room.Turn({100, 0});
        EXPECT_LT(room.Raycast(centre).at(0).position.x, -0.3f) << "dragging to the right looks to the left";
        room.Turn({2000, 0});
        EXPECT_TRUE(room.Raycast(centre).empty());
    }
}

TEST_F(Room, MovingTheOriginPutsContentAtThePoseAskedFor) {
    const Pose content{{1, 2, 3}, glm::angleAxis(0.4f, glm::vec3(0, 0, 1))};
    const Pose inRoom{{0.5f, 0, -1}, glm::angleAxis(1.5f, glm::vec3(1, 0, 0))};
    const Pose origin = SimulatedRoom::OriginShowingContentAt(content, inRoom, 2);
    // Applies the origin to the pose in the room, at a scale of 2, which must land on the content.
    // A dot product near 1 means equal rotations.
    EXPECT_LT(glm::distance(origin.position + origin.rotation * (inRoom.position * 2.0f), content.position), 0.001f);
    EXPECT_NEAR(glm::dot(origin.rotation * inRoom.rotation, content.rotation), 1, 0.001f);
}

}  // namespace
}  // namespace platform
