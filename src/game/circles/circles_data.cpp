#include "game/circles/circles_data.h"

CirclesData::CirclesData() : Singleton(this, "[CirclesData] Attemp to create a singleton twice !") {}

CirclesData::~CirclesData() = default;
