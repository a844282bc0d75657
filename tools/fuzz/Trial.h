#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/App.h"
#include "core/data/LevelMode.h"
#include "drive/TemporaryFolder.h"
#include "platform/Log.h"

/// One short run of the game for one input. Its campaign is the sample level alone, which makes it quick to start.
class Trial {
public:
    /// The contents of the data folder, by name.
    using Files = std::map<std::string_view, std::string_view>;

    explicit Trial(const Files& files = {});

    void Wait(float seconds);
    void Open(std::string_view scene);
    void StartSampleSlot(LevelMode mode = {});

    /// Plays the level that is open or about to open, if any, with some of all that a player can do, and wins it.
    void Play();
    /// Takes the stored progress through the menus, a level of a challenge and the restart of a world.
    void UseProfile();

    /// Throws when an exception was logged, or when the game could not read what it would now save.
    void Finish() const;

private:
    AppOptions Options(const Files& files) const;
    void Win();

    TemporaryFolder m_folder;
    std::string m_exception;
    platform::LogHook m_logHook;
    App m_app;
};
