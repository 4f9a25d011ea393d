#pragma once

#include "economy/Money.h"

// What a landmark's offline balance holds, or the part of it one welcome-back payout pays:
// money, gems and the time away they stand for.
struct OfflinePayout {
    Money money;
    int gems = 0;
    double seconds = 0.0;

    bool Empty() const { return !(money.value > 0.0) && gems <= 0; }
};
