/// Rehabilitation as prisoners, tasks and the rehabilitation game see it.
#pragma once

#include <vector>

class IRehabilitationSource;

/// A room in which prisoners are rehabilitated.
class IRehabilitationObject {
public:
    virtual ~IRehabilitationObject() = default;

    virtual int ID() const = 0;
    /// How many prisoners one rehabilitation takes.
    virtual int UnitsCount() const = 0;
};

struct RehabilitationTaskData {
    std::vector<int> unitsId;
    int rehabilitationObjectId = 0;
};

class IRehabilitationObserver {
public:
    virtual ~IRehabilitationObserver() = default;

    virtual void OnRehabilitationTaskCompleted(IRehabilitationSource&, const RehabilitationTaskData&) {}
    virtual void OnMiniGameCompleteConfirmed(IRehabilitationSource&) {}
};

class IRehabilitationSource {
public:
    virtual ~IRehabilitationSource() = default;

    virtual void AddObserver(IRehabilitationObserver* observer) = 0;
    virtual void RemoveObserver(IRehabilitationObserver* observer) = 0;
    /// None unless the running rehabilitation has that prisoner.
    virtual IRehabilitationObject* GetObjectByPrisonerId(int prisonerId) const = 0;
    virtual void NotifyMiniGameCompleteConfirmed() = 0;
};
