/// The one skeleton that everybody shares. Meshes are modelled around it with arms and legs hanging straight down.
#pragma once

#include <functional>
#include <string>

#include "content/characters/Figures.h"
#include "platform/modelling/MeshBuilder.h"

namespace Content::Rig {

/// A paired bone is the right one; the left one follows it.
enum Bone {
    Hips,
    Chest,
    Head,
    Lids,
    Pupils,
    Mouth,
    Smile,
    Frown,
    Teeth,
    Brow,
    Arm = Brow + 2,
    Forearm = Arm + 2,
    Palm = Forearm + 2,
    Fingers = Palm + 2,
    Index = Fingers + 2,
    Thigh = Index + 2,
    Shin = Thigh + 2,
    Foot = Shin + 2,
    BoneCount = Foot + 2
};

constexpr float HipsHeight = 0.74f, ChestHeight = 0.86f, NeckHeight = 1.24f;
constexpr float ShoulderX = 0.26f, ShoulderHeight = 1.16f, ElbowHeight = 0.91f, WristHeight = 0.73f;
constexpr float LegX = 0.11f, LegTop = 0.72f, KneeHeight = 0.405f, AnkleHeight = 0.09f;
constexpr Vec3 HeadCenter{0, 1.48f, 0.01f};
/// From the head's centre.
constexpr Vec3 RightEye{0.088f, 0.03f, 0.195f}, MouthCenter{0, -0.125f, 0.19f}, RightBrow{0.092f, 0.122f, 0.2f};

using Modeller = std::function<void(MeshBuilder&)>;

/// Bones, limbs, eyes, a shadow and an animator for the clips of that name.
Figure Build(SceneObject& root, const std::string& clipsName);

/// A skinned part on a new child of `parent`. `model` runs only the first time that `name` is asked for.
MeshRenderer& AddPart(SceneObject& parent, const std::string& name, const Modeller& model, Material material = {});

/// Runs `shapes` for the right side (0), and mirrored for the left (1). Add the side to a paired bone.
void BothSides(MeshBuilder& m, const std::function<void(int side)>& shapes);

/// `shapes`, on the head bone and measured from the head's centre.
Modeller OnHead(Modeller shapes);

} // namespace Content::Rig
