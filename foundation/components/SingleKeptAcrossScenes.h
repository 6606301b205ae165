/// Keeps its top-level object across scene loads. Of several objects with one, only the first stays.
#pragma once

#include "platform/scene/Component.h"

/// Told when the object that it is on has become the one that is kept.
class ISharable {
public:
    virtual ~ISharable() = default;

    virtual void SetAsShared() = 0;
};

class SingleKeptAcrossScenes final : public Component {
private:
    void WhenCreated() override;

    static inline Ref<SingleKeptAcrossScenes> _single;
};
