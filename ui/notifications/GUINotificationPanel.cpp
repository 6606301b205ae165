/*
 * Messages wait in a queue and are shown one at a time. A message ends by its timer or by the skip
 * button, both through the same handler, which then starts the next. `Init` has to come first,
 * since it supplies the pool that messages are taken from and returned to.
 */
#include "ui/notifications/GUINotificationPanel.h"

#include "foundation/extensions/TransformExtensions.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"

void GUINotification::Init(const Sprite& sprite, const LocalizedString& message) {
    icon->SetSprite(sprite);
    label->SetText(message);
}

void GUINotificationPanel::Init(GameObjectPool& pool) {
    _pool = pool;
    _isPaused = false;
    skipButton->Node().SetActive(false);
    skipButton->OnClick += {this, &GUINotificationPanel::OnSkipClicked};
}

void GUINotificationPanel::AddNotification(const Sprite& icon, const LocalizedString& text) {
    auto& notification = _pool->Get<GUINotification>(notificationPrefab);
    notification.Init(icon, text);
    AddNotification(notification);
}

void GUINotificationPanel::AddNotification(GUINotification& notification) {
    _queue.emplace_back(notification);
    DisplayNextIfFree();
}

// Does not go on to the next message, so the panel is left empty. The queue is emptied before its
// messages are pooled.
void GUINotificationPanel::ClearNotifications() {
    RemoveCurrent();
    for (GUINotification* waiting : std::exchange(_queue, {})) _pool->Pool(waiting->Node());
}

void GUINotificationPanel::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    DisplayNextIfFree();
}

void GUINotificationPanel::OnSkipClicked() {
    RemoveCurrent();
    DisplayNextIfFree();
}

// The pause is not checked here; it only holds back the next message.
void GUINotificationPanel::EachFrame(float deltaTime) {
    if (!_currentNotification) return;
    _timer -= deltaTime;
    if (_timer <= 0) OnSkipClicked();
}

void GUINotificationPanel::DisplayNextIfFree() {
    // Callers need not check anything, as a call at the wrong moment changes nothing. With a
    // duration of 3, three messages added together end after about 3, 6 and 9 seconds.
    if (_currentNotification || _isPaused || _queue.empty()) return;
    _currentNotification = _queue.front();
    _queue.pop_front();

    SceneObject& shown = _currentNotification->Node();
    shown.SetActive(true);
    shown.SetParent(&container->Node(), KeepPose::Local);
    // Clears whatever local pose the message kept when it was given its new parent.
    TransformExtensions::ResetLocal(shown);
    _timer = displayDuration;
    skipButton->Node().SetActive(true);
}

void GUINotificationPanel::RemoveCurrent() {
    if (!_currentNotification) return;
    _pool->Pool(std::exchange(_currentNotification, nullptr)->Node());
    skipButton->Node().SetActive(false);
}
