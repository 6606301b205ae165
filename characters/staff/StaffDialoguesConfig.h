/// What Brit and the boss say.
#pragma once

#include "player/dialogues/DialogueData.h"

struct StaffDialoguesConfig {
    DialogueData britStockLine;
    DialogueData bossStockLine;
    /// It needs an option whose result is `AcceptTask`.
    DialogueData britAcceptDialogue;

    void Members(JsonMembers& member);
};
