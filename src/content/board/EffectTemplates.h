#pragma once

#include "content/art/Effects.h"

void RegisterEffectTemplates();

/// A burst that removes itself when it has played, or a lasting effect that stays until its maker removes it.
const Template* EffectTemplate(Effect effect);
