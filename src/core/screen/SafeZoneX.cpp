/*
 * Fits a canvas to the screen whenever the screen's size changes. HandleOrientationChange picks
 * the interface variant, then sets the margins and the reference height from the orientation and
 * the aspect; a handle that is not set skips its step.
 */
#include "core/screen/SafeZoneX.h"

#include "platform/Screen.h"

namespace {

constexpr float kTallAspect = 0.463f;
constexpr float kSkinnyAspect = 2.16f;
constexpr float kFatAspect = 4.0f / 3;
constexpr float kReferenceWidth = 1600;

}  // namespace

void SafeZoneX::HandleOrientationChange(bool force) {
    const glm::ivec2 size = platform::ScreenSize();
    // The exchange comes first, so a forced call stores the size too and the next frame does not
    // repeat the work.
    if (std::exchange(m_lastScreenSize, size) == size && !force) return;

    const bool portrait = platform::IsPortrait(platform::CurrentOrientation());
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    if (m_portraitUI) m_portraitUI->SetActive(portrait);
    if (m_landscapeUI) m_landscapeUI->SetActive(!portrait);
    if (m_safeZoneRT) ApplyMargins(portrait, aspect);
    if (m_canvasScaler) m_canvasScaler->referenceResolution = {kReferenceWidth, ReferenceHeight(portrait, aspect)};
}

void SafeZoneX::ApplyMargins(bool portrait, float aspect) {
    // Both start at zero, so that margins set earlier are cleared when the screen no longer needs
    // them.
    Vec2 upper{0};
    Vec2 lower{0};
    // A portrait screen of 1080 by 2400 has aspect 0.45 and gets margins; 1080 by 1920, at 0.5625,
    // gets none.
    if (portrait && aspect < kTallAspect) {
        upper = {0, m_portraitTopMargin};
        lower = {0, m_portraitBottomMargin};
    } else if (!portrait && aspect > kSkinnyAspect) {
        upper = {m_landscapeLeftMargin, 0};
        lower = {m_landscapeRightMargin, 0};
    }
    m_safeZoneRT->SetOffsetMax(upper);
    m_safeZoneRT->SetOffsetMin(lower);
}

float SafeZoneX::ReferenceHeight(bool portrait, float aspect) const {
    if (portrait) return static_cast<float>(m_portraitCanvasReferenceHeight);
    // An aspect of 16:9 gives about 0.54, a little over half way from the fat height to the skinny
    // one. The clamp keeps shapes beyond either end from extrapolating.
    const float skinniness = std::clamp((aspect - kFatAspect) / (kSkinnyAspect - kFatAspect), 0.0f, 1.0f);
    return std::lerp(static_cast<float>(m_LandscapeCanvasRefHFat), static_cast<float>(m_LandscapeCanvasRefHSkinny),
                     skinniness);
}
