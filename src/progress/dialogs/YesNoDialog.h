#pragma once

#include <functional>
#include <string>

#include "engine/Prelude.h"

namespace engine {
class Text;
}

/// A question in a scene of its own. A level that is running stands still until it is answered.
class YesNoDialog : public Component {
public:
    using Response = std::function<void(bool confirmed)>;

    void OnConfirm();
    void OnCancel();

    Handle<Text> m_header;
    Handle<Text> m_description;
    /// Pauses or unpauses the level, if there is one.
    std::function<void(bool paused)> m_setLevelPaused = [](bool) {};

protected:
    explicit YesNoDialog(std::string_view sceneName) : m_sceneName(sceneName) {}

    static void Open(std::string_view sceneName, const std::string& header, const std::string& description,
                     Response response);
    void OnCreate() override;

private:
    void Answer(bool confirmed);

    std::string_view m_sceneName;
    bool m_wasPausedWhenDialogOpened = false;
};
