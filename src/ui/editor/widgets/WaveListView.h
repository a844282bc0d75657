#pragma once

#include <vector>

#include "core/levels/Zi2LevelDef.h"
#include "engine/Prelude.h"

namespace engine {
class Text;
}

/// A row of a wave list, or an entry of the palette.
class WaveTypeListItem final : public Component {
public:
    /// The number counts from 1; the palette's entries have none and take 0.
    void SetWaveType(WAVETYPE waveType, int waveNumber);
    WAVETYPE myWaveType() const { return m_myWaveType; }
    /// A row's tap.
    void SelectMe() const;
    void UnSelectMe() const { myHighlightImage->SetActive(false); }
    /// A palette entry's tap.
    void SetSelectedWaveType() const;

    Handle<Text> myWaveTypeText;
    Handle<Text> myWaveNumText;            // rows only
    Handle<SceneObject> myHighlightImage;  // rows only

private:
    WAVETYPE m_myWaveType{};
    int myWaveNumber = 0;
};

/// The hundred waves of a door, one of which is selected for the palette to change. The rows and the palette
/// both lie within it.
class WaveListView final : public Component {
public:
    /// The selection stays where it was.
    void Show(const WaveList& waves);
    WaveList Read() const;

    std::vector<Handle<WaveTypeListItem>> rows;
    int selectedWaveIndex = 0;
};
