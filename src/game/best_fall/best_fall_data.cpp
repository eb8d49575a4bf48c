/*
 * Hands the Singleton base the message for a second construction.
 */
#include "game/best_fall/best_fall_data.h"

BestFallData::BestFallData() : Singleton(this, "[BestFallData]:Attempt to create singleton twice!") {}
