#pragma once

#include "ui/Filling.h"

class Board;

/// The jar's hit points among the counters. It shakes at every hit, and hides on a level without a jar.
class CookieJarHealthDisplay final : public Component {
public:
    Handle<Text> m_cookieJarHP;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Show(const Board& board) const;
    void HandleCookieJarHealthChanged(int newHP);

    bool waitingForGameManager = true;
};
