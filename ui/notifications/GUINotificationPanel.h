/// Shows short messages with an icon, one after another.
#pragma once

#include <deque>

#include "foundation/patterns/GameObjectPool.h"

class Button;
class Image;
class Label;
class LocalizedString;
class RectTransform;
class Sprite;

class GUINotification final : public Component, public IPoolableObject {
public:
    Required<Image> icon{"icon"};
    Required<Label> label{"label"};

    void Init() override {}
    void Dispose() override { Node().SetActive(false); }
    void Init(const Sprite& sprite, const LocalizedString& message);
};

class GUINotificationPanel final : public Component {
public:
    float displayDuration = 3;
    /// A `GUINotification`.
    Template notificationPrefab;
    Required<RectTransform> container{"container"};
    /// It covers the message, and catches touches only while one shows.
    Required<Button> skipButton{"skipButton"};

    void Init(GameObjectPool& pool);

    void AddNotification(const Sprite& icon, const LocalizedString& text);
    /// One from the pool.
    void AddNotification(GUINotification& notification);
    void ClearNotifications();
    /// The message on show still runs its time.
    void SetPaused(bool isPaused);
    void OnSkipClicked();

private:
    void EachFrame(float deltaTime) override;
    void DisplayNextIfFree();
    void RemoveCurrent();

    Ref<GameObjectPool> _pool;
    float _timer = 0;
    bool _isPaused = false;
    std::deque<Ref<GUINotification>> _queue;
    Ref<GUINotification> _currentNotification;
};
