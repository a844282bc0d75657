#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include "platform/InputFeed.h"

namespace platform {

/// The window's source of input: posts what SDL reports of pointer, keyboard, controller and accelerometer.
class SdlInput {
public:
    explicit SdlInput(SDL_Window& window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Handle(const SDL_Event& event);
    /// Once a frame, for what is a state rather than an event.
    void ReadDevices();

private:
    void HandleFinger(PointerAction action, const SDL_TouchFingerEvent& finger);
    glm::vec2 MousePosition(int x, int y) const;
    void OpenFirstController();
    void ReadController() const;
    void ReadAccelerometer() const;

    SDL_Window& m_window;
    SDL_Joystick* m_controller = nullptr;
    SDL_Sensor* m_accelerometer = nullptr;
};

}  // namespace platform
