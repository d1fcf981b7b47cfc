#pragma once

// Rounds a Money amount in place to whole grosze: the hundredths go half upward for either sign.
void ZaokraglijDoGroszy(double& amount);
