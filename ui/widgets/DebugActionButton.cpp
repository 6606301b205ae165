/*
 * Starts a real-time delay when the pointer goes down and kills it when the pointer goes up, so
 * that only an unbroken hold casts the ray from the middle of the screen.
 */
#include "ui/widgets/DebugActionButton.h"

#include "characters/prisoner/Prisoner.h"
#include "platform/application/Application.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/tweens/Tweens.h"

void DebugActionButton::OnPointerDown(const PointerEvent&) {
    _hold.Kill();
    _hold = Tweens::DelayedCall(holdTime, {this, &DebugActionButton::ReportAimedPrisoner}).InRealTime();
}

void DebugActionButton::OnPointerUp(const PointerEvent&) {
    _hold.Kill();
}

void DebugActionButton::ReportAimedPrisoner() {
    for (const RaycastHit& hit : Physics::RaycastAll(Camera::Main()->ScreenPointToRay(Screen::Size() / 2.0f))) {
        // Hits with no prisoner among their parents are passed over, and the return keeps it to
        // one report a hold.
        if (auto* prisoner = hit.Node().FindInParents<Prisoner>()) return OnPrisonerSelected(*prisoner);
    }
}
