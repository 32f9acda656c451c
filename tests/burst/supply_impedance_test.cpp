// SPDX-License-Identifier: GPL-3.0-or-later
// The voltage step behind the supply impedance, computed again here with
// complex numbers, and its inverse.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "supply_impedance.h"

namespace {

using tarvel::burst::kReferenceImpedance;
using tarvel::burst::PowerForStep;
using tarvel::burst::SupplyImpedance;
using tarvel::burst::VoltageStep;

double StepByPhasors(double r_s, double x_s, double volts, double watts) {
    const double r = volts * volts / watts;
    const std::complex<double> z(r_s, x_s);
    return 1 - r / std::abs(r + z);
}

TEST(SupplyImpedance, StepMatchesThePhasorDivider) {
    // The reference case: 2000 W at 230 V steps the voltage by 1.494 %.
    EXPECT_NEAR(100 * VoltageStep(kReferenceImpedance, 50, 230, 2000), 1.494, 0.0005);
    for (const double watts : {100.0, 750.0, 2000.0, 3680.0, 10000.0}) {
        EXPECT_NEAR(VoltageStep(kReferenceImpedance, 50, 230, watts), StepByPhasors(0.40, 0.25, 230, watts), 1e-15);
        // On 60 Hz mains the same inductance has 6/5 the reactance.
        EXPECT_NEAR(VoltageStep(kReferenceImpedance, 60, 120, watts), StepByPhasors(0.40, 0.30, 120, watts), 1e-15);
        // A measured impedance, given at the mains' own frequency.
        const SupplyImpedance measured{0.9, 0.1, 60};
        EXPECT_NEAR(VoltageStep(measured, 60, 120, watts), StepByPhasors(0.9, 0.1, 120, watts), 1e-15);
    }
}

TEST(SupplyImpedance, PowerForStepIsTheExactInverse) {
    const SupplyImpedance cases[] = {kReferenceImpedance, {0.9, 0.1, 60}, {0.05, 0.0, 50}, {0.0, 0.3, 50}};
    for (const auto& z : cases) {
        for (const double watts : {1.0, 500.0, 1999.5, 3000.0, 40000.0, 1e6}) {
            const double d = VoltageStep(z, 50, 230, watts);
            EXPECT_NEAR(PowerForStep(z, 50, 230, d), watts, 1e-9 * watts) << z.resistance_ohm << " " << watts;
        }
    }
    EXPECT_EQ(PowerForStep(kReferenceImpedance, 50, 230, 0), 0);
    EXPECT_TRUE(std::isnan(PowerForStep(kReferenceImpedance, 50, 230, 1)));
}

}  // namespace
