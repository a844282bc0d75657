#pragma once

#include "engine/widgets/Graphic.h"

/// A box of a set size that counts how often it is measured.
class CountedBox final : public engine::Graphic {
public:
    static inline int measures = 0;

    void Draw(engine::DrawList& /*list*/, const engine::Placement& /*placement*/) const override {}
    engine::Extent MeasureWidth() const override {
        ++measures;
        return {40, 40};
    }
    engine::Extent MeasureHeight(float /*width*/) const override {
        ++measures;
        return {20, 20};
    }
};
