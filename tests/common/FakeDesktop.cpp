/*
 * Serves scripted draws in order, counting each request even when none remain.
 */
#include "FakeDesktop.h"

float FakeDesktop::Rnd()
{
    ++drawsTaken;
    if (draws.empty())
        return 0.0f;
    const float draw = draws.front();
    draws.pop_front();
    return draw;
}
