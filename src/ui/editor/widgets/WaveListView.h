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

    Handle<Text> myWaveTypeText;
    Handle<Text> myWaveNumText;            // rows only
    Handle<SceneObject> myHighlightImage;  // rows only

private:
    WAVETYPE m_myWaveType{};
};

/// The hundred waves of a door, one of which is selected for the palette to change.
class WaveListView final : public Component {
public:
    /// Selects the first.
    void Show(const WaveList& waves);
    WaveList Read() const;

    void Select(int waveIndex);
    void SetSelectedWaveType(WAVETYPE waveType) const;

    std::vector<Handle<WaveTypeListItem>> rows;

private:
    int m_selectedWaveIndex = 0;
};
