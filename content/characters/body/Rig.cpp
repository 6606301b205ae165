/*
 * Builds the skeleton with its limb solver, eyes, shadow and animator, and offers the helpers that
 * model parts onto it. Assembler creates bones with parents first and records them by Bone index,
 * then Bind hands them to the Skeleton and the limbs to the LimbSolver. Build returns pointers
 * into that hierarchy, and AddPart later hangs skinned, cached meshes on it.
 */
#include "content/characters/body/Rig.h"

#include "platform/animation/Animator.h"
#include "platform/animation/EyeAnimator.h"
#include "platform/animation/LimbSolver.h"
#include "platform/rendering/BlobShadow.h"
#include "platform/rendering/Skeleton.h"

namespace Content::Rig {
namespace {

// An arm's second bone ends in the middle of the hand, which is what clips place.
constexpr float ArmBone = ShoulderHeight - ElbowHeight;

class Assembler {
public:
    explicit Assembler(SceneObject& model) : _model(model), _body(model.AddChild("Body")) {
        Add(Hips, "Hips", _body, {0, HipsHeight, 0});
        Add(Chest, "Chest", Of(Hips), {0, ChestHeight, 0});
        Add(Head, "Head", Of(Chest), {0, NeckHeight, 0});
        Add(Lids, "Lids", Of(Head), HeadCenter + Vec3(0, RightEye.y + 0.07f, 0.12f));
        Add(Pupils, "Pupils", Of(Head), HeadCenter);
        Add(Mouth, "Mouth", Of(Head), HeadCenter + MouthCenter);
        Add(Smile, "Smile", Of(Head), HeadCenter + MouthCenter);
        Add(Frown, "Frown", Of(Head), HeadCenter + MouthCenter);
        Add(Teeth, "Teeth", Of(Head), HeadCenter + MouthCenter);
        for (int side : {0, 1}) {
            const std::string suffix = side == 0 ? "R" : "L";
            const float x = side == 0 ? 1 : -1;
            Add(Brow + side, "Brow" + suffix, Of(Head), HeadCenter + RightBrow * Vec3(x, 1, 1));
            AddArm(side, suffix, x);
            AddLeg(side, suffix, x);
        }
    }

    // Valid only for a bone already added, since the slots start out null. The order of the
    // constructor's calls rests on this.
    SceneObject& Of(int bone) const { return *_bones[bone]; }

    void Bind() const {
        // Each of the BoneCount slots is filled by now: nine single bones and nine pairs make 27.
        _model.Add<Skeleton>().Bind(_bones);
        _model.Add<LimbSolver>().limbs = _limbs;
    }

private:
    SceneObject& Add(int bone, const std::string& name, SceneObject& parent, Vec3 inModel) {
        return *(_bones[bone] = &AddPoint(name, parent, inModel));
    }

    SceneObject& AddPoint(const std::string& name, SceneObject& parent, Vec3 inModel) const {
        // Turns a position in the model into one in the parent by taking off the offsets in
        // between. The head at 1.24 becomes 1.24 - 0.12 - 0.74 = 0.38 under the chest. This holds
        // while those parents are unturned and unscaled, and `parent` must be the model or lie
        // below it.
        for (const SceneObject* above = &parent; above != &_model; above = above->Parent())
            inModel -= above->LocalPosition();
        return parent.AddChild(name, inModel);
    }

