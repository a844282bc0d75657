/*
 * Builds the leaderboard dialog and hands its parts to the LeaderboardDialog on the root: the
 * world's name, ten score rows and a status text. The rows are made once, with blank names and a
 * score of 0.
 */
#include "content/online/LeaderboardScene.h"

#include "content/kit/Kit.h"
#include "progress/online/LeaderboardDialog.h"

namespace {

constexpr int kRows = 10;
constexpr Vec2 kPanelSize{760, 800};
constexpr float kRankWidth = 56;

LeaderboardDialog::ScoreRow AddScoreRow(SceneObject& list, int rank) {
    const auto card = Card(list).Wide();
    LeaderboardDialog::ScoreRow row{.object = card, .ownMark = Backing(card, Surface::Ring, kBrightGold)};
    if (rank == 1) {
        Icon(card, "trophy", kRankWidth);
    } else {
        // As wide as the trophy, so the names line up in all rows.
        Label(card, std::to_string(rank), TextStyle::Heading).Size(kRankWidth, kRankWidth);
    }
    const auto name = Label(card, "").Named("PlayerName").Wide();
    name->alignment = Anchor::Left;
    row.name = name;
    row.score = IconLabel(card, "star", "0");
    return row;
}

}  // namespace

void BuildLeaderboardScene(SceneObject& root) {
    auto& dialog = root.Add<LeaderboardDialog>();
    SceneObject& panel =
        WoodPanel(root, "Leaderboard", {.onClose = LeaderboardDialog::Close, .ribbon = Special, .size = kPanelSize});

    const auto pager = Row(panel).Wide();
    IconButton(pager, "PreviousWorld", "arrow_left", Secondary, [&] { dialog.TurnPage(-1); });
    dialog.m_worldName = Label(pager, "", TextStyle::Heading).Wide();
    IconButton(pager, "NextWorld", "arrow_right", Secondary, [&] { dialog.TurnPage(1); });

    const auto list = ScrollList(panel, "Scores").Wide().Tall();
    // Pushed in order of rank, so the row with the trophy comes first.
    for (int rank = 1; rank <= kRows; ++rank) dialog.m_rows.push_back(AddScoreRow(ContentOf(list), rank));
    // At() takes the text out of the column, so it lies over the list instead of below it.
    dialog.m_status = Label(panel, "").Named("LeaderboardStatus").At(Anchor::Center, {0, -40});
}
