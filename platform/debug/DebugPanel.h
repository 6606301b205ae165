/// The testers' panel of named actions in categories, on a canvas of its own. F1 or its corner button opens it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class RectTransform;

struct DebugOption {
    std::string category;
    std::string name;
    Callback<> action;
    /// Lower comes first within the category.
    int sortPriority = 0;
};

class DebugPanel final : public Component {
public:
    /// Makes the panel, which is kept across scene loads. The program does so only with `--dev`.
    static DebugPanel& Install();
    /// Null unless it is installed.
    static DebugPanel* Instance();

    /// An option goes with its action's owner.
    void AddOption(DebugOption option);
    /// As listed: by category in order of first appearance, then by priority.
    std::vector<DebugOption> Options() const;
    /// As a tester's press does: an exception is caught and reported. False if there is no such option.
    bool Run(const std::string& category, const std::string& name);

    bool IsOpen() const;
    void SetOpen(bool open);

private:
    void BuildFrame();
    void BuildList();

    std::vector<DebugOption> _options;
    Ref<RectTransform> _sheet;
    Ref<RectTransform> _list;
};
