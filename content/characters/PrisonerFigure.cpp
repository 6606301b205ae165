/*
 * Builds the prisoner's model and fits it with the components that animate, dress, equip and voice
 * him. AddPrisonerFigure has the rig made first, because the helpers hang their places, emitters
 * and sounds from its bones, and then collects a pointer to each component in the figure it
 * returns. Places for held things are children of bones, so they follow the clips. Most emitters
 * wait on a shelf below the model instead, and the effects component gets separate points on the
 * bones to go with them. The collider fields of the animator controller are left for the caller.
 */
#include "characters/body/EyesController.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/body/PrisonerAudioSource.h"
#include "characters/body/PrisonerContainers.h"
#include "characters/body/PrisonerEffects.h"
#include "content/characters/Figures.h"
#include "content/characters/body/Rig.h"
#include "content/characters/wardrobe/Dressing.h"
#include "content/sounds/Sounds.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/EyeAnimator.h"
#include "platform/particles/ParticleEmitter.h"

namespace Content {
namespace {

/// A hand keeps the chest's orientation unless a clip turns it, so what it holds is upright by default.
PrisonerContainers& AddContainers(SceneObject& root, const Figure& figure) {
    SceneObject &right = *figure.rightHand, &left = *figure.leftHand, &chest = *figure.chest;
    auto& c = root.Add<PrisonerContainers>();
    c.medicineContainer = right.AddChild("Medicine Place", {0, 0.04f, 0.04f});
    // What takes two hands still hangs from the right one alone, shifted along -x towards the
    // middle of the body: the tray by 0.24 m, the parcel by 0.16 and the barbell by 0.34.
    c.trayContainer = right.AddChild("Tray Place", {-0.24f, 0.02f, 0.06f});
    c.guitarMovingContainer = right.AddChild("Carried Guitar Place", {0, 0, 0.02f}, {0, 90, -28});
    // Hung from the chest, so that the guitar stays still against the body while both hands move
    // over it.
    c.guitarPlayingContainer = chest.AddChild("Played Guitar Place", {-0.29f, 0.2f, 0.29f}, {0, 0, 68});
    // The same angles as the played guitar. As a hand keeps the chest's orientation by default,
    // the guitar does not turn when it passes from one place to the other.
    c.guitarLeavingContainer = left.AddChild("Leaving Guitar Place", {0.03f, 0.02f, -0.03f}, {0, 0, 68});
    c.bookMovingContainer = right.AddChild("Carried Book Place", {0.02f, -0.04f, 0.04f}, {0, 90, 0});
    c.bookReadingContainer = left.AddChild("Read Book Place", {0.16f, 0.06f, 0.02f}, {40, 0, 0});
    // Equal to the reading place in hand, offset and angles, so the book does not jump between the
    // two. The same goes for the two ball places below.
    c.bookLeavingContainer = left.AddChild("Leaving Book Place", {0.16f, 0.06f, 0.02f}, {40, 0, 0});
    c.ballContainer = right.AddChild("Ball Place", {-0.04f, -0.06f, 0.11f});
    c.ballMovingContainer = right.AddChild("Carried Ball Place", {-0.04f, -0.06f, 0.11f});
    c.barbellContainer = right.AddChild("Barbell Place", {-0.34f, 0, 0});
    // The bucket hangs clear of the leg, and the mop is carried upright beside the body, its head just off the floor.
    c.bucketContainer = left.AddChild("Bucket Place", {-0.17f, -0.26f, 0});
    c.mopContainer = right.AddChild("Mop Place", {0.08f, 0.1f, 0.04f});
    c.cleaningMopContainer = right.AddChild("Cleaning Mop Place", {}, {40, 0, 0});
    // Hung from the model and not from a hand, so that the bucket stays put beside him while his
    // arms work the mop.
    c.cleaningBucketContainer = figure.model->AddChild("Cleaning Bucket Place", {-0.6f, 0.15f, 0.25f});
    c.paperContainer = right.AddChild("Paper Place", {0, 0, 0.08f});
    c.parcelContainer = right.AddChild("Parcel Place", {-0.16f, 0.02f, 0.06f});
    c.phoneContainer = right.AddChild("Phone Place", {-0.03f, 0.02f, 0});
    c.razorContainer = right.AddChild("Razor Place", {0, 0.04f, 0.02f});
    c.dartContainer = right.AddChild("Dart Place", {-0.02f, 0.06f, 0.03f});
    c.shampooContainer = right.AddChild("Shampoo Place", {0, 0.02f, 0.06f});
    return c;
}

// Each emitter gets an object of its own, so that one can be moved or turned without the others.
ParticleEmitter& AddEmitter(SceneObject& parent, const std::string& name, Vec3 position, ParticleSettings settings) {
    return parent.AddChild(name, position).Add<ParticleEmitter>(std::move(settings));
}

// The two spark places are 0.2 m apart and 0.2 m in front of the bone, clear of its middle.
// AddFightEffects makes two hit effects as well.
SceneObject* AddHitPoint(SceneObject& bone, Vec3 position) {
    SceneObject& point = bone.AddChild("Hit Point", position);
    for (float x : {-0.1f, 0.1f}) point.AddChild("Hit Spark Place", {x, 0, 0.2f});
    return &point;
}

void AddFightEffects(PrisonerEffects& e, SceneObject& shelf, const Figure& figure) {
    const Color gold = Color::Hex(0xFFC93C);
    // In the order head, chest, hips; code that picks a point by index depends on it.
    e.hitPoints = {AddHitPoint(*figure.head, {0, 0.22f, 0}), AddHitPoint(*figure.chest, {0, 0.15f, 0}),
                   AddHitPoint(*figure.hips, {})};
    for (ParticleShape shape : {ParticleShape::Star, ParticleShape::Sparkle}) {
        // Both emitters serve all three hit points. They are made at the shelf's origin, at his
        // feet, so they must be brought to a point before they play. Each gives one short burst of
        // 10.
        e.hitEffects.push_back(&AddEmitter(shelf, "Hit", {},
                                           {.shape = shape,
                                            .colors = {gold, Color::White(), Color::Hex(0xFF7A3C)},
                                            .burst = 10,
                                            .duration = 0.1f,
                                            .lifetime = {0.25f, 0.45f},
                                            .size = {0.2f, 0.32f},
                                            .endScale = 0.3f,
                                            .speed = {2, 3.4f},
                                            .drag = 3,
                                            .spin = 300}));
    }
    // Hung from the head itself, level with its middle and 0.38 m in front of the face. At 6 stars
    // a second, each living 0.9 to 1 second, five or six are in the air at a time, and they follow
    // the head as it moves.
    e.knockedEffect = AddEmitter(*figure.head, "Knocked Out", {0, 0.24f, 0.38f},
                                 {.shape = ParticleShape::Star,
                                  .colors = {gold},
                                  .rate = 6,
                                  .loops = true,
                                  .lifetime = {0.9f, 1},
                                  .size = {0.15f, 0.19f},
                                  .speed = {1, 1.1f},
                                  .direction = Math::Right,
                                  .spread = 5,
                                  .drag = 2.5f,
                                  .spin = 200,
                                  .orbit = 330,
                                  .followsObject = true});
    // He lies on his back then, and the stars circle above his face.
    e.knockedEffect->Node().SetLocalEulerAngles({90, 0, 0});
}

PrisonerEffects& AddEffects(SceneObject& root, const Figure& figure) {
    // Below the model, so that the effects go along with him, yet apart from the bones, so that no
    // clip swings them.
    SceneObject& shelf = figure.model->AddChild("Effects");
    auto& e = root.Add<PrisonerEffects>();
    AddFightEffects(e, shelf, figure);
    // Three puffs a second, living 1.1 to 1.7 seconds, keep about three to five in the air. Each
    // doubles in size, and the negative gravity makes it rise.
    e.poisonEffect = AddEmitter(shelf, "Smell", {},
                                {.shape = ParticleShape::Puff,
                                 .colors = {Color::Hex(0x9BC53D, 0.55f), Color::Hex(0x6FA02E, 0.55f)},
                                 .rate = 3,
                                 .loops = true,
                                 .lifetime = {1.1f, 1.7f},
                                 .size = {0.14f, 0.22f},
                                 .endScale = 2,
                                 .speed = {0.15f, 0.3f},
                                 .spread = 70,
                                 .gravity = -0.25f,
                                 .spin = 40});
    // Two points for a single smell emitter, one on either side of the chest.
    for (float x : {-0.3f, 0.3f}) e.poisonPoints.push_back(&figure.chest->AddChild("Armpit", {x, 0.2f, 0.05f}));
    // Already in its place, 0.9 m up at the middle of the body, so it needs no point of its own on
    // a bone.
    e.clothesChangedEffect = AddEmitter(shelf, "Clothes Changed", {0, 0.9f, 0},
                                        {.shape = ParticleShape::Sparkle,
                                         .colors = {Color::White(), Color::Hex(0xFFE27A), Color::Hex(0x8FE3FF)},
                                         .burst = 30,
                                         .duration = 0.1f,
                                         .lifetime = {0.6f, 1.1f},
                                         .size = {0.12f, 0.24f},
                                         .endScale = 0.2f,
                                         .speed = {0.6f, 1.4f},
                                         .area = {0.6f, 1.3f, 0.6f},
                                         .gravity = -0.6f,
                                         .drag = 2,
                                         .spin = 180});

    // One point in front of the face serves both the splash and the fire. It hangs from the head,
    // so both start where the head is turned.
    SceneObject& mouth = figure.head->AddChild("Lips", {0, 0.12f, 0.25f});
    e.foofSplashPoint = mouth;
    // 70 drops a second for 0.35 seconds make about 24. They leave forwards, and the positive
    // gravity pulls them down.
    e.foofSplashEffect = AddEmitter(shelf, "Splash", {},
                                    {.shape = ParticleShape::Drop,
                                     .colors = {Color::Hex(0x9BC53D), Color::Hex(0xC6D84A)},
                                     .rate = 70,
                                     .duration = 0.35f,
                                     .lifetime = {0.4f, 0.55f},
                                     .size = {0.06f, 0.12f},
                                     .speed = {1.2f, 2},
                                     .direction = Math::Forward,
                                     .spread = 16,
                                     .gravity = 6});
    e.firePoint = mouth;
    // 80 puffs a second for 0.8 seconds make 64. Each grows to 3.2 times its size, from 0.08 to
    // about 0.26 m for the smallest, and the negative gravity lifts it like flame.
    e.fireEffect = AddEmitter(shelf, "Fire", {},
                              {.shape = ParticleShape::Puff,
                               .colors = {Color::Hex(0xFFD23C), Color::Hex(0xFF8A1F), Color::Hex(0xF0452A)},
                               .rate = 80,
                               .duration = 0.8f,
                               .lifetime = {0.3f, 0.5f},
                               .size = {0.08f, 0.14f},
                               .endScale = 3.2f,
                               .speed = {2.2f, 3.2f},
                               .direction = Math::Forward,
                               .spread = 11,
                               .gravity = -2,
                               .spin = 200});
    e.sleepPoint = figure.head->AddChild("Snore Place", {0, 0.2f, 0.34f});
    // 0.9 signs a second, living 1.8 to 2 seconds, leave one or two to be seen at a time.
    e.sleepEffect = AddEmitter(shelf, "Sleep", {},
                               {.sprite = Sprite::Emoji("💤"),
                                .rate = 0.9f,
                                .loops = true,
                                .lifetime = {1.8f, 2},
                                .size = {0.11f, 0.13f},
                                .endScale = 2.2f,
                                .speed = {0.18f, 0.24f},
                                .direction = Math::Forward,
                                .spread = 25,
                                .gravity = -0.08f});
    return e;
}

PrisonerAudioSource& AddVoice(SceneObject& root, const Figure& figure) {
    // The name serves both the child object and the sound, so it must be spelt as AddSound expects
    // it. Without the written return type the lambda would return a copy and not the source on the
    // object.
    const auto sound = [&](const char* name) -> SFXAudioSource& {
        return AddSound(figure.model->AddChild(name, Math::Up), name, true);
    };
    // Each sound has a source of its own, 1 m above the model's origin, so that one can play
    // without cutting off another.
    auto& audio = root.Add<PrisonerAudioSource>();
    audio.blowingOutAudioSource = sound("Blowing Out");
    audio.snoringAudioSource = sound("Snoring");
    audio.foofSplashAudioSource = sound("Splash");
    audio.diarrheaAudioSource = sound("Diarrhoea");
    audio.toiletSittingAudioSource = sound("Toilet Sitting");
    return audio;
}

} // namespace

PrisonerFigure AddPrisonerFigure(SceneObject& root) {
    // The rig fills the Figure part, with the bones, animator and eyes; the prisoner's own fields
    // stay null until the lines below set them. The helpers take a plain Figure and so cannot read
    // those fields.
    PrisonerFigure figure{Rig::Build(root, "Prisoner")};
    figure.animatorController = &root.Add<PrisonerAnimatorController>();
    figure.animatorController->animator = figure.animator;
    figure.eyesController = &root.Add<EyesController>();
    figure.eyesController->animator = figure.eyes;
    figure.skinChanger = &AddLooks(root, figure);
    // Must follow AddLooks: the skin changer is dereferenced here and is null before that.
    figure.suit = &AddSuits(root, figure, *figure.skinChanger);
    figure.containers = &AddContainers(root, figure);
    figure.effects = &AddEffects(root, figure);
    figure.audio = &AddVoice(root, figure);
    return figure;
}

} // namespace Content
