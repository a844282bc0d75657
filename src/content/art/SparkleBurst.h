#pragma once

#include <optional>

#include "content/sounds/Sound.h"
#include "engine/Prelude.h"
#include "engine/widgets/Graphic.h"

/// Rays and sparkles that burst out of a widget's middle each time that it is shown: for a star won, an upgrade
/// bought or a goal brought nearer. It reaches as far as its rectangle does.
class SparkleBurst final : public Graphic {
public:
    float delay = 0;  // seconds
    /// Leaves the rays turning slowly once the sparkles have gone.
    bool keepsRays = false;
    /// Played as it bursts.
    std::optional<Sound> sound;

    void Draw(DrawList& list, const Placement& placement) const override;

private:
    void OnEnable() override;
    Task PlaySound(Sound chime);

    double m_startTime = 0;
};

/// Adds a golden burst, `size` canvas units across, at the middle of `parent`. Add it before what it shines behind.
SparkleBurst& AddSparkleBurst(SceneObject& parent, float size);
