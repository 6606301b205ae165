/*
 * Builds a hidden panel once on its own canvas and fills it with a row of buttons per category.
 * The options are what lasts; the rows are thrown away and rebuilt from `Options` whenever the
 * panel is opened, or gains an option while open. `BuildFrame` makes the sheet and the list, so it
 * must run before anything opens the panel or asks whether it is open.
 */
#include "platform/debug/DebugPanel.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/KeyShortcut.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/PlainWidgets.h"
#include "platform/canvas/ScrollView.h"
#include "platform/core/Engine.h"
#include "platform/core/Lists.h"
#include "platform/input/PointerRelease.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int SortingOrder = 10000;
constexpr Vec2 RowSize{1500, 96};

// Reads as null once the panel is destroyed, after which `Install` builds a new one.
Ref<DebugPanel> instance;

// The row is named after its category, which `BuildList` compares to tell when the next row
// starts.
RectTransform& AddRow(RectTransform& list, const std::string& category) {
    RectTransform& row = list.AddChild(category);
    row.SetSize(RowSize);
    row.Node().Add<Layout>(LayoutKind::Row, 16.0f).alignment = Anchor::Left;
    RectTransform& heading = row.AddChild("Heading");
    heading.SetSize({360, RowSize.y});
    PlainWidgets::AddText(heading, category, 40).SetStyle({.size = 40, .alignment = Anchor::Left});
    return row;
}

} // namespace

DebugPanel& DebugPanel::Install() {
    if (instance) return *instance;
    Scene::Build([] {
        instance = Canvas::Create("Debug Panel", SortingOrder).Node().Add<DebugPanel>();
        instance->Node().KeepAcrossLoads();
        instance->BuildFrame();
    });
    return *instance;
}

DebugPanel* DebugPanel::Instance() {
    return instance;
}

void DebugPanel::AddOption(DebugOption option) {
    _options.push_back(std::move(option));
    // A closed panel can wait, since `SetOpen` lists everything afresh.
    if (IsOpen()) BuildList();
}

std::vector<DebugOption> DebugPanel::Options() const {
    std::vector<DebugOption> options = _options;
    // Only the copy is filtered. An option whose action is gone stays in `_options`, where it
    // still holds its category's place in the order.
    std::erase_if(options, [](const DebugOption& option) { return !option.action; });
    std::ranges::stable_sort(options, {}, [this](const DebugOption& option) {
        // The iterator to a category's first option serves as its rank. With options added as A,
        // B, A, both of A come before B; equal priorities keep the order of adding because the
        // sort is stable.
        return std::pair(std::ranges::find(_options, option.category, &DebugOption::category), option.sortPriority);
    });
    return options;
}

bool DebugPanel::Run(const std::string& category, const std::string& name) {
    // `Options` returns a copy, so an action may add options without upsetting this loop. Of two
    // options with the same category and name, the first listed runs.
    for (const DebugOption& option : Options()) {
        if (option.category != category || option.name != name) continue;
        Engine::Guard(option.action);
        return true;
    }
    return false;
}

bool DebugPanel::IsOpen() const {
    return _sheet->Node().IsActiveSelf();
}

void DebugPanel::SetOpen(bool open) {
    // Opening a panel that is already open refreshes its list.
    if (open) BuildList();
    _sheet->Node().SetActive(open);
}

void DebugPanel::BuildFrame() {
    RectTransform& root = RectTransform::Of(Node());
    _sheet = root.AddChild("Sheet");
    _sheet->SetSize({RowSize.x + 80, 980});
    // Starts closed. This flag is the whole open state, which `IsOpen` reads back.
    _sheet->Node().SetActive(false);
    _sheet->Node().Add<PointerRelease>();
    PlainWidgets::PaintCard(*_sheet, PlainWidgets::Dark.WithAlpha(0.95f));

    _list = _sheet->AddChild("List");
    _list->Place(Anchor::Top, Vec2(0), RowSize);
    auto& column = _list->Node().Add<Layout>(LayoutKind::Column, 16.0f);
    column.padding = Insets::Sides(0, 40);
    column.fitsHeight = true;
    _sheet->Node().Add<ScrollView>().content = _list;

    Button& toggle = PlainWidgets::AddButton(root, "Debug (F1)", {220, 80}, PlainWidgets::Light);
    toggle.Rectangle().Place(Anchor::Bottom, {0, 4}, {220, 80});
    toggle.Node().Add<KeyShortcut>(std::vector{Key::F1});
    toggle.OnClick += {this, [this] { SetOpen(!IsOpen()); }};
}

void DebugPanel::BuildList() {
    for (SceneObject* row : _list->Node().Children()) {
        // Doomed objects last until the frame's end, so the old rows are switched off now to keep
        // them from showing beside the new ones.
        row->SetActive(false);
        row->Destroy();
    }
    RectTransform* row = nullptr;
    for (const DebugOption& option : Options()) {
        // Relies on `Options` keeping each category together: A, A, B makes two rows, while A, B,
        // A would make three.
        if (!row || row->Node().Name() != option.category) row = &AddRow(*_list, option.category);
        PlainWidgets::AddButton(*row, option.name, {500, RowSize.y}, PlainWidgets::Accent).OnClick += option.action;
    }
}
