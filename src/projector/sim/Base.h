#pragma once

#include <string>

namespace projector::sim {

// The common base of the simulation classes: the length conversions between inches, metres and
// feet, the three roundings every shown length passes through, and the decimals each unit shows.
// Stateless. The conversion factors are fixed and deliberately not mutual inverses (1 inch to metres
// and back is 0.9999979999999999 inch), so each value is converted along the path its owner states.
class Base {
  public:
    // Away from zero at `places` decimals, read from the value's number text: a value whose text has
    // no more decimals than asked comes back unchanged, any further digit raises the last kept one.
    static double RoundUp(double value, int places);
    // Toward zero at `places` decimals, in double arithmetic (0.29 at 2 gives 0.28).
    static double RoundDown(double value, unsigned int places);
    // To nearest at `places` decimals, halves away from zero, in double arithmetic (1.005 at 2 gives 1).
    static double Round(double value, unsigned int places);
    // Decimals shown for a unit code, either case: "I" 0, "M" 2, "F" 1, anything else 2.
    static int decimal_place(const std::string& unit);

  protected:
    static double InchToM(double x) { return x * 0.0254; }
    static double MToInch(double x) { return x * 39.37; }
    static double MToFeet(double x) { return x * 3.280839895; }
    static double FeetToM(double x) { return x / 3.280839895; }
    static double FeetToInch(double x) { return x * 12; }
    static double InchToFeet(double x) { return x / 12; }
};

}  // namespace projector::sim
