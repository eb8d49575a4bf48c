#pragma once
// GodEquipCtrl: the god equipment. It owns the model (GodEquipData) and the window (GodEquipView,
// view name GodEquip) for the whole run and mirrors the four server pushes into the model:
// strengthen info (then the open window's god-cast tab redraws), advance info, appearance data
// (handed to the worn-equipment model) and god-cast info (then the god-cast reminder recounts).
// It sends nothing at start-up: the server pushes the lists. The god-cast tab's strengthen
// button goes through the workshop (EquipmentCtrl::SendGodEquipCastReq).
#include <memory>

#include "game/common/base_controller.h"
#include "game/god_equip/god_equip_data.h"

class GodEquipView;
struct SCGodEquipstrengthenInfo;
struct SCGodEquipsAdvancedInfo;
struct SCGodEquipAppeaShowData;
struct SCGodEquipPosGodCast;

namespace RemindName {
// On while a fully advanced slot can be god-cast with what the bag holds.
inline constexpr const char* GodEquipShenZhu = "GodEquipShenZhu";
}  // namespace RemindName

class GodEquipCtrl : public BaseController, public Singleton<GodEquipCtrl> {
 public:
  GodEquipCtrl();
  ~GodEquipCtrl() override;
  GodEquipCtrl(const GodEquipCtrl&) = delete;
  GodEquipCtrl& operator=(const GodEquipCtrl&) = delete;

  void OnGodEquipstrengthenInfo(const SCGodEquipstrengthenInfo& msg);
  void OnGodEquipsAdvancedInfo(const SCGodEquipsAdvancedInfo& msg);
  void OnGodEquipAppeaShowData(const SCGodEquipAppeaShowData& msg);
  void OnGodEquipPosGodCast(const SCGodEquipPosGodCast& msg);

  // type GOD_EQUIP_POS_STRENG_OPTYPE, index the slot; both 0 when not given.
  static void CSGodEquipStrengthenReq(int type = 0, int index = 0);
  static void CSGodEquipAdvancedReq(int type = 0, int index = 0);
  static void CSGodEquipAppeaOperReq(int show_flag = 0, int index = 0);
  static void CSGodEquipShenZhuUpGradeReq(int type, int index);

  // The window's shown tab (-1 before it shows one).
  int GetShowIndex() const;
  GodEquipView* GetView() const { return view_.get(); }
  GodEquipData* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<GodEquipData> data_;
  std::unique_ptr<GodEquipView> view_;
};
