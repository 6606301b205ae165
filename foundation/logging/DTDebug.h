/// The game's layered diagnostic log. It is silent in the shipped game; what must always show goes to `Log`.
#pragma once

#include <string_view>

enum class DTLogMessageType { Unimportant, Info, Warning, Error };

namespace DTLogLayers {

constexpr std::string_view Common = "Common";
constexpr std::string_view TasksGeneration = "Tasks Generation";
constexpr std::string_view PrisonerState = "Prisoner State";
constexpr std::string_view PlayerInteractor = "Player Interactor";
constexpr std::string_view PrisonersGeneration = "Prisoners Generation";
constexpr std::string_view FileSystem = "File System";
constexpr std::string_view StateMachine = "State Machine";
constexpr std::string_view CollectableObjectsSystem = "Collectable Objects System";
constexpr std::string_view SteppedPrisonersTask = "Stepped Prisoners Task";
constexpr std::string_view HandsController = "Hands Controller";
constexpr std::string_view Audio = "Audio";
constexpr std::string_view Cook = "Cook";
constexpr std::string_view NeedsSystem = "Needs System";
constexpr std::string_view Rehab = "Rehab";

} // namespace DTLogLayers

namespace DTDebug {

/// Writes "[prefix or layer] message:tag", but only after `SetOutputEnabled(true)`.
void Log(std::string_view message, std::string_view layerName, DTLogMessageType messageType = DTLogMessageType::Info,
         std::string_view preffix = {}, std::string_view tag = {}, bool duplicateInConsole = false);
void LogError(std::string_view message, std::string_view layerName, std::string_view preffix = {},
              std::string_view tag = {});

/// `Info` for a value that is no level.
DTLogMessageType GetLogMessage(DTLogMessageType messageType);

void SetOutputEnabled(bool enabled);

} // namespace DTDebug
