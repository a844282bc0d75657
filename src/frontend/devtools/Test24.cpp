/*
 * Searches by brute force for an expression worth 24. Solve24 goes through the orders of the four
 * indices, and Operate tries 64 operator triples on each, in two bracketings, until one matches.
 * Eval computes in whole numbers, so a quotient loses its fraction.
 */
#include "frontend/devtools/Test24.h"

#include <limits>

namespace {

using enum Test24::OperatorX;

constexpr int kTarget = 24;
constexpr int kDivisionByZero = 9999999;
constexpr std::array kOperators{add, subtract, multiply, divide};

char SignOf(Test24::OperatorX op) {
    // Must keep the order of OperatorX, whose value is the index.
    constexpr std::string_view operatorChars = "+-*/";
    return operatorChars.at(static_cast<std::size_t>(op));
}

/// A result that is too large stays large, where wrapping round could pass for a solution.
int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

void Test24::Solve24() const {
    // Starts sorted, because next_permutation returns false once it wraps round to the sorted
    // order; any other start would miss some orders.
    std::array order{0, 1, 2, 3};
    do {
        if (Operate(order[0], order[1], order[2], order[3])) return;
    } while (std::next_permutation(order.begin(), order.end()));
    Log("NO SOLUTION FOR {} {} {} {}", numbers[0], numbers[1], numbers[2], numbers[3]);
}

int Test24::Eval(int a, int b, OperatorX op) {
    // Widened so that no sum, difference or product of two ints overflows before Saturated clamps
    // it.
    const std::int64_t left = a;
    switch (op) {
        case add: return Saturated(left + b);
        case subtract: return Saturated(left - b);
        case multiply: return Saturated(left * b);
        case divide:
            if (b != 0) return Saturated(left / b);
            Log("ERROR! DIVIDE BY ZERO! THIS SOLUTION IS INVALID");
            return kDivisionByZero;
    }
    return 0;
}

bool Test24::Operate(int a, int b, int c, int d) const {
    const int p = numbers[a], q = numbers[b], r = numbers[c], s = numbers[d];
    for (const OperatorX x : kOperators) {
        for (const OperatorX y : kOperators) {
            for (const OperatorX z : kOperators) {
                // Works from left to right: 1 2 3 4 is solved here as ((1 + 2) + 3) * 4. The
                // second test brackets the last three numbers instead.
                if (Eval(Eval(Eval(p, q, x), r, y), s, z) == kTarget) {
                    Log("SOLUTION: {} {} {} {} {} {} {}", p, SignOf(x), q, SignOf(y), r, SignOf(z), s);
                    return true;
                }
                if (Eval(p, Eval(Eval(q, r, y), s, z), x) == kTarget) {
                    Log("SOLUTION: {} {} ({} {} {} {} {})", p, SignOf(x), q, SignOf(y), r, SignOf(z), s);
                    return true;
                }
            }
        }
    }
    return false;
}
