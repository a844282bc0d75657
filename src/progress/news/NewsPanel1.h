#pragma once

#include "engine/Prelude.h"

class NewsPanel2;

/// The panel that slides in from the edge of the screen: by itself once a run if there is news, and on its button.
class NewsPanel1 final : public Component {
public:
    void OnNewsButton();

    // For the news object.
    void MoveToLoading();
    void WebSpriteLoaded();
    /// Drops the news object, so that the button tries again.
    void OnNoNews();

    Handle<SceneObject> newsImageAnchor;
    Handle<SceneObject> loadingBar;
    Handle<SceneObject> loadedBar;
    Handle<SceneObject> m_noNewsNotice;
    float m_slideUnit = 1;  // canvas units to one unit of the panel's positions
    bool showingNews = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    static bool InternetAvailable();
    void CheckForNewNews();
    void CreateNewsObject();
    void ShowOnly(const SceneObject* part) const;
    void MoveToShow();
    void MoveToHide();

    Handle<NewsPanel2> webSprite;
    float m_targetPosition = 0;
    bool m_playerHasAsked = false;
};
