#pragma once
// GuanWeiCtrl: the official rank and its seals (the four-saints equipment). It keeps the worn
// seal-equipment list in its model from the two seal messages: a whole list replaces it quietly
// and has the equipment star feature record its total (EquipStarCtrl::UpdateEquipStar);
// a one-slot change is stored and then announced with ITEM_EQUIP_CHANGE (also for a slot the
// stored list does not reach, which changes no entry). A slot below 0 is logged and dropped.
// After either the worn-equipment model recounts the item-equipment suit level.
#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/guan_wei/guan_wei_data.h"

struct SCAllItemEquipList;
struct SCItemEquipList;

class GuanWeiCtrl : public BaseController, public Singleton<GuanWeiCtrl> {
 public:
  GuanWeiCtrl();
  // Puts on a four-saints piece: CSPutOnItemEquip with its series once the wear check lets the
  // record through; nothing is sent otherwise.
  static void SendGuanYinEquipPutOnReq(const ItemRecord& record);
  void OnAllItemEquipList(const SCAllItemEquipList& msg);
  void OnItemEquipList(const SCItemEquipList& msg);
  std::unique_ptr<GuanWeiData> data = std::make_unique<GuanWeiData>();
};
