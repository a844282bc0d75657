#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/Text.h"

/// Sets the pace of everything on the engine's time, for this scene and those after it. Game time is not affected.
class TimeSlider final : public Component {
public:
    void SetTimeScale(float val) const {
        Shared<FrameClock>().timeScale = val;
        timeScaleText->SetText(fmt::format("{:.2f}", val));
        TimeScaleChanged.Raise(val);
    }

    Handle<Text> timeScaleText;
    Event<float> TimeScaleChanged;
};

/// Shows each value that a time slider announces.
class TestEventListener final : public Component {
public:
    Handle<TimeSlider> m_timeSlider;
    Handle<Text> m_testText;

private:
    void OnEnable() override {
        SubscribeWhileEnabled(m_timeSlider->TimeScaleChanged, &TestEventListener::OnTimeScaleChanged);
    }

    void OnTimeScaleChanged(float val) { m_testText->SetText(fmt::format("WOOT {:.7g}", val)); }
};
