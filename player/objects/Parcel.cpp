#include "player/objects/Parcel.h"

#include "characters/prisoner/Prisoner.h"

void Parcel::Init() {
    PickableObject::Init();
    Deactivate();
}

void Parcel::Init(Prisoner& owner, GameObjectPool& pool) {
    _owner = owner;
    _pool = pool;
}

void Parcel::Deactivate() {
    SetState(CollectableObjectState::NotActive);
    Node().SetActive(false);
}

void Parcel::Collect() {
    _pool->Pool(Node());
}
