/*
 * Defines the templates of the mini-games and of the picture cards they are played with.
 * DefineMiniGameTemplates walks the config records and registers a builder for each card and for
 * each game. A game's builder makes either a collect game, which gets its cards and a row of slots
 * at once, or a select game, which gets empty places and the config. Both lay out their places
 * with AddPlaces, and both kinds of card come from BuildCard, so size, spacing and click area are
 * shared.
 */
#include "content/rehabilitation/MiniGames.h"

#include "content/kit/Paints.h"
#include "content/kit/Placing.h"
#include "content/kit/Signs.h"
#include "content/sounds/Sounds.h"
#include "foundation/GameLayers.h"
#include "foundation/config/Configs.h"
#include "foundation/config/minigames/MiniGameConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "needs/rehabilitation/minigames/CollectMiniGame.h"
#include "needs/rehabilitation/minigames/SelectMiniGame.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Label.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"

namespace Content {
namespace {

constexpr float CardSize = 0.48f;
constexpr float Pitch = 0.58f;
// The card's picture is what follows this prefix in its name. BuildCard cuts it off by length
// without comparing it, so a card's name has to begin with it.
constexpr std::string_view CardPrefix = "card:";

void Plate(MeshBuilder& m, Color color, Vec2 size, float z, float depth = 0.01f) {
    m.Glow(color, 0.7f).Extrude({0, 0, z}, Outlines::RoundedRectangle(size, 0.08f), depth);
}

void AddMark(SceneObject& card, const std::string& name, Color color, const Model& sign) {
    AddPart(card, name, {-0.17f, 0.17f, 0.09f}, 0, [&](MeshBuilder& m) {
        m.Glow(Paints::White).Disc({}, 0.125f, Math::Forward, 20);
        m.Glow(color).Disc({0, 0, 0.004f}, 0.108f, Math::Forward, 20);
        // Scaled to nothing, so the mark is there from the start but unseen until it is scaled up.
        // BuildCard keeps no reference to it, so it has to be found within the card.
        sign(m.Glow(Paints::White));
    }).SetLocalScale(Vec3(0));
}

ParticleEmitter& AddSparkles(SceneObject& card, const std::string& name, ParticleSettings settings) {
    // Set here for the three emitters of a card, so colours or an end scale given by the caller
    // would be overwritten.
    settings.colors = {Paints::Token, Paints::White};
    settings.endScale = 0.2f;
    return card.AddChild(name, {0, 0, 0.1f}).Add<ParticleEmitter>(std::move(settings));
}

MiniGameObject& BuildCard(SceneObject& card, const Template& name) {
    auto& object = card.Add<MiniGameObject>();
    SceneObject& tile =
        AddPart(card, "Tile", {}, 0, [](MeshBuilder& m) { Plate(m, Paints::White, Vec2(CardSize), 0.04f, 0.04f); });
    AddPicture(tile, {0, 0, 0.065f}, 0, Sprite::Emoji(name.Name().substr(CardPrefix.size())), CardSize * 0.78f);
    // The frame is 0.08 larger than the tile and shows as a rim of 0.04 around it. At 0.56 it is
    // still narrower than the pitch, so the frames of two neighbours do not touch.
    object.selectedFrame =
        AddPart(tile, "Frame", {}, 0, [](MeshBuilder& m) { Plate(m, Paints::Token, Vec2(CardSize + 0.08f), 0.025f); });
    object.selectedFrame->SetActive(false);

    // Seen from the front, +x is to the left.
    AddMark(card, "Tick", Paints::Money, [](MeshBuilder& m) {
        m.Tube({{0.06f, 0, 0.01f}, {0.02f, -0.045f, 0.01f}, {-0.055f, 0.05f, 0.01f}}, 0.018f);
    });
    AddMark(card, "Cross", Paints::Danger, [](MeshBuilder& m) {
        // One slanting stroke and its mirror image cross in the middle.
        m.MirrorX([&] { m.Capsule({-0.045f, -0.045f, 0.01f}, {0.045f, 0.045f, 0.01f}, 0.017f); });
    });

    object.idleParticle = AddSparkles(card, "Idle",
                                      {.shape = ParticleShape::Sparkle,
                                       .rate = 1,
                                       .loops = true,
                                       .size = {0.05f, 0.08f},
                                       .speed = {0, 0.03f},
                                       .area = {CardSize, CardSize, 0},
                                       .playsOnActivation = true});
    object.selectParticle = AddSparkles(
        card, "Select", {.burst = 10, .lifetime = {0.25f, 0.4f}, .size = {0.04f, 0.07f}, .speed = {0.5f, 0.9f}});
    object.animator = card.Add<MiniGameObjectAnimator>();
    object.animator->effect = AddSparkles(
        card, "Cheer",
        {.shape = ParticleShape::Star, .burst = 10, .lifetime = {0.4f, 0.7f}, .speed = {0.6f, 1.1f}, .spin = 200});
    object.animator->animator = card.Add<Animator>("MiniGameCard");
    object.tapAudioSource = AddSound(card, "Pick Up", false);

    card.SetLayer(GameLayers::Clickable);
    // As wide as the pitch, not the card, so neighbouring click areas meet without a gap and
    // without overlapping. As a trigger it is found by the ray but pushes nothing.
    card.Add<BoxCollider>(Vec3(Pitch, Pitch, 0.1f), Vec3(0, 0, 0.05f)).SetTrigger(true);
    return object;
}

/// Centred on x = 0 and read from left to right.
Spots AddCardRow(SceneObject& parent, const std::string& name, float y, int count) {
    // Four cards stand at x = 0.87, 0.29, -0.29 and -0.87. The step is negative because +x is to
    // the left for the viewer.
    return AddSpotRow(parent, name, {Pitch * (count - 1) / 2, y, 0}, {-Pitch, 0, 0}, count);
}

/// Two rows at the top of the board.
Spots AddPlaces(SceneObject& root, int count) {
    // An odd count gives the upper row one more: 7 become 4 and 3. The rows are centred
    // separately, so the lower one is then shifted by half a pitch.
    Spots places = AddCardRow(root, "Place", 0.6f, (count + 1) / 2);
    for (SceneObject* place : AddCardRow(root, "Place", 0.6f - Pitch, count / 2)) places.push_back(place);
    return places;
}

std::vector<CollectMiniGameObjectContainer*> AsContainers(const Spots& spots) {
    std::vector<CollectMiniGameObjectContainer*> containers;
    for (SceneObject* spot : spots) {
        containers.push_back(&spot->Add<CollectMiniGameObjectContainer>());
        // The spot serves as its own container, so a card put there lands exactly on the place.
        containers.back()->container = spot;
    }
    return containers;
}

RehabilitationMiniGame& BuildCollectGame(SceneObject& root, const MiniGameConfig& config) {
    auto& game = root.Add<CollectMiniGame>();
    game.objectsContainers = AsContainers(AddPlaces(root, config.maxItemsCount));
    for (const Template& card : config.correctObjects)
        game.correctObjectsInstances.push_back(&BuildCard(root.AddChild(card.Name()), card));
    for (const Template& card : config.otherObjects)
        game.incorrectObjectsInstances.push_back(&BuildCard(root.AddChild(card.Name()), card));

    // The row is as long as the number to collect, not as the list of correct cards. With 3 slots
    // the plate is 3 * 0.58 + 0.08 = 1.82 wide and the squares lie at -0.58, 0 and 0.58, the same
    // places that AddCardRow gives the containers, though in the opposite order.
    const int slots = config.correctObjectsCount;
    SceneObject& row = AddPart(root, "Slots", {0, -0.62f, 0}, 0, [&](MeshBuilder& m) {
        Plate(m, Paints::Wood, {Pitch * slots + 0.08f, Pitch + 0.04f}, 0);
        m.At({Pitch * (1 - slots) / 2, 0, 0}, [&] {
            m.Row(slots, {Pitch, 0, 0}, [&] { Plate(m, Paints::DarkWood, Vec2(CardSize), 0.008f); });
        });
    });
    game.itemsContainer = row.Add<MiniGameObjectsContainer>();
    game.itemsContainer->points = AsContainers(AddCardRow(row, "Slot", 0, slots));
    return game;
}

RehabilitationMiniGame& BuildSelectGame(SceneObject& root, const MiniGameConfig& config) {
    auto& game = root.Add<SelectMiniGame>();
    // The game keeps this pointer, so the record has to outlive it. No cards are built here.
    game.config = &config;
    game.objectsContainers = AddPlaces(root, config.maxItemsCount);
    AddLettering(root, {0.25f, -0.6f, 0.01f}, 0, {1.3f, 0.24f}, Paints::White)
        .SetText(LocalizedString("Rehabilitation", "leftToPick"));
    // Stands to the right of the words for the viewer. The words reach from x = 0.9 to -0.4 and
    // the number from -0.4 to -0.9, so together they are centred.
    game.label = AddLettering(root, {-0.65f, -0.6f, 0.01f}, 0, Vec2(0.5f), Paints::Token);
    return game;
}

} // namespace

void DefineMiniGameTemplates() {
    for (const MiniGameConfig* config : Configs::All<MiniGameConfig>()) {
        // A card listed by several records is defined again by the same builder, so it makes no
        // difference which definition counts.
        for (const auto* cards : {&config->correctObjects, &config->otherObjects}) {
            for (const Template& card : *cards)
                Template::Define(card.Name(), [card](SceneObject& root) { BuildCard(root, card); });
        }
        // An id that does not begin with "collect", in lower case, makes a select game, whatever
        // it is called. The id is also the entry of the game's description in the texts.
        Template::Define(config->id, [config](SceneObject& root) {
            RehabilitationMiniGame& game =
                config->id.starts_with("collect") ? BuildCollectGame(root, *config) : BuildSelectGame(root, *config);
            game.descriptionString = LocalizedString("Rehabilitation", config->id);
        });
    }
}

} // namespace Content
