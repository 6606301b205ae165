/*
 * Switches a group of door openers together. Init fills the group and listens to the unbuilt
 * rooms, whose openers join as they are built.
 */
#include "world/features/AICameraFeatureComponent.h"

#include "world/doors/Door.h"
#include "world/doors/DoorAutoOpen.h"
#include "world/rooms/BuildablePrisonRoom.h"

void AICameraFeatureComponent::Init() {
    // A copy, so later additions leave the configured list alone.
    _managed = doorsAutoOpens;
    for (BuildablePrisonRoom* room : buildableRooms) room->OnBuilt += {this, &AICameraFeatureComponent::OnRoomBuilt};
}

void AICameraFeatureComponent::SetFeatureActive(bool isActive) {
    _isActive = isActive;
    for (DoorAutoOpen* opener : _managed) opener->SetActive(isActive);
}

void AICameraFeatureComponent::AddDoorAutoOpen(DoorAutoOpen& doorAutoOpen) {
    if (Contains(_managed, &doorAutoOpen)) return;
    _managed.push_back(&doorAutoOpen);
    // A newcomer takes on the group's present state.
    doorAutoOpen.SetActive(_isActive);
}

void AICameraFeatureComponent::OnRoomBuilt(BuildablePrisonRoom& room) {
    // One notice is enough for each room.
    room.OnBuilt -= {this, &AICameraFeatureComponent::OnRoomBuilt};
    if (auto* opener = room.Door().Node().FindInChildren<DoorAutoOpen>()) AddDoorAutoOpen(*opener);
}
