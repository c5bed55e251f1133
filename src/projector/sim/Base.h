#pragma once

#include <cmath>
#include <iterator>
#include <string>

#include "projector/sim/UnitValue.h"
#include "projector/sim/Units.h"

namespace projector::sim {

// The common base of the simulation classes: the length conversions between inches, metres and
// feet (the free functions of Units.h under the names the model uses), the three roundings every
// shown length passes through, and the decimals each unit shows. Stateless.
class Base {
  public:
    // Away from zero at `places` decimals, read from the value's number text: a value whose text has
    // no more decimals than asked comes back unchanged, any further digit raises the last kept one.
    static double RoundUp(double value, int places);
    // Toward zero at `places` decimals, in double arithmetic (0.29 at 2 gives 0.28).
    // Written here so the read-outs, which round every figure they show, do not call for it.
    static double RoundDown(double value, unsigned int places) {
        const double m = powerOfTen(places);
        double r = std::floor(std::fabs(value) * m);
        if (value < 0) {
            r = -r;
        }
        return r / m;
    }
    // To nearest at `places` decimals, halves away from zero, in double arithmetic (1.005 at 2 gives 1).
    static double Round(double value, unsigned int places) {
        const double m = powerOfTen(places);
        double r = std::floor(std::fabs(value) * m + 0.5);
        if (value < 0) {
            r = -r;
        }
        return r / m;
    }
    // Decimals shown for a unit code, either case: "I" 0, "M" 2, "F" 1, anything else 2.
    static int decimal_place(const std::string& unit);
    static int decimalPlaces(Unit unit) { return unit == Unit::I ? 0 : unit == Unit::F ? 1 : 2; }

    static double InchToM(double x) { return inchToM(x); }
    static double MToInch(double x) { return mToInch(x); }
    static double MToFeet(double x) { return mToFeet(x); }
    static double FeetToM(double x) { return feetToM(x); }
    static double FeetToInch(double x) { return feetToInch(x); }
    static double InchToFeet(double x) { return inchToFeet(x); }

    // 10 to the power places as a whole number, exact for every place count in use (each power up to
    // 10^22 is a double, and the table holds the same values the multiplication gives).
    static double powerOfTen(unsigned int places) {
        static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        return places < std::size(kExact) ? kExact[places] : powerOfTenBeyondTable(places);
    }

  private:
    static double powerOfTenBeyondTable(unsigned int places);
};

}  // namespace projector::sim
