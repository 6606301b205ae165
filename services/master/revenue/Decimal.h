/// An exact amount of money, to nine decimal places. In a double, 2.01 million would be cut to 2,009,999.
#pragma once

#include <cstdint>
#include <string>

namespace Vexmoor::Master {

class Decimal {
public:
    Decimal() = default;
    /// To the nearest billionth, and within a few billions either way.
    explicit Decimal(double value);

    double ToDouble() const { return static_cast<double>(_billionths) / 1e9; }
    /// Cut toward zero.
    std::int64_t Micros() const { return _billionths / 1000; }
    /// With no trailing zeros.
    std::string ToString() const;
    bool operator==(const Decimal&) const = default;

private:
    std::int64_t _billionths = 0;
};

} // namespace Vexmoor::Master
