/// Draws a dot under every finger, for recordings and for debugging.
#pragma once

#include <map>

#include "foundation/patterns/GameObjectPool.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Callback.h"

class CanvasGroup;

class GUITapEffect final : public RectComponent, public IPoolableObject {
public:
    Required<CanvasGroup> canvasGroup{"canvasGroup"};
    float fadeDuration = 0.3f;

    void Init() override;
    void Dispose() override { Node().SetActive(false); }

    // Both are ignored once it is fading.
    void SetPosition(Vec2 screenPos);
    void Fade(Callback<> onComplete);

private:
    bool _isFadingOut = false;
};

class GUITapVisualizer final : public Component {
public:
    /// A `GUITapEffect`.
    Template tapEffectPrefab;
    Required<::Canvas> canvas{"canvas"};

    void Init(GameObjectPool& pool) { _pool = pool; }
    ::Canvas& Canvas() const { return *canvas; }
    /// Gives back the dots of the fingers that are down.
    void RemoveEffects();

private:
    void EachFrame(float deltaTime) override;
    void AddEffect(int fingerId, Vec2 position);
    void FadeEffect(int fingerId);

    Ref<GameObjectPool> _pool;
    std::map<int, Ref<GUITapEffect>> _activeTouches;
};
