/*
 * Checks the currency display and the two message dialogs that several screens share, without
 * opening a level. Each test builds its own TestApp and steps it a frame after asking for a
 * dialog, so the scene is there before it is searched or tapped.
 */
#include <gtest/gtest.h>

#include "content/kit/Currency.h"
#include "content/kit/Panels.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "support/TestApp.h"
#include "ui/dialogs/GenericConfirmationDialogManager.h"

namespace {

TEST(CurrencyDisplay, FollowsItsOwnBalanceUnlessItIsConstant) {
    TestApp app;
    PersistentDataManager& store = PersistentDataManager::instance();
    SceneObject& canvas = SafeCanvas(Scenes::Current());
    CurrencyDisplay& live = *CurrencyPill(canvas, "Live");
    CurrencyDisplay& constant = *CurrencyLabel(canvas, "Constant");
    live.Setup(CurrencyType::Jade, false);
    constant.Setup(CurrencyType::Jade, true, 1200);

    store.SetCurrencyOwned(CurrencyType::Jade, 5'000'000'000, true);
    // A change to another currency must not reach the Jade display, which would otherwise show 7.
    store.SetCurrencyOwned(CurrencyType::Amber, 7, true);
    EXPECT_EQ(live.m_currencyAmount->text(), "5,000,000,000");
    EXPECT_EQ(constant.m_currencyAmount->text(), "1,200");

    // A hidden display still has to show the current balance when it returns, even though the
    // change came while it was inactive.
    live.Object().SetActive(false);
    store.SetCurrencyOwned(CurrencyType::Jade, 3, true);
    live.Object().SetActive(true);
    EXPECT_EQ(live.m_currencyAmount->text(), "3");
}

TEST(SharedDialogs, EachTapClosesOneMessageBox) {
    TestApp app;
    ShopErrorDialogManager::ShowErrorDialog("First", "Uh Oh!");
    ShopErrorDialogManager::ShowErrorDialog("Second", "Lucky You!");
    app->Step();
    // Both boxes show the later message and title, so the text stays on screen after the first tap
    // and disappears only with the second.
    for (int box = 0; box < 2; ++box) {
        EXPECT_TRUE(ShowsText("Second") && ShowsText("Lucky You!"));
        app->Tap("MessageOk");
    }
    EXPECT_FALSE(Scenes::IsLoaded(ShopErrorDialogManager::kSceneName));
}

TEST(SharedDialogs, AQuestionIsAnsweredOutsideALevelToo) {
    TestApp app;
    std::vector<bool> answers;
    for (const std::string_view button : {"No", "Yes"}) {
        GenericConfirmationDialogManager::ShowConfirmationDialog("Sure?", "Really?",
                                                                 [&](bool yes) { answers.push_back(yes); });
        app->Step();
        app->Tap(button);
    }
    EXPECT_EQ(answers, (std::vector{false, true}));

    // An empty callback is allowed: answering must just close the dialog.
    GenericConfirmationDialogManager::ShowConfirmationDialog("Sure?", "Really?", {});
    app->Step();
    app->Tap("Yes");
    EXPECT_FALSE(Scenes::IsLoaded(GenericConfirmationDialogManager::kSceneName));
}

}  // namespace
