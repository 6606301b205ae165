/// Follows each finger and shortcut key from its down to its up. Only the platform uses it; the game sees `Pointers`.
#pragma once

#include <vector>

#include "platform/canvas/KeyShortcut.h"
#include "platform/canvas/Pointers.h"

struct Touch;

class PointerRouter final : public Object {
public:
    PointerRouter();

    void Add(KeyShortcut& shortcut);
    void Release(const SceneObject& object);

    /// The object whose handlers get a touch at that point, or null.
    static SceneObject* TargetAt(Vec2 screenPoint);
    /// The enabled ones that take touches.
    static std::vector<Ref<IPointerHandler>> HandlersOn(const SceneObject& object);

private:
    struct Press {
        PointerEvent event;
        Ref<SceneObject> target;
        std::vector<Ref<IPointerHandler>> handlers;
        Key key = Key::None;
        bool answersWhileModal = false;
    };

    void Route();
    void Follow(const Touch& touch);
    void FollowKeys();
    void Begin(SceneObject& target, const PointerEvent& event, Key key = Key::None, bool answersWhileModal = false);
    void End(int fingerId, bool mayClick);
    void OfferToScrollView(const Press& press);
    Press* Find(int fingerId);
    static void Tell(const Press& press, void (IPointerHandler::*notice)(const PointerEvent&));

    std::vector<Press> _presses;
    std::vector<Ref<KeyShortcut>> _shortcuts;
};
