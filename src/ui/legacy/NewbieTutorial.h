#pragma once

#include <array>

#include "engine/Prelude.h"

class Zi2GameManager;

/// The older first tutorial: ten panels that build a tower, mark a target and upgrade the tower for the player.
/// Panels 3, 5, 7 and 10 stay for a while of game time; the others wait for a tap.
class NewbieTutorial final : public Component {
public:
    void OnTap_Newbie1();
    void OnTap_Newbie2();
    void OnTap_Newbie4();
    void OnTap_Newbie6();
    void OnTap_Newbie8();
    void OnTap_Newbie9();

    std::array<Handle<SceneObject>, 10> panels;  // only the first is shown at the start
    Handle<Zi2GameManager> gameManager;          // the running level's, unless set

private:
    void OnStart() override;
    void OnUpdate() override;

    // Panels count from 1.
    void LeavePanel(std::size_t number) const;
    void PlayFor(float seconds);
    void CloseMenus() const;

    float timer1 = 0;  // seconds
};
