#pragma once

#include <optional>

#include "board/tiles/Zi2GameTile.h"
#include "level/Zi2GameManager.h"
#include "support/BoardSketch.h"
#include "support/TestApp.h"

struct TestLevelOptions {
    /// The slot whose level is replaced, or kEditorSlot. This one has no tutorial and unlocks nothing.
    int slot = 108;
    LevelMode mode{};
    /// Leaves the level paused behind its intro dialog.
    bool stayAtIntro = false;
    std::uint64_t seed = 1;
    glm::ivec2 screenSize = platform::kDefaultScreenSize;
    /// Runs before the level is first loaded, to give the player progress.
    std::function<void()> prepare{};

    static constexpr int kEditorSlot = 0;
};

/// A small level running in the real game scene, without a window. Draw it as for SketchLevel():
/// `TestLevel level{"D.J"};`. `level->Wait(2)` reaches the driver.
class TestLevel {
public:
    enum class Menu { None, Build, Blocked, SellUpgrade };

    TestLevel(std::initializer_list<std::string_view> rows) : TestLevel(SketchLevel(rows)) {}
    explicit TestLevel(Zi2LevelDef def, const TestLevelOptions& options = {});

    TestApp& app() { return m_app; }
    Driver* operator->() { return &m_app.driver(); }
    static Zi2GameManager& game() { return Zi2GameManager::Instance(); }
    static Board& board() { return Board::Instance(); }
    static Zi2GameTile& Tile(int x, int y);
    static int Coins() { return board().counters.numCoins; }
    static int Cookies() { return board().counters.m_cookieJarHP; }
    static bool IsWon() { return board().gameOver && game().levelEnd.youWon; }
    static bool IsLost() { return board().gameOver && !game().levelEnd.youWon; }

    /// Dismisses the intro dialog and lets the game run.
    static void Play();
    /// Keeps the first wave from ever coming.
    static void HoldWaves();

    /// A real tap. Returns the menu that it asked for.
    Menu TapTile(int x, int y);
    // These tap the tile, and then do what the menu's button does. They throw when that menu does not open.
    void Build(int x, int y, TowerType type);
    void Upgrade(int x, int y);
    void Sell(int x, int y);
    void Activate(int x, int y);
    static void CloseMenus();

    /// False when the level is not over after that many seconds.
    bool RunToEnd(float seconds = 300);
    /// Closes the app, which saves the level; starts it again; and resumes, paused. False with nothing to resume.
    bool QuitAndResume();

private:
    void Open(int x, int y, Menu expected);

    LevelMode m_mode;
    int m_worldId;
    TestApp m_app;
};
