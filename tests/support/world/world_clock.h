#pragma once
// The devserver's clock at a time of day, for world tests of what the server's hour decides: the
// devserver is told the offset that brings its clock to `seconds_of_day` of today in the server's
// zone, and the client's frames run until its server time reads it (within two seconds).
#include <cstdint>

class WorldFixture;

bool SetServerClockAt(WorldFixture& world, int64_t seconds_of_day);
