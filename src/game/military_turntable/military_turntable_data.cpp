#include "game/military_turntable/military_turntable_data.h"

MilitaryTurntableData::MilitaryTurntableData()
    : Singleton(this, "[MilitaryTurntableData] attempt to create singleton twice!") {}
