#include "common/TalloTest.h"
#include "core/Utility.h"
TEST(Voorlopig, Bouwt) { SUCCEED(); }
