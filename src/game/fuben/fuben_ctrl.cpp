/*
 * Sends the player's dungeon requests to the server and passes what comes back to the data object
 * and the HUD. The constructor registers the messages and hooks up login, day change, scene
 * change, bag and story events; the request methods then fetch their message from the protocol
 * pool, fill it and send it, or do nothing when there is no pool. Two further methods work on
 * stored data: one fills the quick-buy window for a key item, the other builds a dungeon's award
 * list.
 */
#include "game/fuben/fuben_ctrl.h"

#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/tables/guaji_table.h"
#include "core/story_player.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/ranking_list/common_rank2.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/event_types.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

FubenCtrl::FubenCtrl() : Singleton(this, "[FubenCtrl]:Attempt to create singleton twice!") {
  CreateObjects();
  // Registration comes before any event is bound, so a callback that sends a request finds its
  // message type already known to the pool.
  RegisterProtocol<CSGEnterFubenReq>();
  RegisterProtocol<CSGuildTreasureReq>();
  RegisterProtocol<CSGuildDefenseReq>();
  RegisterProtocol<CSExpFbReq>();
  RegisterProtocol<CSEnterTaskFubenReq>();
  RegisterProtocol<::CSAncientCreatorBattleReq>();
  RegisterProtocol<CSFubenStoryOperReq>();
  RegisterProtocol<CSExitFubenAsk>();
  RegisterProtocol<::CSExitTszc>();
  RegisterProtocol<CSDrawFubenAwardAsk>();
  RegisterProtocol<CSRecMaterialFubenReward>();
  RegisterProtocol<CSFastCompleteFuBenReq>();
  RegisterProtocol<::CSCommonTimesRewardReq>();
  RegisterProtocol<CSFubenResultReq>();
  RegisterProtocol<CSGetFubenEnterInfo>();
  RegisterProtocol<CSComLeftViewOnClkBtn>();
  RegisterProtocol<CSTafangStartReq>();
  RegisterProtocol<::CSFactionBattleList>();
  RegisterProtocol<CSGetXLHJRankInfo>();
  RegisterProtocol<::CSSendTreasureLand>();
  RegisterProtocol<CSShengYuRankingReq>();
  RegisterProtocol<::CSReqFkcRank>();
  RegisterProtocol<CSReqFengmoTaOp>();
  RegisterProtocol<CSBuyExepFuBenReq>();
  RegisterProtocol<CSMountEquipFbRollingDice>();
  RegisterProtocol<CSGuardFuBenBuyCount>();
  RegisterProtocol<::CSWingGodFubenCardReq>();
  RegisterProtocol<::CSTianYuLordsReq>();
  RegisterProtocol<CSReqBabyHomeOperate>();
  RegisterAllProtocols();
  RegisterAllTeamFubenProtocals();
  if (std::shared_ptr<const GuajiConfig> cfg = GetGuajiConfig()) {
    // The scene and dungeon ids are copied into data once, here. If the config is absent, data
    // keeps the values it had.
    data->guaji_map_scene_id = cfg->MultiGuajiConfig.sceneId;
    data->guaji_map_fuben_id = cfg->MultiGuajiConfig.fubenId;
  }
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { GetFubenEnterInfo(); });
  Bind(OtherEventType::PASS_DAY, [] { GetFubenEnterInfo(); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int, int) {
    OnSceneLoadingQuite();
    OpenDungeonWindows();
  });
  if (ItemData::Instance) {
    // The callback is held in a member as well as handed to ItemData, so it lives as long as this
    // object keeps it. Of the five values in a bag change only the item id is passed on.
    bag_cb_ = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          OnBagChange(item_id);
        });
    ItemData::Instance->NotifyDataChangeCallBack(bag_cb_);
  }
  // The story player tells the server about monster-death and scene-entry stories through us.
  StoryPlayer::services.story_oper_req = [](int story_type, int oper_type, int param) {
    // The hook is static and could be called when this controller is gone, so it looks the
    // instance up on each call instead of capturing this.
    if (FubenCtrl::Instance) FubenCtrl::Instance->OnFubenStoryOperReq(story_type, oper_type, param);
  };
}

// Two dungeons are entered through messages of their own, which carry neither the id nor the
// index; for them the index argument has no effect.
void FubenCtrl::EnterFubenReq(int fuben_id, int index) {
  if (!ProtocolPool::Instance) return;
  if (fuben_id == kGuildTreasureFubenId) {
    ProtocolPool::Instance->GetProtocol<CSGuildTreasureReq>().EncodeAndSend();
  } else if (fuben_id == kGuildDefenseFubenId) {
    ProtocolPool::Instance->GetProtocol<CSGuildDefenseReq>().EncodeAndSend();
  } else {
    // This is a reference to the pool's message, not a fresh one, so both fields are written
    // before every send and nothing from an earlier request stays in it.
    auto& req = ProtocolPool::Instance->GetProtocol<CSGEnterFubenReq>();
    req.index = index;
    req.fuben_id = fuben_id;
    req.EncodeAndSend();
  }
}

