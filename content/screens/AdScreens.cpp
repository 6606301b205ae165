/*
 * Defines three templates: a full-screen advert, a banner and a house advert. Each builder makes
 * its own canvas on the root it is given, draws a poster or card, and lays its controls in a safe
 * area above. The two full-screen builders share AddPoster and AddCountdown, then hand the labels,
 * buttons and posters to the component that runs the advert.
 */
#include "content/screens/AdScreens.h"

#include "content/screens/kit/ScreenKit.h"
#include "platform/canvas/Canvas.h"
#include "platform/scene/Template.h"
#include "platform/sdk/AdScreen.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/tweens/Tweens.h"
#include "services/master/ads/LocalAd.h"

namespace Content {
namespace {

using namespace Ui;
using Vexmoor::Master::LocalAd;

// Lower than AdOrder, so a full-screen advert covers the banner.
constexpr int BannerOrder = 25000;
constexpr int AdOrder = 30000;

// `id` is the stem of the text entries: "soap" leads to "soapName" and "soapSlogan", so a new
// advert needs both in the "Adverts" table.
struct Advert {
    std::string id;
    const char* emoji;
    Color color;
};

const Advert Adverts[] = {{"soap", "🧼", Blue}, {"porridge", "🥣", Orange}, {"cake", "🎂", Purple}};
const Advert Promotion{"pigeon", "🐦", Teal};

LocalizedString Text(const std::string& entry) {
    return {"Adverts", entry};
}

RectTransform& MakeCanvas(SceneObject& root, int sortingOrder) {
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas.Rectangle();
}

// Draws one advert over the whole screen. Landscape puts the picture on the left and the words on
// the right; portrait stacks the picture above the words. The poster blocks touches, so taps do
// not reach what lies behind it.
RectTransform& AddPoster(RectTransform& screen, const Advert& advert, bool isPortrait = false) {
    RectTransform& poster = AddRect(screen, "Poster");
    poster.blocksTouches = true;
    auto& backdrop = poster.Node().Add<Image>();
    backdrop.SetColor(advert.color);
    backdrop.bottomTint = Color::White().Shaded(0.6f);

    const Vec2 picture = isPortrait ? Vec2(0, 500) : Vec2(-480, 30);
    const Vec2 words = isPortrait ? Vec2(0, -250) : Vec2(380, 30);
    AddRays(poster, At(Anchor::Center, picture, {900, 900}), Color::White());
    // The radius of 220 is half of 440, which makes the badge a circle.
    RectTransform& badge = AddCard(poster, At(Anchor::Center, picture, {440, 440}), Cream, 220);
    AddPicture(badge, Sized(270, 270), Sprite::Emoji(advert.emoji));
    Tweens::Scale(badge.Node(), 1.08f, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .InRealTime();
    // Name and slogan sit 120 above and below the centre of the words: at 150 and -90 in
    // landscape, at -130 and -370 in portrait.
    AddTitle(poster, At(Anchor::Center, words + Vec2(0, 120), {900, 280}), Text(advert.id + "Name"), 120, Gold);
    AddTitle(poster, At(Anchor::Center, words - Vec2(0, 120), {860, 180}), Text(advert.id + "Slogan"), 58);
    AddText(poster, At(Anchor::TopLeft, {60, -40}, {500, 60}), Text("badge"), 40, Color::White(), Anchor::Left);
    return poster;
}

Label& AddCountdown(RectTransform& safeArea) {
    return AddTitle(safeArea, At(Anchor::TopRight, {-50, -30}, {130, 130}), {}, 96);
}

void BuildAdScreen(SceneObject& root) {
    RectTransform& screen = MakeCanvas(root, AdOrder);
    // Each in turn, so that none comes twice running and watching one uses up none of the game's random numbers.
    static std::size_t shown = 0;
    // The counter outlives the screen, so successive adverts run soap, porridge, cake and then
    // soap again.
    AddPoster(screen, Adverts[shown++ % std::size(Adverts)]);
    RectTransform& safeArea = AddSafeArea(screen);
    auto& ad = root.Add<Sdk::AdScreen>();
    ad.countdownLabel = AddCountdown(safeArea);
    ad.closeButton = AddButton(safeArea, At(Anchor::BottomLeft, {60, 60}, {480, 124}), Text("skip"), Grey);
    ad.finishButton = AddButton(safeArea, At(Anchor::BottomRight, {-60, 60}, {520, 150}), Text("finish"), Green,
                                Sprite::Named("hud/check"));
    // The advert holds the input modal, so its own keys have to get through.
    AddModalShortcut(ad.closeButton->Rectangle(), Key::Escape);
    AddModalShortcut(ad.finishButton->Rectangle(), Key::Enter);
}

// Shows the first advert in the list each time and leaves the rotation of the full-screen adverts
// alone. The inset of 6 lets the background show as a border around the card.
void BuildBanner(SceneObject& root) {
    auto& background = AddRect(AddSafeArea(MakeCanvas(root, BannerOrder)), "Banner").Node().Add<Image>();
    RectTransform& card = AddCard(background.Rectangle(), Fill(Insets::All(6)), Adverts[0].color, 20);
    AddPicture(card, At(Anchor::Left, {20, 0}, {68, 68}), Sprite::Emoji(Adverts[0].emoji));
    AddTitle(card, Fill({.left = 100, .right = 20}), Text(Adverts[0].id + "Name"), 46);
}

// Builds the same promotion twice, first for landscape and then for portrait, as one entry. The
// safe area is added after both posters, so the controls lie above them.
void BuildHouseAd(SceneObject& root) {
    RectTransform& screen = MakeCanvas(root, AdOrder);
    auto& ad = root.Add<LocalAd>();
    ad.ads = {
        {AddPoster(screen, Promotion).Node(), AddPoster(screen, Promotion, true).Node(), "com.vexmoor.pigeonpost"}};
    // Both posters fill the same screen and are built active, so the entry is switched off here
    // and neither shows at first.
    ad.ads.front().Deactivate();

    RectTransform& safeArea = AddSafeArea(screen);
    ad.timerText = AddCountdown(safeArea);
    // Has the corner, offset and size that AddCountdown uses, so a change to one place has to be
    // made in the other as well.
    ad.closeAdButton =
        AddButton(safeArea, At(Anchor::TopRight, {-50, -30}, {130, 130}), {}, Red, Sprite::Named("hud/cross"));
    ad.closeAdButton->OnClick += {&ad, &LocalAd::Hide};
    AddModalShortcut(ad.closeAdButton->Rectangle(), Key::Escape, Anchor::Bottom);
    Button& visit = AddButton(safeArea, At(Anchor::Bottom, {0, 60}, {560, 150}), Text("visit"));
    visit.OnClick += {&ad, &LocalAd::GoToUrl};
    AddModalShortcut(visit.Rectangle(), Key::Enter);
}

} // namespace

// The names come from the classes that own the templates, so both sides use the same constant.
void DefineAdTemplates() {
    Template::Define(Sdk::AdScreen::TemplateName, BuildAdScreen);
    Template::Define(Sdk::LocalAdMediation::BannerTemplateName, BuildBanner);
    Template::Define(LocalAd::TemplateName, BuildHouseAd);
}

} // namespace Content
