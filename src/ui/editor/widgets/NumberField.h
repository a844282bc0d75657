#pragma once

#include <string>

#include "engine/Prelude.h"

/// What a number field accepts.
struct NumberRule {
    std::string name;  // for the message
    double least = 0;
    double most = 0;
    bool isWhole = true;
};

/// Keeps the input field of its object to a number. Anything else is refused with a message, and the field goes back
/// to its last value. A value that is put in by code is never refused, so a level passes through unchanged.
class NumberField final : public Component {
public:
    explicit NumberField(NumberRule numberRule) : rule(std::move(numberRule)) {}

    void SetValue(int value);
    void SetValue(float value);

    // Both take in what is still being typed.
    int ReadInt();
    float ReadFloat();

    NumberRule rule;

private:
    void OnCreate() override;

    void Show(double value, std::string text);
    void Commit();

    double m_value = 0;
    std::string m_text;  // of m_value
};
