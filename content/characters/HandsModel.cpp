#include "content/characters/HandsModel.h"

#include "platform/animation/Animator.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/rendering/Skeleton.h"
#include "player/hands/HandController.h"

namespace Content {
namespace {

// A right hand is modelled about the middle of its palm, with the fingers along +z and the thumb up.
enum Bone { Arm, Index, IndexTip, Fingers, FingerTips, Thumb, BonesPerHand };

constexpr std::uint32_t Flesh = 0xF2B88E, Navy = 0x27406B, Cuff = 0x9CC4EC, Gold = 0xFFC93C;
constexpr float Knuckles = 0.04f, MiddleJoints = 0.082f;
constexpr Vec3 ThumbRoot{-0.008f, 0.026f, -0.016f};

void Finger(MeshBuilder& m, int bone, float y, float tipLength) {
    m.Bone(bone).TaperedCapsule({0, y, Knuckles}, {0, y * 1.08f, MiddleJoints}, 0.0135f, 0.0128f, 7);
    m.Bone(bone + 1).TaperedCapsule({0, y * 1.08f, MiddleJoints}, {0, y * 1.14f, MiddleJoints + tipLength}, 0.0128f,
                                    0.0115f, 7);
}

void Hand(MeshBuilder& m, int first) {
    m.Paint(Flesh).Bone(first + Arm).RoundedBox({}, {0.04f, 0.098f, 0.102f}, 0.019f);
    m.Push({}, {}, {0.82f, 1, 1}).Cone({0, 0, -0.03f}, {0, 0, -0.1f}, 0.03f, 0.037f, 10);
    m.Paint(Cuff).Cylinder({0, 0, -0.075f}, {0, 0, -0.1f}, 0.046f, 12, 0.005f);
    m.Paint(Navy).Cone({0, 0, -0.095f}, {0, 0, -0.62f}, 0.054f, 0.08f, 12);
    m.Paint(Gold).Cone({0, 0, -0.118f}, {0, 0, -0.13f}, 0.0565f, 0.057f, 12).Pop();

    Finger(m.Paint(Flesh), first + Index, 0.035f, 0.032f);
    Finger(m, first + Fingers, 0.0115f, 0.037f);
    Finger(m, first + Fingers, -0.012f, 0.032f);
    Finger(m, first + Fingers, -0.035f, 0.02f);
    m.Bone(first + Thumb).TaperedCapsule(ThumbRoot, {-0.01f, 0.066f, 0.012f}, 0.021f, 0.0155f, 7);
    m.TaperedCapsule({-0.01f, 0.066f, 0.012f}, {-0.01f, 0.08f, 0.042f}, 0.0155f, 0.0135f, 7);
}

/// What the hand holds hangs from the returned object; the arm below it turns without turning that.
SceneObject& AddHand(SceneObject& hands, const std::string& side, float x, std::vector<SceneObject*>& bones) {
    SceneObject& hand = hands.AddChild("Hand" + side);
    SceneObject& arm = hand.AddChild("Arm" + side);
    SceneObject& index = arm.AddChild("Index" + side, {0, 0, Knuckles});
    SceneObject& fingers = arm.AddChild("Fingers" + side, {0, 0, Knuckles});
    const Vec3 joint(0, 0, MiddleJoints - Knuckles);
    bones.insert(bones.end(), {&arm, &index, &index.AddChild("IndexTip" + side, joint), &fingers,
                               &fingers.AddChild("FingerTips" + side, joint),
                               &arm.AddChild("Thumb" + side, ThumbRoot * Vec3(x, 1, 1))});
    return hand;
}

/// What takes both hands hangs from the pair, so that either can let go to press a button.
void AddPlaces(HandController& c, SceneObject& both, SceneObject& right, SceneObject& left) {
    c.ballContainer = both.AddChild("Ball Place", {0, -0.22f, 0.62f});
    c.guitarContainer = both.AddChild("Guitar Place", {-0.17f, -0.18f, 0.68f}, {0, 180, -74});
    c.trayContainer = both.AddChild("Tray Place", {0, -0.25f, 0.64f}, {-10, 0, 0});
    // An armful is carried low and to the right, where it leaves the middle of the view to what is aimed at.
    SceneObject& armful = both.AddChild("Armful", {0.13f, -0.13f, -0.06f});
    c.clothesContainer = armful.AddChild("Clothes Place", {0, -0.18f, 0.68f}, {-18, 180, 0});
    c.towelContainer = armful.AddChild("Towel Place", {0, -0.21f, 0.62f});
    c.parcelContainer = armful.AddChild("Parcel Place", {0, -0.2f, 0.64f});
    c.boxingGlovesContainer = armful.AddChild("Gloves Place", {0, -0.2f, 0.62f});
    c.largeHatsContainer = armful.AddChild("Large Hat Place", {0, -0.19f, 0.64f}, {14, 160, 0});
    c.smallHatsContainer = armful.AddChild("Small Hat Place", {0, -0.19f, 0.64f}, {0, 150, 0});
    c.shoesContainer = armful.AddChild("Shoes Place", {0, -0.19f, 0.64f}, {0, 140, 0});

    c.bucketContainer = left.AddChild("Bucket Place", {0, -0.24f, 0.04f});
    // Held near the top of its handle, with the head hanging down.
    c.mopContainer = right.AddChild("Mop Place", {-0.04f, -0.15f, 0.03f});
    c.weaponContainer = right.AddChild("Weapon Place", {-0.04f, 0, 0.03f});
    c.bookContainer = right.AddChild("Book Place", {-0.1f, 0.07f, 0.06f});
    c.paperOrMedicineContainer = right.AddChild("Paper Place", {-0.06f, 0.05f, 0.04f});
    c.bandagesContainer = right.AddChild("Bandages Place", {-0.06f, 0.05f, 0.04f});
    c.shampooContainer = right.AddChild("Shampoo Place", {-0.06f, 0.05f, 0.04f});
    c.razorContainer = right.AddChild("Razor Place", {-0.05f, 0.03f, 0.04f});
    c.discContainer = right.AddChild("Disc Place", {-0.09f, 0.07f, 0.05f});
    c.dartsContainer = right.AddChild("Darts Place", {-0.09f, 0.06f, 0.05f});
    c.telephoneCardContainer = right.AddChild("Card Place", {-0.08f, 0.07f, 0.05f});
    c.glassesContainer = right.AddChild("Glasses Place", {-0.14f, 0.06f, 0.05f});
    c.otherObjectsContainer = right.AddChild("Other Place", {-0.06f, 0.05f, 0.04f});
}

} // namespace

Animator& AddHandsModel(SceneObject& eye, HandController& controller) {
    SceneObject& model = eye.AddChild("Hands Model");
    model.Add<FirstPersonView>();
    SceneObject& both = model.AddChild("Hands");
    std::vector<SceneObject*> bones;
    SceneObject& right = AddHand(both, "R", 1, bones);
    SceneObject& left = AddHand(both, "L", -1, bones);
    AddPlaces(controller, both, right, left);

    // Beside the bones and not above them, so that a held object is never merged into the hands.
    SceneObject& skin = model.AddChild("Skin");
    skin.Add<Skeleton>().Bind(bones);
    MeshBuilder m;
    Hand(m, 0);
    Hand(m.Push({}, {}, {-1, 1, 1}), BonesPerHand);
    m.Pop().AddTo(skin.AddChild("Hands Mesh"), {}, MeshMotion::Skinned);
    return model.Add<Animator>("Hands");
}

} // namespace Content
