/*
 * Shows a wave list as rows, lets a tap select one and a palette tap overwrite its type. The rows
 * themselves hold the edited types: Show copies a list into them and Read copies them out again,
 * so the list given to Show is not changed.
 */
#include "ui/editor/widgets/WaveListView.h"

#include "engine/widgets/Text.h"

namespace {

constexpr std::string_view kNamePrefix = "WAVETYPE_";

}  // namespace

void WaveTypeListItem::SetWaveType(WAVETYPE waveType, int waveNumber) {
    m_myWaveType = waveType;
    myWaveNumber = waveNumber;
    const std::string name = NameOf(waveType);
    myWaveTypeText->SetText(name.starts_with(kNamePrefix) ? name.substr(kNamePrefix.size()) : name);
    if (myWaveNumText) myWaveNumText->SetText(std::to_string(waveNumber));
}

void WaveTypeListItem::SelectMe() const {
    WaveListView& list = *Object().FindInParents<WaveListView>();
    // Clears every row, so the old selection need not be known.
    for (const WaveTypeListItem* row : list.rows) row->UnSelectMe();
    myHighlightImage->SetActive(true);
    // Numbers count from 1 and indices from 0: row 7 selects index 6.
    list.selectedWaveIndex = myWaveNumber - 1;
}

void WaveTypeListItem::SetSelectedWaveType() const {
    const WaveListView& list = *Object().FindInParents<WaveListView>();
    list.rows.at(list.selectedWaveIndex)->SetWaveType(m_myWaveType, list.selectedWaveIndex + 1);
}

void WaveListView::Show(const WaveList& waves) {
    // There must be at least kWaveListLength rows, or at() throws.
    for (int index = 0; index < kWaveListLength; ++index) rows.at(index)->SetWaveType(waves.at(index), index + 1);
    rows.at(selectedWaveIndex)->SelectMe();
}

WaveList WaveListView::Read() const {
    WaveList waves{};
    for (int index = 0; index < kWaveListLength; ++index) waves.at(index) = rows.at(index)->myWaveType();
    return waves;
}
