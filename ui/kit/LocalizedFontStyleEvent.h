/// Gives the label on its object the type that suits the current language.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/canvas/TextStyle.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

struct FontStyleConfig {
    /// The typeface's cut.
    std::optional<FontWeight> font;
    /// Its outline and shadow are taken over.
    std::optional<TextStyle> fontMaterial;
    bool overrideIsBold = false;
    /// False changes nothing.
    bool isBold = false;
};

/// By language.
using LocalizedFontStyle = std::map<std::string, FontStyleConfig>;
using EngineEventFontStyle = Event<const FontStyleConfig*>;

class LocalizedFontStyleEvent final : public Component {
public:
    LocalizedFontStyle styles;

    /// With none for a language that has no style.
    EngineEventFontStyle OnUpdateAsset;

    void OnUpdateFontStyle(const FontStyleConfig* style);

private:
    void WhenStarted() override;
    void OnLanguageChanged();
};
