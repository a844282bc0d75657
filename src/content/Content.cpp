#include "content/Content.h"

#include "content/art/Icons.h"
#include "content/developer/ModelGallery.h"
#include "content/sounds/Sounds.h"

void RegisterContent() {
    RegisterSounds();
    RegisterIcons();
    RegisterModelGallery();
}
