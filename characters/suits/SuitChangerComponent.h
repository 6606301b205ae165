/// Shows one item at a time in one of a prisoner's five slots.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/suits/BodyPartType.h"
#include "characters/suits/SkinChangerComponent.h"

/// Marks one wearable mesh.
class Suit final : public Component {
public:
    BodyPartType partType{};
    std::string id;
    ::SkinType skinType = ::SkinType::None;

    BodyPartType PartType() const { return partType; }
    const std::string& Id() const { return id; }
    ::SkinType SkinType() const { return skinType; }
};

class SuitChangerComponent : public Component {
public:
    std::vector<Suit*> suits;

    void Init();
    /// An id that this slot does not hold leaves it empty.
    void SetSuit(const std::string& id);
    void SetRandomSuit();
    const Suit* CurrentSuit() const { return _currentSuit; }

protected:
    virtual void OnSuitActivated(Suit&) {}
    /// Each replaces an earlier item of its id.
    void File(const std::vector<Suit*>& items);

private:
    std::map<std::string, Suit*> _suitMap;
    Suit* _currentSuit = nullptr;
};
