#include "engine/widgets/Layout.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "engine/Shared.h"
#include "engine/render/ModelStage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SizeFitter.h"

namespace engine {

namespace {

template <class Measure>
Extent ExtentOf(const SceneObject& object, int axis, Measure measure) {
    if (const float fixed = FixedSizeOf(object)[axis]; fixed > 0) return {fixed, fixed};

    Extent extent;
    if (const auto* layout = object.Find<Layout>()) {
        extent = measure(*layout);
    } else if (const auto* graphic = object.Find<Graphic>()) {
        extent = measure(*graphic);
    }
    if (const auto* element = object.Find<LayoutElement>()) {
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        extent.min = std::max(extent.min, axis == 0 ? element->minWidth : element->minHeight);
        extent.preferred = std::max(extent.min, preferred > 0 ? preferred : extent.preferred);
    }
    return extent;
}

struct MeasureKey {
    const SceneObject* object;
    float width;  // for a height; NaN for a width

    bool operator==(const MeasureKey& other) const {
        return object == other.object &&
               std::bit_cast<std::uint32_t>(width) == std::bit_cast<std::uint32_t>(other.width);
    }
};

struct MeasureKeyHash {
    std::size_t operator()(const MeasureKey& key) const {
        return std::hash<const void*>{}(key.object) ^
               std::hash<std::uint32_t>{}(std::bit_cast<std::uint32_t>(key.width));
    }
};

struct MeasureStore {
    int holders = 0;
    std::unordered_map<MeasureKey, Extent, MeasureKeyHash> kept;
};

template <class Measure>
Extent Kept(const MeasureKey& key, Measure measure) {
    MeasureStore& store = Shared<MeasureStore>();
    if (store.holders == 0) return measure();
    if (const auto found = store.kept.find(key); found != store.kept.end()) return found->second;
    const Extent extent = measure();
    return store.kept.emplace(key, extent).first->second;
}

}  // namespace

Extent WidthOf(const SceneObject& object) {
    return Kept({&object, std::numeric_limits<float>::quiet_NaN()},
                [&] { return ExtentOf(object, 0, [](const auto& content) { return content.MeasureWidth(); }); });
}

Extent HeightOf(const SceneObject& object, float width) {
    return Kept({&object, width}, [&] {
        return ExtentOf(object, 1, [width](const auto& content) { return content.MeasureHeight(width); });
    });
}

KeptMeasures::KeptMeasures() {
    ++Shared<MeasureStore>().holders;
}

KeptMeasures::~KeptMeasures() {
    MeasureStore& store = Shared<MeasureStore>();
    if (--store.holders == 0) store.kept.clear();
}

Vec2 FixedSizeOf(const SceneObject& object) {
    const auto* rect = object.Find<RectTransform>();
    if (!rect) return Vec2{0};
    const auto* fitter = object.Find<SizeFitter>();
    const bool widthIsFixed = rect->anchorMin.x == rect->anchorMax.x && !(fitter && fitter->fitWidth);
    const bool heightIsFixed = rect->anchorMin.y == rect->anchorMax.y && !(fitter && fitter->fitHeight);
    return {widthIsFixed ? rect->sizeDelta.x : 0, heightIsFixed ? rect->sizeDelta.y : 0};
}

bool IsInParentsCanvas(const SceneObject& object) {
    return !object.Find<Canvas>() && (!object.Find<ModelStage>() || object.Find<RectTransform>());
}

std::vector<const SceneObject*> LaidOutChildren(const SceneObject& parent) {
    std::vector<const SceneObject*> children;
    children.reserve(parent.ChildCount());
    for (const SceneObject& child : parent.Children()) {
        const auto* element = child.Find<LayoutElement>();
        if (child.IsActive() && !(element && element->ignoreLayout) && IsInParentsCanvas(child)) {
            children.push_back(&child);
        }
    }
    return children;
}

Rect AnchoredArea(const SceneObject& object, const Rect& parentArea) {
    const auto* rect = object.Find<RectTransform>();
    if (!rect) return parentArea;

    const Vec2 span = parentArea.Size() * (rect->anchorMax - rect->anchorMin);
    const Vec2 pivot =
        parentArea.min + parentArea.Size() * rect->anchorMin + span * rect->pivot + rect->anchoredPosition;
    Vec2 size = span + rect->sizeDelta;
    if (const auto* fitter = object.Find<SizeFitter>()) size = fitter->Fit(size, parentArea.Size());
    return {pivot - size * rect->pivot, pivot + size * (1.f - rect->pivot)};
}

}  // namespace engine
