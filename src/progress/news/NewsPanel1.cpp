/*
 * Runs the sliding panel. It creates the news object, which reports back through MoveToLoading,
 * WebSpriteLoaded and OnNoNews. These set a target position and choose the part to show, while
 * OnUpdate eases the panel towards the target. showingNews means that the panel is out or on its
 * way, and the button reverses that.
 */
#include "progress/news/NewsPanel1.h"

#include <cmath>

#include "core/GlobalData.h"
#include "platform/Reachability.h"
#include "progress/news/NewsPanel2.h"

namespace {

constexpr float kLoadingPosition = 0.23f;
constexpr float kShownPosition = 1.23f;
constexpr float kSlideRate = 12;  // per second

}  // namespace

void NewsPanel1::OnStart() {
    // The flag is set even if the check then finds no internet, so a later panel in the same run
    // does not try by itself.
    if (!std::exchange(GlobalData::Instance().triedToAutoShowNews, true)) CheckForNewNews();
}

void NewsPanel1::OnUpdate() {
    // The exponential makes the speed independent of the frame rate: a frame of 1/60 s covers
    // about 18% of the way left, and two of them as much as one of 1/30 s.
    const float share = 1 - std::exp(-kSlideRate * FrameTime());
    Object().SetLocalPosition({std::lerp(Object().LocalPosition().x, m_targetPosition * m_slideUnit, share), 0, 0});
}

bool NewsPanel1::InternetAvailable() {
    return platform::InternetIsReachable();
}

void NewsPanel1::CheckForNewNews() {
    if (!webSprite && InternetAvailable()) CreateNewsObject();
}

void NewsPanel1::CreateNewsObject() {
    const Template* news = LoadTemplate(NewsPanel2::kTemplatePath);
    if (!news) return;
    webSprite = news->Instantiate(*newsImageAnchor).Get<NewsPanel2>();
    webSprite->wasTriggeredByUser = true;
}

void NewsPanel1::OnNewsButton() {
    // Noted now for OnNoNews, which may come much later: it shows the notice to a player who
    // pressed to open, and hides the panel if the last press closed it.
    m_playerHasAsked = !showingNews;
    if (showingNews) {
        MoveToHide();
    } else if (!webSprite) {
        CheckForNewNews();
    } else if (webSprite->LoadAndShowWebSprite()) {
        MoveToShow();
    }
}

void NewsPanel1::WebSpriteLoaded() {
    ShowOnly(loadedBar);
    if (showingNews) MoveToShow();
}

void NewsPanel1::OnNoNews() {
    // There must be a news object when this is called. Emptying the handle is what lets
    // CheckForNewNews create another one.
    std::exchange(webSprite, nullptr)->Object().Destroy();
    ShowOnly(m_noNewsNotice);
    if (m_playerHasAsked) {
        MoveToShow();
    } else {
        MoveToHide();
    }
}

void NewsPanel1::ShowOnly(const SceneObject* part) const {
    for (SceneObject* each : {loadingBar.Get(), loadedBar.Get(), m_noNewsNotice.Get()}) each->SetActive(each == part);
}

void NewsPanel1::MoveToLoading() {
    ShowOnly(loadingBar);
    showingNews = true;
    m_targetPosition = kLoadingPosition;
}

void NewsPanel1::MoveToShow() {
    showingNews = true;
    m_targetPosition = kShownPosition;
}

void NewsPanel1::MoveToHide() {
    showingNews = false;
    m_targetPosition = 0;
}