void FubenCtrl::OnExpFbQeq(int request_type, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSExpFbReq>();
  req.request_type = request_type;
  req.index = index;
  req.EncodeAndSend();
}

void FubenCtrl::SendReqEnterTaskFubenOperate(int task_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEnterTaskFubenReq>();
  req.taskId = task_id;
  req.EncodeAndSend();
}

void FubenCtrl::CSAncientCreatorBattleReq(int nType, int nParam1) {
  if (!ProtocolPool::Instance) return;
  // The leading :: is needed because this method has the same name as the message type and hides
  // it inside the class.
  auto& req = ProtocolPool::Instance->GetProtocol<::CSAncientCreatorBattleReq>();
  req.nType = nType;
  req.nParam1 = nParam1;
  req.EncodeAndSend();
}

void FubenCtrl::OnFubenStoryOperReq(int story_type, int oper_type, int param) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSFubenStoryOperReq>();
  req.storyType = story_type;
  req.operType = oper_type;
  req.param = param;
  req.EncodeAndSend();
}


void FubenCtrl::OnBattleBossInfo(const SCBattleBossInfo& msg) { data->SetBattleBossInfo(msg); }

// The state is kept, and the HUD's skill bar shows its return progress while it is 1.
void FubenCtrl::OnCreatorBattleHuiChengType(const SCCreatorBattleHuiChengType& msg) {
  // StartHuiChengProg is given no value, so the new type is stored before the bar is told to
  // start.
  data->SetHuiChengType(msg.n_type);
  if (MainuiCtrl::Instance)
    if (MainuiView* hud = MainuiCtrl::Instance->GetView())
      if (MainuiSkillBar* bar = hud->GetSkillbar()) bar->StartHuiChengProg();
}

void FubenCtrl::OpenMibaoFuQuickBuyView() {
  const auto item = data->GetMibaoFBKeyConsumeItem();
  const auto need = data->GetMibaoFBKeyConsumeNum();
  const auto have = data->GetMibaoFuBenItemNum();
  if (!item || !need || !have || !ViewManager::Instance) return;
  // Asks for the shortfall, but at least 1: needing 5 and having 2 gives 3, while having 7 gives
  // 1. If the item, the need or the owned number is unknown, the check above leaves the window
  // closed.
  const int count = *have < *need ? *need - *have : 1;
  ViewManager::Instance->Open(ViewName::QuickBuy);
  ViewManager::Instance->FlushView(ViewName::QuickBuy, 0, "param", ViewValue::List({*item, count}));
}

// Returns no value for an id of 0 or less or one without a row, and an empty list for a known
// dungeon that has nothing to give, so callers can tell the two apart.
std::optional<std::vector<FubenAwardItem>> FubenCtrl::GetFuBenAwardById(int fuben_id, bool bNormal) const {
  const FuBenRow* row = fuben_id > 0 ? FuBenRowOf(fuben_id) : nullptr;
  if (!row) return std::nullopt;
  std::vector<const AwardEntry*> entries;
  if (fuben_id == kVipFreeBossFubenId) {
    const std::shared_ptr<CommonLeftViewData> record = data->GetCommonLeftViewData();
    // Without a left-view record both numbers are 0, so only a range that covers layer 0 can
    // match, and its normal awards count as still due.
    const int64_t layer = record ? ParamInt(record->otherParam, 1) : 0;
    const int64_t flag = record ? ParamInt(record->otherParam, 2) : 0;
    if (std::shared_ptr<const FreeVipBossTable> cfg = FreeVipBossCfg) {
      for (const VipBossAwardRange& range : cfg->awardLib) {
        // Both ends belong to the range: 1 to 10 covers layer 10 but not 11. The loop goes on
        // after a match, so overlapping ranges would add up.
        if (layer < range.start || layer > range.last) continue;
        // Perfect awards go in first and are left out when bNormal is set; normal awards are left
        // out when the flag is 1. With both, the list is empty.
        if (!bNormal)
          for (const AwardEntry& e : range.perfectAwards) entries.push_back(&e);
        if (flag != 1)
          for (const AwardEntry& e : range.normalAwards) entries.push_back(&e);
      }
    }
  } else {
    for (const AwardEntry& e : row->passCfg.awards) entries.push_back(&e);
  }
  std::vector<FubenAwardItem> out;
  for (const AwardEntry* e : entries) {
    // Awards that are not items, such as a currency, are shown through a virtual item for their
    // type. Those without one get id 0 and are dropped by the next line.
    const int item_id = e->IsItem() ? e->id : ItemData::GetVirtualItemId(e->type).value_or(0);
    if (item_id == 0) continue;
    out.push_back({item_id, e->count, e->bind.value_or(0)});
  }
  return out;
}
