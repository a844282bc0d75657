/*
 * Works out how wide and high objects want to be, and where an anchored object lies in its parent.
 * WidthOf() and HeightOf() go through Kept(), which answers from a MeasureStore while the object's
 * layout revision is unchanged and otherwise runs ExtentOf(). Layouts find the children they are
 * to place with LaidOutChildren().
 */
#include "engine/widgets/Layout.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/Shared.h"
#include "engine/render/ModelStage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SizeFitter.h"

namespace engine {

namespace {

// A fixed size settles the matter, ahead of any LayoutElement. Otherwise a Layout is asked before
// a Graphic, and an object with neither starts from an empty extent.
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
        const float preferred = axis == 0 ? *element->preferredWidth : *element->preferredHeight;
        extent.min = std::max(extent.min, axis == 0 ? *element->minWidth : *element->minHeight);
        // A preferred size of 0 counts as not set, and the result is not allowed below the
        // minimum: content of 20 to 80 with a minimum of 100 becomes 100 to 100.
        extent.preferred = std::max(extent.min, preferred > 0 ? preferred : extent.preferred);
    }
    return extent;
}

struct MeasureKey {
    const SceneObject* object;
    float width;  // for a height; NaN for a width

    // Compares the bits because NaN does not equal itself, and width entries would otherwise not
    // be found again.
    bool operator==(const MeasureKey& other) const {
        return object == other.object &&
               std::bit_cast<std::uint32_t>(width) == std::bit_cast<std::uint32_t>(other.width);
    }
};

/// What was measured, kept from frame to frame. An entry holds while its object's layout revision stays the one that it
/// was measured at, so a still widget is not measured again.
class MeasureStore {
public:
    // Walks on from the key's home slot until it meets the key or an empty slot. The walk ends
    // because at least half the table is empty. The pointer holds only until the next Keep().
    const Extent* Find(const MeasureKey& key, std::uint64_t revision) const {
        if (m_entries.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = Next(i)) {
            const Entry& entry = m_entries[i];
            if (entry.revision == 0) return nullptr;
            if (entry.key == key) return entry.revision == revision ? &entry.extent : nullptr;
        }
    }

    // Overwrites an outdated entry of the same key in place, so each key has one slot. The
    // revision must not be 0, which would mark the slot as empty.
    void Keep(const MeasureKey& key, const Extent& extent, std::uint64_t revision) {
        // Makes room ahead of the search, since growing moves the entries: a table of 64 takes 32
        // and grows for the next.
        if (2 * (m_count + 1) > m_entries.size()) Grow();
        for (std::size_t i = Home(key);; i = Next(i)) {
            Entry& entry = m_entries[i];
            if (entry.revision != 0 && !(entry.key == key)) continue;
            if (entry.revision == 0) ++m_count;
            entry = {key, extent, revision};
            return;
        }
    }

private:
    /// Entries of objects that are gone are never found again, so a full table starts over rather than grow further.
    static constexpr std::size_t kMostEntries = 4096;

    struct Entry {
        MeasureKey key{};
        Extent extent{};
        std::uint64_t revision = 0;  // 0 for an empty entry
    };

    std::size_t Home(const MeasureKey& key) const {
        const std::uint64_t bits = reinterpret_cast<std::uintptr_t>(key.object) ^
                                   (std::uint64_t{std::bit_cast<std::uint32_t>(key.width)} << 32);
        // Bits of a product depend only on input bits at or below them, so the width, which sits
        // in the upper half, would not show in the lower one. The mask works because the size is a
        // power of two.
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (m_entries.size() - 1);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (m_entries.size() - 1); }

