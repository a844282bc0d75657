#pragma once

#include "engine/Prelude.h"

namespace engine {
class AudioSource;
}
class Zi2Rozed;

/// A summoned unit that does something to every rozed that it touches.
class Giant : public Component {
public:
    Handle<AudioSource> mySoundLoop;

protected:
    void OnStart() override;

private:
    void OnCreate() final;
    virtual void Touch(Zi2Rozed& rozed) = 0;
};
