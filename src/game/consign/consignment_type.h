#pragma once
// ConsignmentType: the auction house's search groups, as the item kind names read them: each
// group's name and the item types it holds. Null until loaded, which counts as empty. The table
// is one of the auction house's server tables.
#include "config/server/consignment_tables.h"
