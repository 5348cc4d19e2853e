#pragma once

#include "utilities/extensions/Decimal.h"
#include "utilities/extensions/NumberExtensions.h"

// An amount of money: a decimal number kept to 2 places. A decimal becomes money rounded, a
// midpoint away from zero (1.005 is 1.01); money gives its value back unchanged.
class Money {
public:
    Money() = default;
    Money(const Decimal& value) : value_(NumberExtensions::Rounded(value, 2)) {}
    Money(const Money& other) = default;
    Money& operator=(const Money& other) = default;

    const Decimal& Value() const { return value_; }
    operator Decimal() const { return value_; }

private:
    Decimal value_;
};