    // Doubles from 64 up to kMostEntries. At that size the table is replaced by an empty one,
    // which costs no more than measuring again.
    void Grow() {
        const std::size_t size =
            m_entries.size() >= kMostEntries ? m_entries.size() : std::max<std::size_t>(64, 2 * m_entries.size());
        const std::vector<Entry> old = std::exchange(m_entries, std::vector<Entry>(size));
        // Keep() counts the entries anew as they are put back.
        m_count = 0;
        if (size == old.size()) return;
        for (const Entry& entry : old) {
            if (entry.revision != 0) Keep(entry.key, entry.extent, entry.revision);
        }
    }

    std::vector<Entry> m_entries;  // a power of two long, at most half full
    std::size_t m_count = 0;
};

// A measure that asks for the size of other objects comes back here and may grow the table, so no
// pointer into the store is held across it.
template <class Measure>
Extent Kept(const MeasureKey& key, Measure measure) {
    const std::uint64_t revision = key.object->LayoutRevision();
    MeasureStore& store = Shared<MeasureStore>();
    if (const Extent* found = store.Find(key, revision)) return *found;
    const Extent extent = measure();
    store.Keep(key, extent, revision);
    return extent;
}

}  // namespace

Extent WidthOf(const SceneObject& object) {
    // NaN marks the entry as a width, so it cannot be mixed up with a height measured at a real
    // width.
    return Kept({&object, std::numeric_limits<float>::quiet_NaN()},
                [&] { return ExtentOf(object, 0, [](const auto& content) { return content.MeasureWidth(); }); });
}

Extent HeightOf(const SceneObject& object, float width) {
    return Kept({&object, width}, [&] {
        return ExtentOf(object, 1, [width](const auto& content) { return content.MeasureHeight(width); });
    });
}

// An axis has a fixed size where its two anchors meet and no fitter sets it. The others give 0,
// which ExtentOf() takes as not fixed.
Vec2 FixedSizeOf(const SceneObject& object) {
    const auto* rect = object.Find<RectTransform>();
    if (!rect) return Vec2{0};
    const auto* fitter = object.Find<SizeFitter>();
    const bool widthIsFixed = rect->anchorMin->x == rect->anchorMax->x && !(fitter && fitter->fitWidth);
    const bool heightIsFixed = rect->anchorMin->y == rect->anchorMax->y && !(fitter && fitter->fitHeight);
    return {widthIsFixed ? rect->sizeDelta->x : 0, heightIsFixed ? rect->sizeDelta->y : 0};
}

// An object with a canvas of its own is left out, and a ModelStage counts only if it has a
// RectTransform.
bool IsInParentsCanvas(const SceneObject& object) {
    return !object.Find<Canvas>() && (!object.Find<ModelStage>() || object.Find<RectTransform>());
}

PerChild<const SceneObject*> LaidOutChildren(const SceneObject& parent) {
    PerChild<const SceneObject*> children;
    for (const SceneObject& child : parent.Children()) {
        const auto* element = child.Find<LayoutElement>();
        if (child.IsActive() && !(element && element->ignoreLayout) && IsInParentsCanvas(child)) {
            children.push_back(&child);
        }
    }
    return children;
}

// With a parent from 0 to 200, both anchors and the pivot at 0.5, a position of 10 and a sizeDelta
// of 50, the pivot lies at 110 and the area runs from 85 to 135. Anchors at 0 and 1 make the span
// 200, so a sizeDelta of -20 gives 180.
Rect AnchoredArea(const SceneObject& object, const Rect& parentArea) {
    const auto* rect = object.Find<RectTransform>();
    if (!rect) return parentArea;

    const Vec2 span = parentArea.Size() * (rect->anchorMax - rect->anchorMin);
    const Vec2 pivot =
        parentArea.min + parentArea.Size() * rect->anchorMin + span * rect->pivot + rect->anchoredPosition;
    Vec2 size = span + rect->sizeDelta;
    // Fitted after the pivot point is set, so the object grows or shrinks around it.
    if (const auto* fitter = object.Find<SizeFitter>()) size = fitter->Fit(size, parentArea.Size());
    return {pivot - size * rect->pivot, pivot + size * (1.f - rect->pivot)};
}

}  // namespace engine
