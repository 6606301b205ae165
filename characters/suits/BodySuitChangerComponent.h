/// A slot whose items are cut for each build and leave some skin bare: body, pants or shoes.
#pragma once

#include "characters/suits/SuitChangerComponent.h"

class BodySuitChangerComponent final : public SuitChangerComponent {
public:
    std::vector<Suit*> fatSuits;
    std::vector<Suit*> thinSuits;
    std::vector<Suit*> muscleSuits;

    void Init(SkinChangerComponent& skinChanger, BodyStyle bodyStyle);

private:
    void OnSuitActivated(Suit& suit) override;

    Ref<SkinChangerComponent> _skinChanger;
};
