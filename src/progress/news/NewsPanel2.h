#pragma once

#include <string>

#include "engine/Prelude.h"

class WebSprite2;

/// The news itself, somewhere below a NewsPanel1: it fetches the listing and then the image, which it shows in the
/// Image on its own object.
class NewsPanel2 final : public Component {
public:
    static constexpr std::string_view kTemplatePath = "News/NewsPanel2Prefab";

    /// True when the image has been asked for already.
    bool LoadAndShowWebSprite();
    /// Opens the link, if it is a web address, and goes to the first world's levels.
    void BrowseToNewsURL() const;

    int newsID = 0;
    std::string newsImageURL;
    std::string newsHyperlink;
    bool wasTriggeredByUser = false;
    bool loadedAndReady = false;  // the listing has named an item

private:
    void OnStart() override { LoadNewsInfoFromWeb(); }
    void LoadNewsInfoFromWeb();
    void OnListingArrived(std::string_view text);
    void WebSpriteLoaded();
    void ReportNoNews() const;

    Handle<WebSprite2> myWebSprite;
};
