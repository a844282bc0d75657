/*
 * Shows the top scores of one world and turns the page to others. TurnPage empties the rows, puts
 * up a loading text and sends a request; the answer or the error comes back through ShowScores,
 * which fills the rows or shows the status text instead.
 */
#include "progress/online/LeaderboardDialog.h"

#include "core/data/Worlds.h"
#include "engine/widgets/Text.h"
#include "platform/online/GameService.h"
#include "progress/online/Leaderboards.h"

using platform::GameService;
using Scores = std::vector<platform::LeaderboardEntry>;

namespace {

constexpr std::size_t kLongestName = 16;

std::string Shortened(const std::string& name) {
    return name.size() > kLongestName ? name.substr(0, kLongestName - 2) + "..." : name;
}

}  // namespace

void LeaderboardDialog::TurnPage(int worlds) {
    // Adding numWorlds keeps a step back from going negative: with 5 worlds, -1 from world 1 gives
    // (0 - 1 + 5) % 5 + 1 = 5. The step must not be below -numWorlds.
    m_worldId = (m_worldId - 1 + worlds + WorldCount::numWorlds) % WorldCount::numWorlds + 1;
    m_worldName->SetText(fmt::format("World {}", m_worldId));
    ShowScores({}, "Loading...");

    const auto show = [dialog = Handle<LeaderboardDialog>(this), worldId = m_worldId](const Scores& scores,
                                                                                      std::string_view whenNone) {
        // An answer may come after the dialog has closed or the page has turned. Without the
        // comparison, the scores of world 1 could appear under "World 2".
        if (dialog && dialog->m_worldId == worldId) dialog->ShowScores(scores, whenNone);
    };
    GameService::LoadTopScores(
        StarChallengeLeaderboardId(m_worldId),
        [show](const Scores& scores) { show(scores, "No Star Challenge scores yet."); },
        [show](const platform::BackendError&) { show({}, "The scores cannot be loaded."); });
}

void LeaderboardDialog::ShowScores(const Scores& scores, std::string_view whenNone) {
    m_status->SetText(whenNone);
    m_status->Object().SetActive(scores.empty());
    // The loop runs over the rows, not the scores: rows left over are hidden, and scores beyond
    // the last row are not shown.
    for (std::size_t rank = 0; rank < m_rows.size(); ++rank) {
        const ScoreRow& row = m_rows[rank];
        row.object->SetActive(rank < scores.size());
        if (rank >= scores.size()) continue;
        row.ownMark->SetActive(scores[rank].playerName == GameService::UserName());
        row.name->SetText(Shortened(scores[rank].playerName));
        row.score->SetText(std::to_string(scores[rank].score));
    }
}
