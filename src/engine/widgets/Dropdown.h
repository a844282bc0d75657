#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Control.h"
#include "engine/widgets/Text.h"

namespace engine {

class ScrollView;

/// Picks one of several texts from a list that opens over everything else.
class Dropdown final : public Control {
public:
    std::function<void(int)> onValueChanged;
    /// Shows the chosen option.
    Handle<Text> caption;

    /// The look of the open list: makes `frame` hold a scroll view, whose content stacks its children.
    std::function<ScrollView&(SceneObject& frame)> buildList;
    /// The look of one option, on an object that is a button already.
    std::function<void(SceneObject& item, const std::string& option, bool isChosen)> buildItem;

    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option.
    int value() const { return m_value; }
    /// Kept within the options. A change calls `onValueChanged`, also when it is made by code.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

private:
    void OnTap() override;
    void OnDisable() override { Close(); }
    void BuildPopup(SceneObject& popup);
    void PlaceList(SceneObject& frame) const;
    void Choose(int value);
    void Close();

    std::vector<std::string> m_options;
    int m_value = 0;
    Handle<SceneObject> m_popup;
};

}  // namespace engine
