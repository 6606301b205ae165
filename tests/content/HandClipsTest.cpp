/*
 * Plays the clip behind each hand trigger on a hands model and checks which events the animator
 * reports. Both kinds of event land in one list, which is compared with what the trigger's member
 * name and animation name call for, so their order is tested too.
 */
#include "content/characters/HandsModel.h"
#include "platform/animation/Animator.h"
#include "player/hands/HandAnimatorTrigger.h"
#include "player/hands/HandController.h"
#include "tests/support/EngineTest.h"

namespace {

using HandClipsTest = EngineTest;

/// By how the trigger's name starts; the first that fits counts.
std::string MomentOf(const std::string& trigger) {
    // "TakeBit" has to stand before "Take", which is a prefix of it: the other way round, such a
    // trigger would be expected to give PickUpObject.
    const std::pair<const char*, const char*> moments[] = {{"TakeBit", "ReadyToTakeBit"},
                                                           {"Take", "PickUpObject"},
                                                           {"Give", "GiveObject"},
                                                           {"Throw", "Throw"},
                                                           {"Press", "Interact"},
                                                           {"Button", "Interact"},
                                                           {"Lever", "Interact"},
                                                           {"Fill", "FillTray"},
                                                           {"Hit", "Attack"}};
    for (const auto& [start, moment] : moments) {
        if (trigger.starts_with(start)) return moment;
    }
    // An empty moment means that none is expected; the test drops it from its list.
    return {};
}

TEST_F(HandClipsTest, EveryActionGivesItsMomentAndThenItsEndAndLoopsGiveNothing) {
    AllowUnsetFields();
    Animator* animator = nullptr;
    Scene::Build([&] {
        SceneObject& logic = SceneObject::Create("Logic");
        logic.SetActive(false);
        animator = &Content::AddHandsModel(SceneObject::Create("Eye"), logic.Add<HandController>());
    });
    std::vector<std::string> heard;
    for (const char* event : {"OnAnimationEvent", "OnTriggerCompleted"})
        animator->Listen(event, {this, [&](const std::string& name) { heard.push_back(name); }});

    for (HandAnimatorTrigger trigger : EnumValues<HandAnimatorTrigger>()) {
        const std::string member = EnumName(trigger), name = HandAnimatorTriggerExtension::GetAnimationName(trigger);
        const bool loops = name.find("Idle") != std::string::npos || name.find("Run") != std::string::npos;
        // A member starting with "Throw" whose clip is named "X" expects {"Throw", "X"}; a loop
        // with no listed start expects nothing.
        std::vector<std::string> expected{MomentOf(member), loops ? "" : name};
        std::erase(expected, "");

        // Cleared before the trigger, so that events of the clip before don't count for this one.
        heard.clear();
        animator->SetTrigger(name);
        // A clip that doesn't loop has to report its end within this second.
        RunSeconds(loops ? 3.5f : 1);
        EXPECT_EQ(heard, expected) << member;
    }
}

} // namespace
