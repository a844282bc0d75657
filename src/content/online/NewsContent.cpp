/*
 * Builds the news board, a wooden panel that waits beyond the canvas's left edge, and the template
 * for a news object that opens its page when tapped. AddNewsPanel hands the panel behaviour its
 * picture area, notice, spinner and caption. One toggle serves the board's close button and the
 * news button in each row.
 */
#include "content/online/NewsContent.h"

#include "content/kit/Kit.h"
#include "platform/Settings.h"
#include "progress/news/NewsPanel1.h"
#include "progress/news/NewsPanel2.h"

namespace {

constexpr Vec2 kPictureSize{450, 300};
constexpr float kFrameWidth = 36;
constexpr float kMountWidth = 14;
constexpr float kHeightInPortrait = 190;  // above the row of buttons
constexpr float kCaptionHeight = 50;
// The frame runs round picture and caption together: 450 + 2 * 36 = 522 wide and 300 + 50 + 2 * 36
// = 422 high.
constexpr Vec2 kBoardSize{kPictureSize.x + 2 * kFrameWidth, kPictureSize.y + kCaptionHeight + 2 * kFrameWidth};
/// Fully out, at 1.23 units, the board stands a gap's width from the edge.
constexpr float kSlideUnit = (kBoardSize.x + kGap) / 1.23f;

void BuildNewsObject(SceneObject& object) {
    auto& news = object.Add<NewsPanel2>();
    object.Add<Image>().SetEnabled(false);
    MakeTappable(object, [&news] { news.BrowseToNewsURL(); });
}

}  // namespace

void RegisterNewsTemplate() {
    RegisterTemplate(NewsPanel2::kTemplatePath, BuildNewsObject);
}

void AddNewsPanel(SceneObject& canvas, std::initializer_list<SceneObject*> buttonRows) {
    if (platform::CurrentSettings().newsServerUrl.empty()) return;
    const auto board = Area(canvas, "NewsPanel", kBoardSize)
                           .At(Anchor::Left, {-kBoardSize.x, 0})
                           .InPortrait(Anchor::BottomLeft, {-kBoardSize.x, kHeightInPortrait});
    auto& panel = board.Object().Add<NewsPanel1>();
    panel.m_slideUnit = kSlideUnit;

    Backing(board, Surface::Wood)->takesTaps = true;
    const auto picture = Area(board, "NewsPicture", kPictureSize).At(Anchor::Top, {0, -kFrameWidth});
    Backing(picture, Surface::CreamInset, kWhite, kMountWidth);
    panel.newsImageAnchor = picture;
    panel.m_noNewsNotice = Label(picture, "No news right now.").Hidden();

    const auto spinner = Icon(picture, "timer", 64).At(Anchor::Right, {-4, 0}).Hidden();
    Pulse(spinner);
    panel.loadingBar = spinner;
    panel.loadedBar =
        Label(board, "Tap the picture for more!", TextStyle::OutlinedCaption).At(Anchor::Bottom, {0, 30}).Hidden();

    // Holds the panel by reference, so a button must not be tapped once the board is gone.
    const auto toggle = [&panel] { panel.OnNewsButton(); };
    RoundButton(board, "CloseNews", "close", Danger, toggle)
        .At(Anchor::TopRight, {0, kButtonSize / 2})
        .InPortrait(Anchor::TopRight, {0, 8});
    // Each pointer is used without a check, so a row must not be null.
    for (SceneObject* row : buttonRows) {
        RoundButton(*row, "NewsButton", "news", Secondary, toggle);
    }
}
