/*
 * Hands the base class the items for the prisoner's build, and passes the skin type of an
 * activated suit to the skin changer.
 */
#include "characters/suits/BodySuitChangerComponent.h"

#include "characters/looks/ByEnum.h"

void BodySuitChangerComponent::Init(SkinChangerComponent& skinChanger, BodyStyle bodyStyle) {
    _skinChanger = skinChanger;
    SuitChangerComponent::Init();
    File(ByEnum(bodyStyle, {fatSuits, thinSuits, muscleSuits}));
}

void BodySuitChangerComponent::OnSuitActivated(Suit& suit) {
    _skinChanger->SetSkin(suit.SkinType());
}
