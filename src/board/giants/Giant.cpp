/*
 * Passes contacts with a rozed that is not yet dead to the subclass's Touch, and starts the sound
 * loop unless sound effects are off.
 */
#include "board/giants/Giant.h"

#include "board/roruze/Zi2Rozed.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

void Giant::OnCreate() {
    Listen(kTriggerContact, [this](const Contact& contact) {
        auto* rozed = contact.other.Find<Zi2Rozed>();
        if (rozed && !rozed->isDead) Touch(*rozed);
    });
}

void Giant::OnStart() {
    if (mySoundLoop && SoundManager::IsSFXEnabled()) mySoundLoop->Play();
}
