#include "app/registers/ZaokraglijDoGroszy.h"

#include <cmath>
#include <cstdint>

// The nudge and the hundredths are formed in 80-bit extended precision: in plain double arithmetic a
// fraction just below a half grosz (0.01499999) would miss the half and round the wrong way.
void ZaokraglijDoGroszy(double& amount) {
    if (!std::isfinite(amount))
        return;
    const double whole = std::trunc(amount);
    const double fraction = amount - whole;
    const double hundredths = static_cast<double>(static_cast<long double>(fraction) * 100.0L + 1e-6L);
    const auto n = static_cast<std::int32_t>(std::nearbyint(hundredths));
    const double grosze = static_cast<double>(static_cast<long double>(n) * 0.01L);
    amount = whole + grosze;
}
