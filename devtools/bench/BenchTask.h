/// The bench's task: a row with the ids of its units, which the tester completes by hand.
#pragma once

#include "needs/contracts/ITask.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "tasks/model/PrisonTask.h"

class Image;
class Label;

namespace Prototypes::Needs::Scripts {

class Task final : public Component, public ITask {
public:
    Required<Label> indexLabel{"indexLabel"};
    Required<Label> needLabel{"needLabel"};
    Required<Image> background{"background"};
    Required<SceneObject> outline{"outline"};
    /// Shown only for a need: the flows do not expect their tasks to be cancelled.
    Required<SceneObject> cancelButton{"cancelButton"};
    Color baseColor;
    Color fightColor;
    Color rehabilitationColor;

    void SetData(const NeedSources& units, NeedsTypes needType, TaskCategory category, const std::string& label);
    /// The scene owns the row, so this shares nothing: its holders let go when the row reports its end.
    std::shared_ptr<ITask> Handle() { return {std::shared_ptr<void>(), this}; }
    const NeedSources& Units() const { return _units; }
    void CancelTask();

    NeedsTypes NeedType() const override { return _needType; }
    bool CanAddUnit() const override { return true; }
    void AddUnit(INeedSource& unit) override;
    void RemoveUnit(INeedSource& unit) override;
    void SetAsCurrentTask(bool isCurrent) override;
    void CompleteTask() override;

private:
    void ShowUnits();
    void FinishUnits();

    NeedSources _units;
    NeedsTypes _needType = NeedsTypes::None;
    TaskCategory _taskCategory = TaskCategory::Regular;
};

} // namespace Prototypes::Needs::Scripts
