#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace engine {
class Text;
}

namespace platform {
struct LeaderboardEntry;
}

/// The best star-challenge runs, one world at a time.
class LeaderboardDialog final : public Component {
public:
    static constexpr std::string_view kSceneName = "LeaderboardDialog";

    struct ScoreRow {
        Handle<SceneObject> object;
        Handle<SceneObject> ownMark;  // shown on the local player's row
        Handle<Text> name;
        Handle<Text> score;
    };

    /// Goes that many worlds on, round and round.
    void TurnPage(int worlds);
    static void Close() { Scenes::Unload(kSceneName); }

    Handle<Text> m_worldName;
    Handle<Text> m_status;  // in place of the rows
    std::vector<ScoreRow> m_rows;

private:
    void OnCreate() override { TurnPage(0); }
    void ShowScores(const std::vector<platform::LeaderboardEntry>& scores, std::string_view whenNone);

    int m_worldId = 1;
};
