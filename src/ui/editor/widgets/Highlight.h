#pragma once

#include <functional>

#include "engine/Prelude.h"

/// Shows a mark for as long as something holds, such as that a tool is the current one.
class Highlight final : public Component {
public:
    Highlight(SceneObject& mark, std::function<bool()> isOn) : m_mark(mark), m_isOn(std::move(isOn)) {}

private:
    void OnEnable() override { UpdateHighlight(); }
    void OnLateUpdate() override { UpdateHighlight(); }
    void UpdateHighlight() const { m_mark->SetActive(m_isOn()); }

    Handle<SceneObject> m_mark;
    std::function<bool()> m_isOn;
};
