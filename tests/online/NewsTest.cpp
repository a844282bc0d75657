/*
 * Checks the news panel from the reading of its listing to the opening of its link. Listing and
 * picture are written straight into the service's data folder, so a test can change them while the
 * game runs. The panel slides in by itself once a run if both are good, and the news button opens
 * and shuts it.
 */
#include "OnlineTest.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "progress/news/NewsListing.h"

namespace {

using namespace std::string_literals;

// One pixel.
const std::string kPicture =
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\rIDATx\xda"
    "c\xfc\xcf\xc0P\x0f\0\x04\x85\x01\x80\x84\xa9\x8c!\0\0\0\0IEND\xae"
    "B`\x82"s;

class News : public OnlineTest {
protected:
    // Set before a test calls Start, so that the first fetch already goes to the test's own
    // service.
    News() { newsServerUrl = service.url(); }

    void Publish(const std::string& listing, const std::string& picture = kPicture) const {
        platform::SaveFile(service.dataFolder() / "news_roruze/iphone_r.txt", listing);
        platform::SaveFile(service.dataFolder() / "news_roruze/a.png", picture);
    }

    void LetItSlide() {
        Settle();
        app->Wait(1);
    }

    void TapNewsButton() {
        app->Tap("NewsButton");
        LetItSlide();
    }

    static bool ShowsPicture() { return CanTap("NewsPanel2Prefab") && ShowsText("Tap the picture"); }
};

TEST(NewsListing, NeedsTheExactMarkerAndFourEntries) {
    // Blank entries are skipped and what follows the fourth is ignored, so both texts give the
    // same item.
    for (const char* text : {"12345;7;a.png;http://x", "\n12345\n7\n  \na.png;;http://x\nmore"}) {
        const NewsItem item = ReadNewsListing(text).value();
        EXPECT_EQ(std::tie(item.id, item.imageFileName, item.link), std::tuple(7, "a.png", "http://x"));
    }
    // An id with a letter in it or too large to hold does not void the listing; it is read as 0.
    for (const char* text : {"12345;7x;a;b", "12345;99999999999;a;b"}) EXPECT_EQ(ReadNewsListing(text).value().id, 0);
    // The marker has to match exactly: a leading space, a missing digit or the carriage return of
    // a Windows line end voids the listing.
    for (const char* text : {"", "12345;7;a.png", " 12345;7;a;b", "12345\r\n7\r\na\r\nb", "1234;7;a;b"}) {
        EXPECT_FALSE(ReadNewsListing(text)) << text;
    }
}

TEST_F(News, ShowsItselfOnceARunAndItsPictureOpensTheLink) {
    Publish("12345;7;a.png;https://example.com/news\r\n");
    Start("phone");
    LetItSlide();
    EXPECT_TRUE(ShowsPicture());
    TapNewsButton();
    EXPECT_FALSE(ShowsPicture());
    TapNewsButton();
    app->Tap("NewsPanel2Prefab");
    EXPECT_THAT(platform::RecordedUrls(), testing::ElementsAre("https://example.com/news"));
    EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre("zi2LevelSelectNew"));

    app->Tap("Back");
    LetItSlide();
    EXPECT_FALSE(ShowsPicture());
    TapNewsButton();
    EXPECT_TRUE(ShowsPicture());
}

TEST_F(News, OpensOnlyWebLinks) {
    for (const std::string link : {"file:///etc/passwd", "mailto:a@example.com", "https://example.com --flag"}) {
        Publish("12345;7;a.png;" + link);
        Start("phone");
        LetItSlide();
        app->Tap("NewsPanel2Prefab");
        EXPECT_THAT(platform::RecordedUrls(), testing::IsEmpty());
    }
}

TEST_F(News, StaysInWithoutAGoodListingAndPictureAndTriesAgainOnItsButton) {
    const std::string good = "12345;7;a.png;https://example.com";
    // Bytes 16 to 23 of a PNG hold its width and height, so only the claimed size changes and the
    // picture data stay. The s suffix keeps what follows a zero byte, where a plain literal would
    // be cut short.
    const std::string huge = std::string(kPicture).replace(16, 8, "\0\0\x7f\xff\0\0\x7f\xff"s);
    const std::pair<std::string, std::string> cases[]{{"\xff\xfe\0;;;"s, kPicture},
                                                      {"12345;7;../backend.sqlite;http://x", kPicture},
                                                      {good, kPicture.substr(0, 45)},
                                                      {good, huge}};
    for (const auto& [listing, picture] : cases) {
        Publish(listing, picture);
        Start("phone");
        LetItSlide();
        EXPECT_FALSE(ShowsPicture() || ShowsText("No news"));
        TapNewsButton();
        EXPECT_TRUE(ShowsText("No news right now."));
        // This tap shuts the message again, so that the tap after the loop opens the panel and
        // fetches anew.
        TapNewsButton();
    }
    Publish(good);
    TapNewsButton();
    EXPECT_TRUE(ShowsPicture());
}

}  // namespace
