#pragma once

#include "core/data/Vocabulary.h"

class Zi2GameManager;

/// The giant UFO that a star-challenge run can buy with world currency.
class UFOPowerUp {
public:
    explicit UFOPowerUp(Zi2GameManager& game) : m_game(game) {}

    void ShowButtons() const;
    /// Asks first. It does nothing while a power runs or when the player cannot pay.
    void OnTapUFOPowerUp() const;
    void ConfirmUseUFOPowerUpResponse(bool confirmed) const;
    void ActuallyUseUFOPowerUp() const;

private:
    CurrencyType Currency() const;
    int Cost() const;

    Zi2GameManager& m_game;
};
