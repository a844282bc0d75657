#include "content/Content.h"

#include "content/sounds/Sounds.h"

void RegisterContent() {
    RegisterSounds();
#include "content/art/Icons.h"
#include "content/developer/ModelGallery.h"

void RegisterContent() {
    RegisterIcons();
    RegisterModelGallery();
}
