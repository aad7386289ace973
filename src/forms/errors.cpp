#include "errors.h"

#include <cmath>
#include <limits>

namespace forms {

double finite(double v, const char *what)
{
    if (!std::isfinite(v))
        throw NumberError(what);
    return v;
}

short toInt16(double v)
{
    if (!std::isfinite(v))
        throw OverflowError("overflow");
    // nearbyint rounds half to even under the default rounding mode.
    const double r = std::nearbyint(v);
    if (r < std::numeric_limits<short>::min() || r > std::numeric_limits<short>::max())
        throw OverflowError("overflow");
    return static_cast<short>(r);
}

} // namespace forms
