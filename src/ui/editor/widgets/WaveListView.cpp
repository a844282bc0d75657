#include "ui/editor/widgets/WaveListView.h"

#include "engine/widgets/Text.h"

namespace {

constexpr std::string_view kNamePrefix = "WAVETYPE_";

}  // namespace

void WaveTypeListItem::SetWaveType(WAVETYPE waveType, int waveNumber) {
    m_myWaveType = waveType;
    const std::string name = NameOf(waveType);
    myWaveTypeText->SetText(name.starts_with(kNamePrefix) ? name.substr(kNamePrefix.size()) : name);
    if (myWaveNumText) myWaveNumText->SetText(std::to_string(waveNumber));
}

void WaveListView::Show(const WaveList& waves) {
    for (int index = 0; index < kWaveListLength; ++index) rows.at(index)->SetWaveType(waves.at(index), index + 1);
    Select(0);
}

WaveList WaveListView::Read() const {
    WaveList waves{};
    for (int index = 0; index < kWaveListLength; ++index) waves.at(index) = rows.at(index)->myWaveType();
    return waves;
}

void WaveListView::Select(int waveIndex) {
    m_selectedWaveIndex = waveIndex;
    for (int index = 0; index < kWaveListLength; ++index)
        rows.at(index)->myHighlightImage->SetActive(index == waveIndex);
}

void WaveListView::SetSelectedWaveType(WAVETYPE waveType) const {
    rows.at(m_selectedWaveIndex)->SetWaveType(waveType, m_selectedWaveIndex + 1);
}
