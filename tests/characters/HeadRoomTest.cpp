#include <random>

#include "characters/body/HeadRoom.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

class HeadRoomTest : public EngineTest {};

// The test that spares the eyes the pose of every bone must never say that a head is far when it is near, whatever
// the clips do to the bones between: turn them, move them or scale them.
TEST_F(HeadRoomTest, IsNeverFoundFarWhileItIsNearInAnyPose) {
    SceneObject& body = SceneObject::Create("Body");
    body.SetLocalScale(Vec3(1.2f));
    std::vector<SceneObject*> bones{&body};
    for (const char* name : {"Hips", "Spine", "Chest", "Neck", "Head"})
        bones.push_back(&bones.back()->AddChild(name, {0, 0.3f, 0.05f}));
    auto& head = bones.back()->AddChild("Head Room", {0, 0.24f, 0}).Add<HeadRoom>();
    head.body = body;

    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    const auto anyVector = [&](float size) { return Vec3(unit(random), unit(random), unit(random)) * size; };
    int near = 0, far = 0;
    for (int pose = 0; pose < 300; ++pose) {
        body.SetPosition(anyVector(20));
        body.SetLocalEulerAngles(anyVector(180));
        for (std::size_t bone = 1; bone < bones.size(); ++bone) {
            bones[bone]->SetLocalEulerAngles(anyVector(180));
            bones[bone]->SetLocalPosition(anyVector(0.6f));
            bones[bone]->SetLocalScale(Vec3(1) + Vec3(unit(random), unit(random), unit(random)) * 0.3f);
        }
        for (int look = 0; look < 20; ++look) {
            const Vec3 eye = head.Node().Position() + anyVector(4);
            const float distance = std::uniform_real_distribution<float>(0, 3)(random);
            const bool isNear = glm::distance(eye, head.Node().Position()) < distance;
            const bool mayBe = head.MayBeWithin(eye, distance);
            if (isNear) {
                EXPECT_TRUE(mayBe) << "pose " << pose << ", look " << look;
            }
            (mayBe ? near : far) += 1;
        }
    }
    // It is worth asking only if it rules out most heads that are well away.
    EXPECT_GT(far, 0);
    SceneObject& eyes = SceneObject::Create("Eyes");
    eyes.SetPosition(body.Position() + Vec3(15, 0, 0));
    EXPECT_FALSE(head.MayBeWithin(eyes.Position(), head.radius));

    // Without a body it cannot tell, and a head room outside its body's tree is looked at in full.
    head.body = nullptr;
    EXPECT_TRUE(head.MayBeWithin(eyes.Position(), head.radius));
    head.body = eyes;
    EXPECT_TRUE(head.MayBeWithin(eyes.Position() + Vec3(100, 0, 0), head.radius));
}

} // namespace
