#include "game/jifenequipment/ji_fen_equipment_ctrl.h"

JiFenEquipmentCtrl::JiFenEquipmentCtrl() : Singleton(this, "[JiFenEquipmentCtrl]:Attempt to create singleton twice!") {}
