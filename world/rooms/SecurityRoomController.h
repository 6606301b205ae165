/// The guards' room, where the yard's equipment is kept.
#pragma once

#include "world/rooms/PrisonRoom.h"

class SecurityRoomController final : public PrisonRoom {};
