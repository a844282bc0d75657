#pragma once

#include <array>

#include "engine/Prelude.h"

/// Looks for a way to make 24 from four numbers, in whole-number arithmetic, and logs the first that it finds.
class Test24 final : public Component {
public:
    enum class OperatorX { add, subtract, multiply, divide };

    void Solve24() const;
    /// By index.
    void SwapNumbers(int a, int b) { std::swap(numbers.at(a), numbers.at(b)); }
    static int Eval(int a, int b, OperatorX op);

    std::array<int, 4> numbers{};

private:
    void OnStart() override { Solve24(); }

    /// Tries every choice of operators on the numbers at these indices.
    bool Operate(int a, int b, int c, int d) const;
};
