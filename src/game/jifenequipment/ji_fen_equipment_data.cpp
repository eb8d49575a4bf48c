/*
 * Keeps a bounded list, newest first, by adding at the front and trimming at the back.
 */
#include "game/jifenequipment/ji_fen_equipment_data.h"

JiFenEquipmentData::JiFenEquipmentData() : Singleton(this, "[JiFenEquipmentData]:Attempt to create singleton twice!") {}

void JiFenEquipmentData::SetFullList(const std::vector<std::string>& info_list) {
  gonggao_list.clear();
  for (const std::string& info : info_list) gonggao_list.push_front(info);
  while (gonggao_list.size() > kMaxGongGao) gonggao_list.pop_back();
}

void JiFenEquipmentData::AddOne(const std::string& info) {
  gonggao_list.push_front(info);
  // One removal is enough, as one call adds one entry to a list already within the limit.
  if (gonggao_list.size() > kMaxGongGao) gonggao_list.pop_back();
}
