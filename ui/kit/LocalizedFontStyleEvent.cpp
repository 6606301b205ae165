/*
 * Looks up the current language's style on start and at each language change, and sends it through
 * `OnUpdateAsset`, to which the component itself subscribes.
 */
#include "ui/kit/LocalizedFontStyleEvent.h"

#include "platform/canvas/Label.h"

void LocalizedFontStyleEvent::WhenStarted() {
    OnUpdateAsset += {this, &LocalizedFontStyleEvent::OnUpdateFontStyle};
    Localization::OnLanguageChanged() += {this, &LocalizedFontStyleEvent::OnLanguageChanged};
    OnLanguageChanged();
}

void LocalizedFontStyleEvent::OnLanguageChanged() {
    const auto style = styles.find(Localization::Language());
    // The pointer leads into `styles`, so a listener must not keep it past the removal of that
    // entry.
    OnUpdateAsset(style != styles.end() ? &style->second : nullptr);
}

void LocalizedFontStyleEvent::OnUpdateFontStyle(const FontStyleConfig* style) {
    Label* text = Node().Find<Label>();
    if (!style || !text) return;

    // Starting from the label's own style keeps whatever the configuration leaves unset.
    TextStyle applied = text->Style();
    if (style->font) applied.weight = *style->font;
    if (const auto& material = style->fontMaterial) {
        applied.outlineWidth = material->outlineWidth;
        applied.outlineColor = material->outlineColor;
        applied.shadowDrop = material->shadowDrop;
    }
    // Comes after `font`, so that bold wins over the cut chosen there.
    if (style->overrideIsBold && style->isBold) applied.weight = FontWeight::Bold;
    text->SetStyle(applied);
}