    void AddArm(int side, const std::string& suffix, float x) {
        const float armX = ShoulderX * x;
        SceneObject& arm = Add(Arm + side, "Arm" + suffix, Of(Chest), {armX, ShoulderHeight, 0});
        SceneObject& forearm = Add(Forearm + side, "Forearm" + suffix, Of(Chest), {armX, ElbowHeight, 0});
        SceneObject& palm = Add(Palm + side, "Palm" + suffix, forearm, {armX, WristHeight, 0});
        Add(Fingers + side, "Fingers" + suffix, palm, {armX, 0.64f, 0});
        Add(Index + side, "Index" + suffix, palm, {armX, 0.64f, 0});
        // Not a bone but a plain point, 0.25 below the elbow at a height of 0.66. Build finds it
        // by this name.
        SceneObject& hand = AddPoint("Hand" + suffix, Of(Chest), {armX, ElbowHeight - ArmBone, 0});

        const Vec3 reach = glm::normalize(Vec3(0.5f * x, -0.2f, 0.85f));
        const Vec3 downAndOut(0.62f * x, -1, -0.36f);
        // Takes out the part that runs along `reach`, so that `bend` is square to it.
        const Vec3 bend = glm::normalize(downAndOut - reach * glm::dot(downAndOut, reach));
        _limbs.push_back({&arm, &forearm, &hand, nullptr, arm.LocalPosition(), reach, bend, ArmBone, -1});
    }

    void AddLeg(int side, const std::string& suffix, float x) {
        SceneObject& thigh = Add(Thigh + side, "Thigh" + suffix, _body, {LegX * x, LegTop, 0});
        SceneObject& shin = Add(Shin + side, "Shin" + suffix, _body, {LegX * x, KneeHeight, 0});
        SceneObject& foot = Add(Foot + side, "Foot" + suffix, _body, {LegX * x, AnkleHeight, 0});
        // Leg bones hang from the body and not from the hips, so the joint is given apart, 0.02
        // below the hips.
        const Vec3 joint(LegX * x, LegTop - HipsHeight, 0);
        const Vec3 bend = glm::normalize(Vec3(0.15f * x, 0.6f, 0.8f));
        // Thigh and shin are both 0.315 long, so one length does for both. The two directions are
        // already square to each other: -0.8 * 0.6 + 0.6 * 0.8 = 0.
        _limbs.push_back({&thigh, &shin, &foot, &Of(Hips), joint, {0, -0.8f, 0.6f}, bend, LegTop - KneeHeight, 1});
    }

    SceneObject& _model;
    SceneObject& _body;
    std::vector<SceneObject*> _bones = std::vector<SceneObject*>(BoneCount);
    std::vector<LimbSolver::Limb> _limbs;
};

} // namespace

Figure Build(SceneObject& root, const std::string& clipsName) {
    SceneObject& model = root.AddChild("Figure");
    const Assembler bones(model);
    bones.Bind();
    bones.Of(Hips).AddChild("Shadow", {0, -0.3f, 0}).Add<BlobShadow>(0.5f);

    auto& eyes = model.Add<EyeAnimator>();
    eyes.lids = bones.Of(Lids);
    eyes.pupils = bones.Of(Pupils);
    auto& animator = model.Add<Animator>(clipsName);
    animator.SetLayerWeight(1, 0);
    return {&model,
            &bones.Of(Hips),
            &bones.Of(Chest),
            &bones.Of(Head),
            model.FindDescendant("HandL"),
            model.FindDescendant("HandR"),
            &bones.Of(Foot + 1),
            &bones.Of(Foot),
            &animator,
            &eyes};
}

MeshRenderer& AddPart(SceneObject& parent, const std::string& name, const Modeller& model, Material material) {
    // The name is the whole key, so whatever changes the shape has to show in it. Colour can
    // differ freely, as it goes into the material.
    const Mesh mesh = Mesh::Cached("figure/" + name, [&] {
        MeshBuilder m;
        model(m);
        return m.Build();
    });
    return parent.AddChild(name).Add<MeshRenderer>(mesh, std::move(material), MeshMotion::Skinned);
}

void BothSides(MeshBuilder& m, const std::function<void(int side)>& shapes) {
    shapes(0);
    // The scale of -1 mirrors the left copy, while `side` lets it pick its own bones.
    m.Push({}, {}, {-1, 1, 1});
    shapes(1);
    m.Pop();
}

Modeller OnHead(Modeller shapes) {
    // `shapes` is captured by value because the returned function outlives this call.
    return [shapes](MeshBuilder& m) { m.Bone(Head).At(HeadCenter, [&] { shapes(m); }); };
}

} // namespace Content::Rig
