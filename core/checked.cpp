/*
 * Each operation is done in int, where no sum, difference or product of two Int16 values can
 * overflow, then narrowed back; 32767 + 1 = 32768 throws Overflow.
 */
#include "checked.h"

#include <limits>

namespace corvantis {

namespace {

Int16 narrow(int wide)
{
    if (wide < std::numeric_limits<Int16>::min() || wide > std::numeric_limits<Int16>::max())
        throw Overflow();
    return static_cast<Int16>(wide);
}

} // namespace

Int16 CheckedAdd(Int16 a, Int16 b)
{
    return narrow(int(a) + int(b));
}

Int16 CheckedSub(Int16 a, Int16 b)
{
    return narrow(int(a) - int(b));
}

Int16 CheckedMul(Int16 a, Int16 b)
{
    return narrow(int(a) * int(b));
}

} // namespace corvantis
