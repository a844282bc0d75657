#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/GameInProgressData.h"
#include "core/levels/Zi2LevelDef.h"

/// Why an operation on a level file failed, in words for the player; empty when it worked.
using LevelFileError = std::optional<std::string>;

/// An answer of the remote-configuration service.
struct RemoteConfig {
    enum class Origin { Default, Cached, Remote };

    Origin origin = Origin::Default;
    std::map<std::string, bool> flags;
};

/// What lasts for the whole run of the app: the level table, the remote flags, and the hand-off fields that carry
/// the player's choice from one scene to the next.
class GlobalData {
public:
    /// The first use loads the shipped levels.
    static GlobalData& Instance();

    /// Null for an id that has no level. Whoever plays a level keeps it alive, even when the editor loads another.
    static std::shared_ptr<Zi2LevelDef> LevelDef(int levelId);
    static void SetLevelDef(int levelId, Zi2LevelDef def);
    static Zi2Tileset GetTilesetForLevel(int levelId);
    static void Zi2CreateDefaultLevelEditorLevel();

    /// Reads a shipped resource or, for the editor level, a file of the data folder. A failure changes nothing.
    static LevelFileError Zi2LoadLevelFile(const std::string& fileName, int levelId);
    static LevelFileError Zi2LoadLevelFileFromString(std::string_view text, int levelId);

    /// Writes `def` to the data folder. The editor hands in its own definition, into which it writes every change
    /// to a spawn spot as it is made.
    static LevelFileError Zi2SaveLevelFile(const std::string& fileName, const Zi2LevelDef& def);
    static void Zi2EmailLevelFile(const std::string& fileName, const Zi2LevelDef& def);

    /// Only an answer from the server changes the flags.
    static void ApplyRemoteSettings(const RemoteConfig& response);

    static std::string_view GetTowerSkinName(CustomTowerSkin skin);
    static std::string_view GetHatName(HatType hat);
    static std::string_view GetPetName(PetType pet);

    // The level to play next, or being played.
    int _currentLevelSlot = LevelSlot(1, 1);
    int _currentLevelID = 0;
    Difficulty _currentGameDifficulty = Difficulty::easy;
    bool _resumeGIP = false;
    std::optional<GameInProgressData> _gameInProgressData;
    bool _isChallengeModeLevel = false;
    bool _isMasteryChallengeModeLevel = false;
    bool _isMasteryModeLevel = false;
    TowerFlags enabledTowers;

    /// The world of level select, the upgrades and the shop.
    int _currentLevelSelectWorldId = 1;
    std::string _lastSaveFilename = "mylevel.lev.bytes";

    // The confirmation dialog that is about to open.
    std::string _genericDialogHeader;
    std::string _genericDialogDescription;
    std::function<void(bool confirmed)> _genericDialogResponse;

    std::map<std::string, bool> _remoteSettings;
    PetType selectedPet = PetType::None;
    HatType selectedHat = HatType::None;
    bool triedToAutoShowNews = false;

private:
    void Init();

    std::vector<std::shared_ptr<Zi2LevelDef>> _zi2levelDefs;  // by level id; empty until Init
};
