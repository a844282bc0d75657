#include "content/Content.h"

#include "content/sounds/Sounds.h"

void RegisterContent() {
    RegisterSounds();
}
