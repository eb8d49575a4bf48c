#include "game/military/military_data.h"

MilitaryData::MilitaryData() : Singleton(this, "[MilitaryData] attempt to create singleton twice!") {}
