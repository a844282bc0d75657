/*
 * Fetches the listing, then the image it names, and keeps the NewsPanel1 above informed.
 * OnListingArrived fills the fields and has a WebSprite2 child download the image, whose onEnded
 * leads to WebSpriteLoaded. A failed request, an unusable listing or a missing picture ends in
 * ReportNoNews. The panel then destroys this object, so nothing here may use it after that call.
 */
#include "progress/news/NewsPanel2.h"

#include "core/GlobalData.h"
#include "engine/widgets/Image.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/online/Http.h"
#include "progress/news/NewsListing.h"
#include "progress/news/NewsPanel1.h"
#include "progress/news/WebSprite2.h"

namespace {

constexpr std::string_view kListingFileName = "iphone_r.txt";

std::string NewsFileUrl(std::string_view fileName) {
    return platform::JoinUrl(platform::CurrentSettings().newsServerUrl, fmt::format("/news_roruze/{}", fileName));
}

}  // namespace

void NewsPanel2::LoadNewsInfoFromWeb() {
    platform::SendHttp({.url = NewsFileUrl(kListingFileName)},
                       [self = Handle<NewsPanel2>(this)](const platform::HttpResponse& response) {
                           // The answer can arrive after this object has gone, and the handle is
                           // then empty.
                           if (!self) return;
                           if (response.error.empty()) return self->OnListingArrived(response.body);
                           LogError("{}", response.error);
                           self->ReportNoNews();
                       });
}

void NewsPanel2::OnListingArrived(std::string_view text) {
    const std::optional<NewsItem> item = ReadNewsListing(text);
    if (!item) return ReportNoNews();
    newsID = item->id;
    newsImageURL = NewsFileUrl(item->imageFileName);
    newsHyperlink = item->link;
    loadedAndReady = true;
    if (wasTriggeredByUser || newsID > 0) LoadAndShowWebSprite();
}

bool NewsPanel2::LoadAndShowWebSprite() {
    if (myWebSprite) return true;
    // The panel moves before the listing is known to be there, so a press on the button shows the
    // loading bar at once. OnListingArrived calls this method again when there is an image to
    // fetch.
    Object().FindInParents<NewsPanel1>()->MoveToLoading();
    if (!loadedAndReady) return false;
    Object().AddChild("WebSprite", [this](SceneObject& object) {
        myWebSprite = object.Add<WebSprite2>();
        // WebSprite2 sends its request from OnStart and calls onEnded without testing it, so both
        // must be set before it starts.
        myWebSprite->imageUrl = Trimmed(newsImageURL);
        myWebSprite->onEnded = [this] { WebSpriteLoaded(); };
    });
    return false;
}

void NewsPanel2::WebSpriteLoaded() {
    if (!myWebSprite->runtimeTexture) return ReportNoNews();
    Get<Image>().sprite = myWebSprite->runtimeTexture;
    Get<Image>().SetEnabled(true);
    Object().FindInParents<NewsPanel1>()->WebSpriteLoaded();
}

void NewsPanel2::ReportNoNews() const {
    Object().FindInParents<NewsPanel1>()->OnNoNews();
}

void NewsPanel2::BrowseToNewsURL() const {
    // Until the image has arrived there is no sprite, and a tap does nothing.
    if (!Get<Image>().sprite) return;
    const std::string link{Trimmed(newsHyperlink)};
    if (!platform::IsWebAddress(link)) return LogError("The news link is not a web address");
    platform::OpenUrl(link);
    GlobalData::Instance()._currentLevelSelectWorldId = 1;
    Scenes::Load(kLevelSelectSceneName);
}
