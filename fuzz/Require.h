#pragma once

#include <cstdlib>

// A broken property is a crash, which is how libFuzzer learns of it and keeps the input.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}
