#pragma once

#include "platform/base/time/date_time.h"

/// The one source of real time and of the wall clock. All of it may be used from any thread.
namespace Platform::Clock {

/// Seconds since the run began. It never goes back, whatever happens to the wall clock.
double realTime();
/// The wall clock in the local time zone.
DateTime now();
DateTime utcNow();
/// Local time less universal time, at this moment.
TimeSpan utcOffset();

/// Stops the clock at real time 0 and the given local time; from here on only Advance moves it.
void Drive(DateTime localStart, TimeSpan offsetFromUtc = {});
/// Moves real time and the wall clock of a driven clock.
void Advance(double seconds);
/// Moves the wall clock alone, as a player can in the phone's settings.
void SetWallClock(DateTime local);
/// Goes back to the system's clocks, with real time counted from now.
void Release();
bool isDriven();

}  // namespace Platform::Clock
