#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>

struct MonkeyOptions {
    /// Its remainder by 5 picks a new profile, a late one, the editor, the challenges or augmented reality.
    std::uint64_t seed = 1;
    int actions = 2000;
    /// Draws a frame after every so many actions; 0 for never.
    int drawEvery = 0;
    /// For a run against a back end.
    std::filesystem::path settingsFile;
    /// Hears of every action.
    std::ostream* trace = nullptr;
    /// Where to put a picture of the screen at the fault; empty for none.
    std::filesystem::path faultShot;
};

struct MonkeyReport {
    int actions = 0;
    /// The first exception, logged error or screen without a way out, and what led up to it. Empty for none.
    std::string fault;
    /// How often each control was tapped, by its name.
    std::map<std::string, int> taps;
};

/// Lets a monkey loose on a game with a data folder of its own, and now and then restarts or kills that game.
/// The same options give the same run.
MonkeyReport RunMonkey(const MonkeyOptions& options);
