/*
 * Checks the orientation every frame, but touches the canvas scaler only after a turn or when
 * forced.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/CanvasScaler.h"
#include "platform/Screen.h"

/// Scales a dialog's canvas with the longer side of the screen.
class SettingsDialogScalarFixer final : public Component {
public:
    void HandleOrientationChange(bool force) {
        const platform::ScreenOrientation orientation = platform::CurrentOrientation();
        // The exchange stands first so that a forced call stores the orientation too. The Unknown
        // start lets the first known orientation through.
        if (std::exchange(m_lastScreenOrientation, orientation) == orientation && !force) return;
        if (m_canvasScaler) m_canvasScaler->matchWidthOrHeight = platform::IsPortrait(orientation) ? 1 : 0;
    }

    Handle<CanvasScaler> m_canvasScaler;

private:
    void OnUpdate() override { HandleOrientationChange(false); }

    platform::ScreenOrientation m_lastScreenOrientation = platform::ScreenOrientation::Unknown;
};
