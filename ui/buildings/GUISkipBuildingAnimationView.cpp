#include "ui/buildings/GUISkipBuildingAnimationView.h"

#include <utility>

#include "platform/canvas/CanvasParticles.h"
#include "platform/tweens/Tweens.h"

void GUISkipBuildingAnimationView::Show(float showSkipDelay, Callback<> onSkipAction) {
    _onSkipAction = std::move(onSkipAction);
    Node().SetActive(true);
    particles->Play(particleCount, *attractor);
    Tweens::DelayedCall(showSkipDelay, {this,
                                        [this] {
                                            particles->StopAndClear();
                                            Node().SetActive(false);
                                            std::exchange(_onSkipAction, {})();
                                        }})
        .InRealTime();
}
