/*
 * Builds dialogs and their canvases as nested objects. WoodPanel() nests a dimmed canvas, a layer
 * that pops in and the frame from BareWoodPanel(), and what comes back is the inset column, the
 * place for a screen's content. FrameOf() and TitleOf() find their way from that column through
 * its parent, so they depend on the nesting and the names set here.
 */
#include "content/kit/Panels.h"

#include "content/kit/Buttons.h"
#include "content/kit/Containers.h"
#include "content/kit/Displays.h"
#include "core/screen/SafeZoneX.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/DialogLayer.h"

namespace {

constexpr Color kDimming = Rgb(0x150d26).WithAlpha(0.78f);
constexpr Vec2 kScreenMargin{10, 12};
constexpr Padding kFramePadding{24, 24, 0, 42};
constexpr Padding kInsetPadding{26, 26, 32, 28};
constexpr float kWoodBelowRibbonTop = 42;
constexpr float kWoodAboveInset = 30;
constexpr float kRoomForClose = 76;
constexpr float kRoomForNails = 30;

// Runs whenever the object is enabled, so a panel that is hidden and shown again pops again. It
// sits between canvas and frame, which leaves the dimming unscaled.
class PopIn final : public Component {
    void OnEnable() override { ScaleFrom(Object(), {.amount = Vec3{0.92f}, .duration = 0.2f, .name = "PopIn"}); }
};

SceneObject& AddScaledCanvas(SceneObject& parent, std::string_view name, int sortOrder, const Builder& addBackground) {
    SceneObject* safeArea = nullptr;
    parent.AddChild(name, [&](SceneObject& canvas) {
        canvas.Add<Canvas>().sortOrder = sortOrder;
        // Built before the safe area and outside it, so the background lies beneath the content
        // and is not confined to the safe zone.
        if (addBackground) addBackground(canvas);
        const auto area = Layer(canvas, "SafeArea");
        auto& safeZone = canvas.Add<SafeZoneX>();
        safeZone.m_canvasScaler = canvas.Add<CanvasScaler>();
        safeZone.m_safeZoneRT = area;
        safeZone.HandleOrientationChange(true);
        safeArea = &area.Object();
    });
    // Relies on AddChild() running the callback before it returns.
    return *safeArea;
}

void AddHeader(SceneObject& frame, std::string_view title, const PanelOptions& options) {
    const auto header = Row(frame).Named("Header");
    header->padding = Padding::Sides(options.onClose ? kRoomForClose : kRoomForNails, 0);
    if (title.empty()) {
        // With no ribbon the header is only a spacer, 108 high beside a close button and 30
        // without one. The width of 0 leaves the row's own.
        header.Size(0, options.onClose ? kButtonSize : kWoodAboveInset);
    } else {
        Ribbon(header, title, options.ribbon);
    }
}

}  // namespace

SceneObject& SafeCanvas(SceneObject& parent, std::string_view name, int sortOrder) {
    return AddScaledCanvas(parent, name, sortOrder, {});
}

SceneObject& DimmedCanvas(SceneObject& parent, std::function<void()> onTapOutside, int sortOrder) {
    return AddScaledCanvas(parent, "DialogCanvas", sortOrder, [&](SceneObject& canvas) {
        canvas.Add<CanvasGroup>();
        canvas.Add<DialogLayer>();
        const auto dimmer = Backing(canvas, Surface::Vignette, kDimming).Named("Dimmer");
        dimmer->preserveAspect = false;
        dimmer.Object().Add<Button>(std::move(onTapOutside));
    });
}

SceneObject& WoodPanel(SceneObject& root, std::string_view title, const PanelOptions& options) {
    SceneObject& holder = Layer(DimmedCanvas(root, options.onClose, options.sortOrder), "PopIn");
    holder.Add<PopIn>();
    return BareWoodPanel(holder, title, options);
}

SceneObject& BareWoodPanel(SceneObject& parent, std::string_view title, const PanelOptions& options) {
    const auto frame = Column(parent, 2).Named("WoodPanel");
    frame->padding = kFramePadding;
    frame.Object().Get<SizeFitter>().marginInParent = kScreenMargin;
    frame.element().preferredWidth = options.size.x;
    frame.element().preferredHeight = options.size.y;

    const bool hasHeadroom = !title.empty() || options.onClose;
    // The wood takes taps so that one beside the controls does not reach the dimmer and close the
    // dialog. It starts 42 lower when there is a ribbon or close button to stick out above it.
    Backing(frame, Surface::Wood).Named("Wood").Fill({.top = hasHeadroom ? kWoodBelowRibbonTop : 0})->takesTaps = true;
    AddHeader(frame, title, options);
    const auto inset = Tray(frame, Surface::CreamInset, Axis::Vertical, kInsetPadding).Named("Inset").Wide().Tall();
    inset->spacing = kGap;
    if (options.onClose) {
        RoundButton(frame, "Close", "close", Danger, options.onClose).At(Anchor::TopRight, {6, 0})->feedback =
            SoundManager::PlayBackButtonClick;
    }
    return inset;
}

Piece<LinearLayout> FrameOf(SceneObject& panel) {
    return {*panel.Parent(), panel.Parent()->Get<LinearLayout>()};
}

Text& TitleOf(SceneObject& panel) {
    // Needs a panel built with a title, as an empty one gets no ribbon to find.
    return Handle<SceneObject> {
        panel.Parent()->FindChild("Header/Ribbon/Title")
        } -> Get<Text>();
}
