#pragma once

#include <optional>

#include "engine/Prelude.h"

class ExceptionPanel;

/// Appends every exception that reaches the frame loop to the exception log, and shows the latest.
class ExceptionCatcher final : public Component {
public:
    void ShowExceptionLog() const;
    void ClearLog() const;

    Handle<ExceptionPanel> exceptionPanel;

private:
    void OnCreate() override;
    void OnDestroy() override { m_hook.reset(); }

    void HandleLogMessage(const platform::LogEntry& entry) const;
    void Show(std::string_view text) const;

    std::optional<platform::LogHook> m_hook;
};
