/*
 * Opens a list of options on a canvas of its own and keeps the chosen index. A tap builds the
 * popup, whose option buttons lead to Choose and whose backdrop closes it. The value passes
 * through SetValueWithoutNotify, which keeps it in range and updates the caption.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

namespace {

constexpr int kPopupSortOrder = 10000;
constexpr float kScreenMargin = 16;  // canvas units

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The open list's buttons hold indices into the old options.
    Close();
    m_options = std::move(options);
    SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int value) {
    const int before = m_value;
    SetValueWithoutNotify(value);
    // Passes a copy, since the handler may destroy this dropdown while its argument is still in
    // use.
    if (m_value != before) Call(onValueChanged, int{m_value});
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The upper limit is applied first, so that with no options, where it is -1, the result is 0.
    m_value = std::max(0, std::min(value, static_cast<int>(m_options.size()) - 1));
    if (caption) caption->SetText(m_options.empty() ? "" : m_options[m_value]);
}

void Dropdown::OnTap() {
    if (m_options.empty()) return;
    Call(feedback);
    m_popup = Object().AddChild("DropdownBackdrop", [this](SceneObject& popup) { BuildPopup(popup); });
}

void Dropdown::BuildPopup(SceneObject& popup) {
    popup.Add<Canvas>().sortOrder = kPopupSortOrder;
    popup.Add<Button>([this] { Close(); });

    SceneObject& frame = popup.AddChild("DropdownList");
    ScrollView& scroll = buildList(frame);
    SceneObject& items = scroll.content->Object();
    for (int i = 0; i < static_cast<int>(m_options.size()); ++i) {
        SceneObject& item = items.AddChild("Option " + m_options[i]);
        item.Add<Button>([this, i] { Choose(i); }).feedback = feedback;
        buildItem(item, m_options[i], i == m_value);
    }
    PlaceList(frame);
    scroll.ScrollTo(items.Child(m_value));
}

/// Under the dropdown, or over it where that shows more.
void Dropdown::PlaceList(SceneObject& frame) const {
    const Placement screen = PlacementOf(*frame.Parent());
    const Rect room = Padding::All(kScreenMargin).Inside(screen.area);
    const Rect pixels = PlacementOf(Object()).ScreenRect();
    const Rect own{screen.FromScreen(pixels.min).value_or(Vec2{0}), screen.FromScreen(pixels.max).value_or(Vec2{0})};

    // At least as wide as the dropdown, but never wider than the room.
    Vec2 size{std::min(std::max(own.Size().x, WidthOf(frame).preferred), room.Size().x), 0};
    const float height = HeightOf(frame, size.x).preferred;
    // Each side offers the list's height or the space there, whichever is less. A list of 300 with
    // 200 below and 500 above gets 200 or 300, so it opens above.
    const float below = std::min(height, own.min.y - room.min.y);
    const float above = std::min(height, room.max.y - own.max.y);
    size.y = std::max(below, above);
    const Vec2 wanted{own.min.x, below >= above ? own.min.y - size.y : own.max.y};
    const Vec2 corner = glm::clamp(wanted, room.min, room.max - size);
    frame.GetOrAdd<RectTransform>().Place(Anchor::BottomLeft, corner - screen.area.min).SetSize(size);
}

void Dropdown::Choose(int value) {
    // Closes first, because the change handler may destroy the dropdown.
    Close();
    SetValue(value);
}

void Dropdown::Close() {
    // The handle is emptied before the popup is destroyed, so closing again does nothing.
    if (SceneObject* popup = std::exchange(m_popup, nullptr)) popup->Destroy();
}

}  // namespace engine
