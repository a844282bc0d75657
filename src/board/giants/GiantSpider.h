#pragma once

#include "board/giants/HuntingGiant.h"

/// Scuttles from rozed to rozed and slows each that it touches as much as it can be.
class GiantSpider final : public HuntingGiant {
private:
    void OnUpdate() override;
    Zi2Rozed& ChoosePrey() override;
    void Touch(Zi2Rozed& rozed) override;
};
