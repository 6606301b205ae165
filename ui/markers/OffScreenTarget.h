/// Marks a world object that wants a marker over it, or an arrow on the screen's edge while it is out of view.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"

class IndicatorView;
class JsonMembers;

/// The looks that a marker can have.
namespace OffScreenIdentifiers {

constexpr const char* Prisoner = "Prisoner";
constexpr const char* Object = "Object";
constexpr const char* BuildingObject = "Building Object";
/// Has no arrow.
constexpr const char* Dialogue = "Dialogue";
constexpr const char* ComeHere = "Come Here";
constexpr const char* Fight = "Fight";
constexpr const char* Navigation = "Navigation";
constexpr const char* NPC = "NPC";
/// Has no marker at all.
constexpr const char* Censored = "Censored";

} // namespace OffScreenIdentifiers

struct OffScreenTargetConfig {
    /// The identifier whose targets use it unless they are given another.
    std::string id;
    bool showOffScreenIndicator = false;
    bool alwaysStayOnScreen = false;
    bool scalesInPerspective = false;
    bool alignToBottom = true;
    float minScale = 0;
    float maxScale = 0;

    void Members(JsonMembers& member);
};

/// The marker stands on the object's own position. Each kind of target starts with the identifier that suits it.
class OffScreenTarget : public Component {
public:
    explicit OffScreenTarget(std::string identificator = OffScreenIdentifiers::Object);

    std::string identificator;
    /// The identifier's own when left empty.
    const OffScreenTargetConfig* config = nullptr;

    /// With the target and whether it is now active.
    static inline Event<OffScreenTarget&, bool> TargetStateChanged;

    bool IsVisible() const { return _isVisible || _isHeld; }
    void SetVisible(bool isVisible);
    /// Keeps it shown whatever `SetVisible` says, for a reason of the holder's own, until released; so a door lit
    /// for whoever waits behind it and by a task is put out by neither alone.
    void SetHeld(bool isHeld);
    void Activate() { SetVisible(true); }
    void Deactivate() { SetVisible(false); }

    /// The icon of the task card that lights it, which its marker shows; empty while the card does not light it.
    const Sprite& CardIcon() const { return _cardIcon; }
    void SetCardIcon(Sprite icon) { _cardIcon = std::move(icon); }

    const OffScreenTargetConfig& Config() const;
    bool ShowOffScreenIndicator() const;
    /// Overrides the configuration for this target.
    void SetShowOffScreenIndicator(bool show) { _localShowOffscreenValue = show; }

    IndicatorView* OnScreenView() const { return _onScreenView; }
    IndicatorView* OffScreenView() const { return _offScreenView; }
    void SetIndicatorViews(IndicatorView* onScreenView, IndicatorView* offScreenView);

protected:
    virtual void ViewsDidSet() {}
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    Ref<IndicatorView> _onScreenView;
    Ref<IndicatorView> _offScreenView;
    std::optional<bool> _localShowOffscreenValue;
    Sprite _cardIcon;
    bool _isVisible = false;
    bool _isHeld = false;

    void Announce(bool wasVisible);
};

class NPCOffScreenTarget final : public OffScreenTarget {
public:
    NPCOffScreenTarget() : OffScreenTarget(OffScreenIdentifiers::NPC) {}
};

class ComeHereOffScreenTarget final : public OffScreenTarget {
public:
    ComeHereOffScreenTarget() : OffScreenTarget(OffScreenIdentifiers::ComeHere) {}
};

class BuildingObjectOffScreenTarget final : public OffScreenTarget {
public:
    BuildingObjectOffScreenTarget() : OffScreenTarget(OffScreenIdentifiers::BuildingObject) {}
};
