// CommonLeftView's action side: the button rows and their clicks (client actions, view-type
// rules, leave confirmation), the award cells with the two stamps, and the skill buttons with
// their cooldown sweep and the practice dungeon's automatic use.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "config/server/dragon_tower_table.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/text/text_tables.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/myth/myth_ctrl.h"
#include "game/scene/main_role.h"
#include "game/time/time_ctrl.h"
#include "game/tips/desc_cells.h"
#include "game/yue_ling/yue_ling_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/hud_widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

// ---- the award cell and the walk

LeftCellRender::LeftCellRender() = default;

// The base class builds its child nodes first; only then is the background replaced. The award
// list makes these cells through the factory passed in CreateAwardCellList.
void LeftCellRender::CreateChild() {
  BaseCell::CreateChild();
  SetCellBg(ResPath::GetFCommon("img_item_003"));
}

// What should happen on arrival goes into MoveCache before the walk order, because a role already
// in range can arrive inside MoveToPos itself. A positive npc_id selects NpcTask and is kept in
// param1; 0 or less gives a plain walk and clears param1, so an id from an earlier walk does not
// linger.
void LeftViewWalk::WalkTo(int scene_id, int x, int y, int npc_id) {
  MoveCache::end_type = npc_id > 0 ? MoveEndType::NpcTask : MoveEndType::Normal;
  MoveCache::param1 = npc_id > 0 ? npc_id : 0;
  if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(scene_id, x, y, 1);
}

namespace {

constexpr Color3B kTextColor{0xFF, 0xE9, 0xB9};
constexpr float kSkillFont = 18;
constexpr float kSweepScale = 1.3f;
// One above kAwardZOrder, so that a stamp sharing a parent with the award list is drawn on top of
// it.
constexpr int kStampZOrder = 100;
constexpr int kAwardZOrder = 99;
constexpr int64_t kAutoSkillGap = 2;  // the automatic use waits more than this many seconds

// Without a Language instance the key itself comes back, so a dialog shows a recognisable word
// instead of an empty label.
std::string LangText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : std::string(key);
}

// The fallback returns the bare key and drops the arguments, so a price passed here is not shown
// while Language is absent.
template <class... A>
std::string LangFmt(const char* section, const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(section, key, args...) : std::string(key);
}

// Resolves a panel name to its configured number, with -1 for a missing table or name. Each call
// builds a string and searches a map, which is fine per click or per record but costly on the
// cooldown tick.
int ViewTypeOf(std::string_view name) {
  if (!CommonLeftViewConfig) return -1;
  auto it = CommonLeftViewConfig->ViewType.find(std::string(name));
  return it == CommonLeftViewConfig->ViewType.end() ? -1 : it->second;
}

int CurScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// Null when there is no scene, no main role, or the object is not a MainRole; callers test the
// result before using it.
MainRole* Role() { return Scene::Instance ? dynamic_cast<MainRole*>(Scene::Instance->GetMainRole()) : nullptr; }

FubenCtrl* Ctrl() { return FubenCtrl::Instance; }

// A free function taking plain numbers, so a dialog's OK callback can hold them by value and needs
// neither the view nor its current viewType.
void SendEvent(int view_type, int index) {
  if (Ctrl()) Ctrl()->SendComLeftViewBtnEvent(view_type, index);
}

// The price is the count of the first consume entry. A missing table or an empty list gives 0, and
// the emptiness test has to precede front().
int SkillPrice() {
  if (!TryPracticeFubenConfig || TryPracticeFubenConfig->ThanosCmd.NeedConsume.empty()) return 0;
  return TryPracticeFubenConfig->ThanosCmd.NeedConsume.front().count;
}

// What a view-type rule does once its view type, button and condition match.
enum class RuleAction {
  // "stop" means RunViewTypeRule returns false, so OnClickBtnHandler sends nothing itself; where a
  // dialog is opened, its OK sends the request later. "then the event" means it returns true and
  // the event follows at once.
  ContinueEscort,  // stop
  EscortGiveUp,    // stop
  GuildBossOpen,   // stop
  GuildBossSummon, // stop
  GuildBossClose,  // stop
  NpcEnter,        // stop
  TeamLeave,       // then the event
  TeamInfo,        // then the event
  TeamMultDraw,    // stop
  DragonDouble,    // stop
  PreciousCard,    // stop
  Leave,           // stop
  RankDialog,      // stop
  BabyShop,        // stop
};

using Cond = bool (*)(const LooseList& params);

// One row of the rule table. It matches when the panel's name is in types, the button fits and
// cond accepts the record's params. The string views point at the literals in Rules(), which live
// as long as the program.
struct ViewTypeRule {
  std::vector<std::string_view> types;
  int button;  // 0: either
  Cond cond;   // null: always
  RuleAction action;
};

// This and FirstNotOne are exact opposites, so button 2 of a guild boss panel matches exactly one
// of the open and summon rules, whatever the record holds.
bool FirstIsOne(const LooseList& p) { return ParamInt(p, 1) == 1; }
bool FirstNotOne(const LooseList& p) { return ParamInt(p, 1) != 1; }
// The values are compared as text. With "3" and "5" the leave confirmation is asked; with "5" and
// "5" no rule matches and the click goes straight to the server.
bool SecondDiffersThird(const LooseList& p) { return !(ParamText(p, 2) == ParamText(p, 3)); }
bool FirstIsZero(const LooseList& p) { return ParamInt(p, 1) == 0; }
bool SecondNotZero(const LooseList& p) { return ParamInt(p, 2) != 0; }
// Also true when either value is missing, so an incomplete record still asks before leaving. With
// 3 of 5 the player is asked; with 5 of 5 the event goes out without a dialog.
bool GodShieldUnfinished(const LooseList& p) {
  return !(HasParam(p, 1) && HasParam(p, 2) && ParamInt(p, 1) >= ParamInt(p, 2));
}
// Ignores the params and reads the model instead. With no model, no wing data or no free runs left
// the rule does not match, and the button's event is sent without a question.
bool WingGodFree(const LooseList&) {
  const FubenData* model = FubenData::Instance;
  return model && model->GetWingGodFuBenData() && model->GetWingGodFuBenData()->freeCount > 0;
}

// The rules in the order they are tried; the first that matches decides.
const std::vector<ViewTypeRule>& Rules() {
  // Built once on the first call and never changed, so the row pointer kept by RunViewTypeRule
  // stays valid. A button without a row here is not held back: button 1 of MohunTower asks before
  // leaving, while its button 2 sends the event directly.
  static const std::vector<ViewTypeRule> rules = {
      {{"Escort"}, 2, nullptr, RuleAction::ContinueEscort},
      {{"Escort"}, 1, nullptr, RuleAction::EscortGiveUp},
      {{"GuildBoss1", "GuildBoss2"}, 2, FirstIsOne, RuleAction::GuildBossOpen},
      {{"GuildBoss1", "GuildBoss2"}, 2, FirstNotOne, RuleAction::GuildBossSummon},
      {{"GuildBoss1", "GuildBoss2"}, 1, nullptr, RuleAction::GuildBossClose},
      {{"ReincarnationMap", "FlyHeavenMap"}, 2, nullptr, RuleAction::NpcEnter},
      {{"TeamFubenPreparaeHall", "TeamFubenBegin", "TeamFubenFaBaoBegin"}, 1, nullptr, RuleAction::TeamLeave},
      {{"TeamFubenPreparaeHall", "TeamFubenBegin", "TeamFubenFaBaoBegin"}, 2, nullptr, RuleAction::TeamInfo},
      {{"TeamFubenEnd", "TeamFubenFaBaoEnd"}, 2, nullptr, RuleAction::TeamMultDraw},
      {{"DragonSoulTowerPass"}, 2, nullptr, RuleAction::DragonDouble},
      {{"PreciousPlaceInfo"}, 2, nullptr, RuleAction::PreciousCard},
      {{"TryPracticeFuben"}, 1, SecondDiffersThird, RuleAction::Leave},
      {{"MohunTower", "MohunTower2NextFloor", "ShenWeiHuanJing"}, 1, nullptr, RuleAction::Leave},
      {{"GuardFubenInfo", "WingGodFbInfo1", "SwornBoozeView", "RuinsView", "HuaShenFuben"}, 0, nullptr, RuleAction::Leave},
      {{"RideEquipFuben2"}, 0, FirstIsZero, RuleAction::Leave},
      {{"WingGodFbInfo2"}, 0, WingGodFree, RuleAction::Leave},
      {{"GodShieldOne", "GodShieldTwo", "GodShieldThree"}, 0, GodShieldUnfinished, RuleAction::Leave},
      {{"ChallengeFubenInfo"}, 0, SecondNotZero, RuleAction::Leave},
      {{"SkyCityInfo", "SkyCityInfoTwo"}, 2, nullptr, RuleAction::RankDialog},
      {{"BabyHouseField", "BabyHouseField1"}, 0, nullptr, RuleAction::BabyShop},
  };
  return rules;
}

// The reverse of ViewTypeOf, trying the known names in order, so the first name wins if two share
// a number. Pass a positive type: names missing from the config resolve to -1 and would match a -1
// given here. An empty result matches no rule.
std::string_view TypeName(int view_type) {
  for (const ViewTypeName& v : kViewTypeNames)
    if (ViewTypeOf(v.name) == view_type) return v.name;
  return {};
}

}  // namespace

// ---- dialogs

Alert& CommonLeftView::PopAlert() {
  // Created on first use and then shared by the rule dialogs and the skill purchase. Text, both
  // labels and the OK function stay from the previous use, so each user has to set all of them
  // before Open.
  if (!pop_alert) pop_alert = std::make_unique<Alert>();
  return *pop_alert;
}

// Kept apart from PopAlert because its check box is switched on once at creation. The draw, tower
// and card purchases share it through the checked helper.
Alert& CommonLeftView::FubenAlert() {
  if (!fuben_alert) {
    fuben_alert = std::make_unique<Alert>();
    fuben_alert->SetShowCheckBox(true);
  }
  return *fuben_alert;
}

// ---- buttons

void LeftViewButtons::Show(XuiBaseView& view, const CommonLeftViewRow& row) {
  // The number of names picks the layout: one shows btn_1_1, two show btn_2_1 with btn_2_2, and
  // none or more than two hide all three.
  const size_t c = row.btnName.size();
  auto show = [&view](const char* name, bool on) {
    if (Node* n = view.GetWidget(name)) n->setVisible(on);
  };
  show("btn_1_1", c == 1);
  show("btn_2_1", c == 2);
  show("btn_2_2", c == 2);
  auto title = [&view](const char* name, const std::string& text) {
    if (auto* b = dynamic_cast<Button*>(view.GetWidget(name))) b->setTitleText(text);
  };
  if (c >= 1) {
    // The first name goes to both candidates for the first button; the visibility set above
    // decides which one is seen.
    title("btn_1_1", row.btnName[0]);
    title("btn_2_1", row.btnName[0]);
  }
  if (c >= 2) title("btn_2_2", row.btnName[1]);
}

void CommonLeftView::UpdateButtons(const CommonLeftViewRow& row) {
  LeftViewButtons::Show(*this, row);
  const bool team_end = viewType == ViewTypeOf("TeamFubenEnd") || viewType == ViewTypeOf("TeamFubenFaBaoEnd");
  // Passed on each update, also as false, so an effect lit for a team result panel goes out when
  // the same view switches to another type.
  if (Node* b = GetWidget("btn_2_2")) XUI::SetButtonEffect(b, team_end);
}

// A click passes three stages: the row's client action, the view-type rule and the server event.
// Either of the first two can end it by returning false. A view type without a row skips the first
// stage but still goes through the other two.
void CommonLeftView::OnClickBtnHandler(int index) {
  if (viewType <= 0) return;
  const CommonLeftViewRow* row = RowOf(viewType);
  if (row && !RunClientAction(*row, index)) return;
  if (!RunViewTypeRule(index)) return;
  SendEvent(viewType, index);
}

// Carries out the client action configured for a button and reports its kind, leaving it to the
// caller whether the click goes on. The first value names the action and the rest are its
// arguments. *view is written only for openView, and a null pointer is accepted.
LeftViewWalk::ClientAction LeftViewWalk::RunClientAction(const KeyedRows<int32_t, LooseRow>& actions, int index,
                                                         std::string* view) {
  auto it = actions.find(index);
  if (it == actions.end()) return ClientAction::None;
  const LooseRow& entry = it->second;
  const std::string action = ParamText(entry.values, 1);
  const int scene = CurScene();
  if (action == "findPath") {
    // A target of -1, also used when the value is missing, means the current scene. Values of
    // findPath, -1, 30, 40, 0 walk to (30, 40) in the present scene with no NPC to address.
    const int64_t target = ParamInt(entry.values, 2, -1);
    WalkTo(target == -1 ? scene : static_cast<int>(target), static_cast<int>(ParamInt(entry.values, 3)),
           static_cast<int>(ParamInt(entry.values, 4)), static_cast<int>(ParamInt(entry.values, 5)));
    return ClientAction::Walk;
  }
  if (action == "findPathList") {
    // Rows are picked by the current scene and walked within it.
    for (const LooseList& pos : entry.rows)
      if (ParamInt(pos, 1) == scene)
        WalkTo(scene, static_cast<int>(ParamInt(pos, 3)), static_cast<int>(ParamInt(pos, 4)),
               static_cast<int>(ParamInt(pos, 5)));
    // Returned whether or not a row matched the scene, so the caller treats both cases alike.
    return ClientAction::WalkList;
  }
  if (action == "openView") {
    if (view) *view = ParamText(entry.values, 2);
    return ClientAction::OpenView;
  }
  return ClientAction::Other;
}

// Returns true when the click should go on to the rules and the server. A findPath walk ends the
// click here, while findPathList lets it continue.
bool CommonLeftView::RunClientAction(const CommonLeftViewRow& row, int index) {
  std::string view;
  switch (LeftViewWalk::RunClientAction(row.clickBtnClient, index, &view)) {
    case LeftViewWalk::ClientAction::None:
      return true;
    case LeftViewWalk::ClientAction::Walk:
      return false;
    case LeftViewWalk::ClientAction::WalkList:
      return true;
    case LeftViewWalk::ClientAction::OpenView: {
      // The rank panel is not opened by its name: it needs the boss view type converted from this
      // panel's type and a tab, and it ends the click.
      if (view == "CommonRank") {
        if (Ctrl()) Ctrl()->OpenAwardRank(FubenData::CommonBossChangeViewType(viewType), TabIndex::common_rank_2);
        return false;
      }
      ViewManager* vm = ViewManager::Instance;
      // The view is looked up before opening, so a misspelt name in the config leaves a log line.
      // The click continues in both cases.
      if (vm && vm->GetView(view)) vm->Open(view);
      else ErrorLog("[CommonLeftView] openView of an unknown view: ", view);
      return true;
    }
    case LeftViewWalk::ClientAction::Other:
      break;
  }
  // The lookup cannot miss here, because Other is returned only after the same index was found in
  // the same map.
  const LooseRow& entry = row.clickBtnClient.find(index)->second;
  if (ParamText(entry.values, 3) == "DescCells" && viewType == ViewTypeOf("PreciousPlaceInfo")) {
    DescCells* tip = DescCells::Instance;
    const SCSendTreasureLand* land = tip ? tip->GetTreasureLandInfo() : nullptr;
    if (land && !land->index_list.empty()) {
      std::vector<AwardEntry> awards;
      // This local copy of the pointer keeps the table alive while place points into it, even if
      // the global is replaced by a reload.
      std::shared_ptr<const PreciousPlaceTable> cfg = PreciousPlaceConfig;
      const PreciousPlaceEntry* place = nullptr;
      if (cfg) {
        auto e = cfg->entryCfg.find(land->fuben_id);
        if (e != cfg->entryCfg.end()) place = &e->second;
      }
      // The server counts award groups from 1, so index 1 reads awards[0]. With two groups, an
      // index list of 1 and 3 adds only the first group; 0 and numbers beyond the end are skipped.
      for (int32_t i : land->index_list)
        if (place && i >= 1 && static_cast<size_t>(i) <= place->awards.size())
          for (const AwardEntry& a : place->awards[static_cast<size_t>(i - 1)]) awards.push_back(a);
      tip->SetContent(std::move(awards));
    }
    return true;
  }
  return true;
}

// Finds the first rule that fits the panel, the button and the record, carries it out, and returns
// whether the event should still be sent. No matching rule returns true.
bool CommonLeftView::RunViewTypeRule(int index) {
  const std::string_view name = TypeName(viewType);
  const LooseList empty;
  // Without a record the conditions see an empty list, so those that treat missing values as
  // unfinished still lead to a confirmation.
  const LooseList& params = data ? data->params : empty;
  const ViewTypeRule* rule = nullptr;
  for (const ViewTypeRule& r : Rules()) {
    if (std::find(r.types.begin(), r.types.end(), name) == r.types.end()) continue;
    if (r.button != 0 && r.button != index) continue;
    if (r.cond && !r.cond(params)) continue;
    rule = &r;
    break;
  }
  if (!rule) return true;
  // Copied by value so that OK sends the type and button the question was asked about, even if the
  // panel has switched to another type while the dialog was open.
  const int vt = viewType;
  auto confirm = [vt, index] { SendEvent(vt, index); };
  auto pop = [&](const std::string& text, const std::string& cancel, const std::string& ok) {
    Alert& a = PopAlert();
    a.SetLableString(text);
    a.SetCancelString(cancel);
    a.SetOkString(ok);
    a.SetOkFunc(confirm);
    a.Open();
  };
  // Takes the OK function as a parameter, unlike pop, because the card purchase sends its own
  // request instead of the button's event.
  auto checked = [&](const std::string& text, std::function<void()> ok) {
    Alert& a = FubenAlert();
    a.SetLableString(text);
    a.SetCancelString(LangText("Common", "Cancel"));
    a.SetOkString(LangText("Common", "Confirm"));
    a.SetOkFunc(std::move(ok));
    a.Open();
  };
  switch (rule->action) {
    case RuleAction::ContinueEscort:
      if (MainRole* role = Role()) role->ContinueEscort();
      return false;
    case RuleAction::EscortGiveUp:
      pop(LangText("Escort", "GiveUp"), LangText("Common", "Cancel"), LangText("Escort", "Confirm"));
      // The walk pauses while the player decides; OK gives up on the server's side.
      if (MainRole* role = Role()) role->StopEscort();
      return false;
    case RuleAction::GuildBossOpen:
      pop(LangText("Guild", "BossAloneOpenFBTitle"), LangText("Guild", "BossAlertOpenBtnTitle1"),
          LangText("Guild", "BossAlertOpenBtnTitle2"));
      return false;
    case RuleAction::GuildBossSummon:
      pop(LangText("Guild", "BossAloneOpenFBTitle2"), LangText("Guild", "BossAlertOpenBtnTitle3"),
          LangText("Guild", "BossAlertOpenBtnTitle4"));
      return false;
    case RuleAction::GuildBossClose:
      pop(LangText("Guild", "BossAloneCloseFBTitle"), LangText("Guild", "BossAlertCloseBtnTitle1"),
          LangText("Guild", "BossAlertCloseBtnTitle2"));
      return false;
    case RuleAction::NpcEnter:
      pop(LangText("NpcDialog", name == "FlyHeavenMap" ? "FlyHeavenNpcStr" : "LunHuiNpcStr"), LangText("Common", "Cancel"),
          LangText("Escort", "Confirm"));
      return false;
    case RuleAction::TeamLeave:
      FubenCtrl::OnExitTeamFubenAsk();
      return true;
    case RuleAction::TeamInfo:
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::TeamFubenTeamInfoView);
      return true;
    case RuleAction::TeamMultDraw: {
      // The draw price depends on the current dungeon's id, with 0 standing in when there is no
      // scene.
      const int fb = Scene::Instance ? Scene::Instance->GetCurFbId() : 0;
      // The word set into the question: triple for TeamFubenFaBaoEnd, double for TeamFubenEnd.
      const std::string mult = name == "TeamFubenFaBaoEnd" ? "三" : "双";
      checked(LangFmt("Fuben", "RecDoubleAlert2", FubenData::GetTeamFubenMultDrawNeedYB(fb), mult), confirm);
      return false;
    }
    case RuleAction::DragonDouble: {
      // The floor the record names (params[1]) sets the price the server charges.
      std::shared_ptr<const DragonSoulTowerTable> tower = DragonSoulTowerConfig;
      // A record without the value is priced as floor 1, and a missing table gives 0. The price
      // serves only the text shown; OK sends just the view type and the button.
      const int price = tower ? DragonTowerDoublePrice(*tower, static_cast<int32_t>(ParamInt(params, 1, 1))) : 0;
      checked(LangFmt("Fuben", "RecDoubleAlert", price), confirm);
      return false;
    }
    case RuleAction::PreciousCard: {
      const int price = PreciousPlaceConfig ? PreciousPlaceConfig->buyCardNeedYb : 0;
      checked(LangFmt("Fuben", "RecBuyCardAlert", std::to_string(price)), [] { FubenCtrl::SendCSSendTreasureLand(); });
      return false;
    }
    case RuleAction::Leave:
      LeaveConfirm(index);
      return false;
    case RuleAction::RankDialog:
      if (Ctrl()) Ctrl()->OpenAwardRank(FubenData::CommonBossChangeViewType(viewType), TabIndex::common_rank_2);
      return false;
    case RuleAction::BabyShop:
      if (Ctrl()) Ctrl()->OpenBabyHomeShopView();
      return false;
  }
  return true;
}

// Uses the exit dialog owned by FubenCtrl, setting only its text and OK function and leaving its
// button labels alone. Without a controller or dialog nothing opens and no event is sent.
void CommonLeftView::LeaveConfirm(int index) {
  Alert* alert = Ctrl() ? Ctrl()->GetExitFubenAlert() : nullptr;
  if (!alert) return;
  const std::string_view name = TypeName(viewType);
  const char* key = name == "WingGodFbInfo2"       ? "ExitCardFubenAlert"
                    : name == "SwornBoozeView"     ? "ExitJieBaiFubenAlert"
                    : name == "ChallengeFubenInfo" ? "ExitExpFubenAlert"
                                                   : "ExitFubenAlert";
  alert->SetLableString(LangText("Fuben", key));
  const int vt = viewType;
  alert->SetOkFunc([vt, index] { SendEvent(vt, index); });
  alert->Open();
}

// ---- awards

float CommonLeftView::AwardListX(size_t cells) { return cells == 1 ? 175.f : cells == 2 ? 145.f : 110.f; }

// Builds the list once and returns true only on the call that built it. If the layout, the
// placeholder or a record with a known row is missing, it changes nothing, so it can be called
// again later.
bool CommonLeftView::CreateAwardCellList() {
  if (award_item_list) return false;
  Node* layout = GetWidget("layout_award_item");
  auto ph = ph_list.find("ph_award_list");
  if (!layout || ph == ph_list.end()) return false;
  const std::shared_ptr<CommonLeftViewData>& record = FubenData::Instance ? FubenData::Instance->GetCommonLeftViewData()
                                                                          : nullptr;
  if (!record || !RowOf(record->viewType)) return false;
  const Rect& at = ph->second;
  // Registers the type that ShowAwardCells wraps in its values, before the list and its first data
  // exist.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  award_item_list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height,
                                     ScrollDirection::Horizontal, [] { return std::make_unique<LeftCellRender>(); });
  award_item_list->SetMargin(2);
  award_item_list->SetItemsInterval(0);
  award_item_list->AddTo(layout, kAwardZOrder);
  // Earlier updates skipped the cells because the list was still null, so the data is flushed
  // again now that it can take them.
  OnFlushData();
  return true;
}

// Requires award_item_list to exist; the callers test it first. It also makes the area visible
// again, undoing a hide from an earlier update or step.
void CommonLeftView::ShowAwardCells(const std::vector<AwardEntry>& awards, bool by_two) {
  if (Node* layout = GetWidget("layout_award_item")) layout->setVisible(true);
  std::vector<ViewValue> cells;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards, true, true, true))
    cells.push_back(ViewValue::Object(a));
  // Counts the converted cells, not the incoming awards, and has to be read before cells is moved
  // into the list below.
  const size_t n = cells.size();
  // The fewer cells, the further right the list starts. A single cell sits at 175 normally but at
  // 145 with by_two; two cells sit at 145 either way, and three or more at 110.
  if (ScrollView* view = award_item_list->GetView())
    view->setPositionX(by_two ? (n <= 2 ? 145.f : 110.f) : AwardListX(n));
  award_item_list->SetDataList(std::move(cells));
}

// The steps run in order and a later one may replace what an earlier one showed, as the challenge
// step does with the row's awards. Moving them changes the result.
void CommonLeftView::UpdateAwards(const CommonLeftViewRow& row, const CommonLeftViewData& record) {
  Node* layout = GetWidget("layout_award_item");
  // 1. The towers' next floor gives the awards; they are kept here, the shipped row stays as it is.
  const std::vector<ShenHuaFloorRow>* floors = nullptr;
  int floor = 0;
  bool tower = false;
  if (viewType == ViewTypeOf("YueMoTower") && YueLingCtrl::Instance) {
    tower = true;
    floors = YueLingCtrl::Instance->GetData().GetFloorCfg();
    floor = YueLingCtrl::Instance->GetData().GetCurrTowerFloor();
  } else if (viewType == ViewTypeOf("ShenHuaTower") && MythCtrl::Instance) {
    tower = true;
    floors = MythCtrl::Instance->data->GetFloorCfg();
    floor = MythCtrl::Instance->data->GetCurrTowerFloor();
  }
  if (tower) {
    // On floor 4 the row with index 5 is taken. Above the last floor no row matches, next stays
    // empty and the area is hidden.
    std::vector<AwardEntry> next;
    if (floors)
      for (const ShenHuaFloorRow& f : *floors)
        if (f.index == floor + 1) next = f.awards;
    tower_awards = std::move(next);
    if (tower_awards->empty()) {
      if (layout) layout->setVisible(false);
    } else if (award_item_list) {
      ShowAwardCells(*tower_awards, false);
    }
  } else {
    tower_awards.reset();
    // 2. The row's awards, picked by scene, by the record's award index, or all; a selection that
    // picks nothing shows the area empty.
    if (row.awards.empty()) {
      if (layout) layout->setVisible(false);
    } else if (award_item_list) {
      const int scene = CurScene();
      std::vector<AwardEntry> chosen;
      for (const PanelAwardRow& a : row.awards) {
        // Scene selection takes precedence and ignores the award index. Otherwise a positive index
        // keeps only equal rows: index 2 over rows 1, 2, 2 gives two cells, and index 0 keeps them
        // all. A missing sceneId or awardIndex counts as 0.
        if (row.isChangeAwardByScene) {
          if (a.sceneId.value_or(0) != scene) continue;
        } else if (record.awardIndex > 0 && a.awardIndex.value_or(0) != record.awardIndex) {
          continue;
        }
        chosen.push_back(a.Entry());
      }
      ShowAwardCells(chosen, false);
    }
  }
  // 3. The challenge dungeon shows the next level's pass awards.
  if (viewType == ViewTypeOf("ChallengeFubenInfo")) {
    // A player who has passed level 12 sees the awards of level 13. If the next level has no
    // config row, the result of the earlier steps stays on screen.
    const int pass = AchieveCtrl::Instance ? AchieveCtrl::Instance->data->GetExpPassLevel() : 0;
    if (const ChallengeLevelRow* level = AchieveData::GetExpLevelCfg(pass + 1).first) {
      if (!level->passAwards.empty() && award_item_list) ShowAwardCells(level->passAwards, true);
      else if (layout) layout->setVisible(false);
    }
  }
  // 4. The stamps over the cells.
  for (auto [name, on] : {std::pair{"img_draw", record.isShowGetAward == 1}, std::pair{"img_pass", record.isShowFubenPass == 1}})
    if (Node* stamp = GetWidget(name)) {
      stamp->setLocalZOrder(kStampZOrder);
      stamp->setVisible(on);
    }
}

// ---- skills

std::string CommonLeftView::FillSkillText(std::string_view tmpl, const LooseList& values, size_t first, size_t* used) {
  // The arguments are handed over as text, so each "%d" is turned into "%s" before formatting.
  std::string text(tmpl);
  for (size_t p = text.find("%d"); p != std::string::npos; p = text.find("%d", p + 2)) text[p + 1] = 's';
  size_t d = 0;
  for (size_t p = 0; p + 1 < text.size(); ++p)
    if (text[p] == '%') {
      // A doubled percent sign is a literal one, so both characters are stepped over. "%s of %s,
      // 50%%" counts two directives.
      if (text[p + 1] == '%') {
        ++p;
        continue;
      }
      ++d;
    }
  // Written before the early return, so the caller can step past the right number of values even
  // when the text comes back unfilled.
  if (used) *used = d;
  if (d == 0 || d > 4) return text;
  // Sized up front because args holds views into these strings; growing the vector later could
  // move them and leave the views dangling.
  std::vector<std::string> parts(d);
  std::vector<FmtArg> args;
  for (size_t i = 0; i < d; ++i) {
    const size_t at = first + i;
    // A record shorter than the template expects fills the remaining places with empty text
    // instead of reading past the end.
    parts[i] = at < values.size() ? values[at].AsText() : std::string();
    args.emplace_back(std::string_view(parts[i]));
  }
  return FormatTextArgs(text, args.data(), args.size());
}

// Takes the button number counted from 1, while the array counts from 0; a number other than 1 or
// 2 gives null.
ProgressTimer* CommonLeftView::GetSkillSweep(int index) const {
  return index >= 1 && index <= 2 ? skill_sweep[index - 1].as<ProgressTimer>() : nullptr;
}

void CommonLeftView::UpdateSkillBtn(const CommonLeftViewRow& row, const CommonLeftViewData& record) {
  Node* area = GetWidget("layout_skill_view");
  if (row.skillBtn.empty()) {
    if (area) area->setVisible(false);
    return;
  }
  if (area) area->setVisible(true);
  const bool practice = viewType == ViewTypeOf("TryPracticeFuben");
  // The buttons share one flat parameter list, and consumed marks where the next one's values
  // start. If the first text has two directives it uses values[0] and values[1], and the second
  // button begins at values[2].
  size_t consumed = 0;
  for (size_t k = 0; k < row.skillBtn.size(); ++k) {
    const int n = static_cast<int>(k + 1);
    auto* btn = dynamic_cast<Button*>(GetWidget("btn_skill_" + std::to_string(n)));
    if (!btn) continue;
    const PanelSkillBtn& entry = row.skillBtn[k];
    btn->setVisible(true);
    btn->loadTextures(ResPath::GetFSkill("skil_big_" + std::to_string(entry.skill_id)));
    // The sweep is made once per button and then kept, so a later record does not wipe the
    // percentage that UpdateSkilCD maintains.
    if (!skill_sweep[k]) {
      auto sweep = ProgressTimer::create(ResPath::GetFMainui("img_0021"));
      sweep->setType(ProgressTimer::Type::Radial);
      sweep->setReverseDirection(true);
      sweep->setPercentage(0);
      sweep->setScale(kSweepScale);
      const Size s = btn->getContentSize();
      sweep->setPosition(Vec2(s.width / 2, s.height / 2));
      sweep->setName("skill_sweep");
      skill_sweep[k] = NodeRef(btn->addChild(std::move(sweep), 10));
    }
    size_t d = 0;
    std::string text = FillSkillText(entry.dec, record.skillParam, consumed, &d);
    bool grey = false;
    bool marks = false;
    if (practice) {
      // Stage 0 hides the area until UpdateSkilCD has met a monster and set guide. Stage 1 with a
      // first value other than 1 shows the price, greys the button and turns on the two marks.
      // Anything else shows the plain second text.
      const int64_t stage = ParamInt(record.skillParam, consumed + 3);
      if (stage == 0) {
        text = entry.dec2;
        if (area && !guide) area->setVisible(false);
      } else if (stage == 1 && ParamInt(record.skillParam, consumed + 1) != 1) {
        // Filled with the price instead of the record's values. No count is taken here, so d from
        // the first fill still moves consumed on correctly.
        text = FillSkillText(entry.dec, LooseList{SkillPrice()}, 0, nullptr);
        grey = true;
        marks = true;
      } else {
        text = entry.dec2;
      }
      for (const char* mark : {"exp_btn_title", "no_activie"})
        if (Node* m = GetWidget(mark)) m->setVisible(marks);
    }
    // Cancels only the grey look; the marks have already been set and stay as they are.
    if (entry.no_grey) grey = false;
    btn->setGray(grey);
    btn->setPressedActionEnabled(!grey);
    consumed += d;
    if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_skill_dec_" + std::to_string(n)))) {
      RichTextUtil::ParseRichText(rich, text, kSkillFont, kTextColor);
      XUI::RichTextSetCenter(rich);
    }
  }
  // This runs for each record, so the pending test keeps a second cooldown timer from being
  // started beside the first.
  if (!cd_timer.pending()) cd_timer = GlobalTimerQuest::AddRunQuest([this] { UpdateSkilCD(); }, kSkillCdStep);
}

void CommonLeftView::FireSkill() { FubenCtrl::BuyExepMonster(6, 1); }

void CommonLeftView::UpdateSkilCD() {
  // Every 0.01 s: the type by its number, no lookup by name.
  if (viewType != ViewType::TryPracticeFuben || !data || !HasParam(data->skillParam, 2)) return;
  const LooseList& sp = data->skillParam;
  const double total = TryPracticeFubenConfig ? TryPracticeFubenConfig->ThanosCmd.CDTime : 0;
  const double now_mini = TimeCtrl::GetServerMiniTime();
  // The second value is a point in server time and not a duration, so the remainder is recomputed
  // on each tick and held at 0 once it has passed.
  const double left = std::max(0.0, ParamInt(sp, 2) - now_mini);
  const int64_t stage = ParamInt(sp, 3);
  Scene* scene = Scene::Instance;
  // The first monster the scene gives, when it stands in the scene and is no pet.
  SceneObj* monster = nullptr;
  if (scene) {
    scene->GetObjListByType(SceneObjType::Monster, monster_scratch);
    SceneObj* first = monster_scratch.empty() ? nullptr : monster_scratch.front();
    if (first && scene->GetObjectByObjId(first->GetObjId()) && !first->IsPet()) monster = first;
  }
  // Counterpart of the hidden area in UpdateSkillBtn: the first monster reveals the button and
  // starts the guide. Setting guide makes this happen once and sends later ticks to the automatic
  // use below.
  if (stage == 0 && !guide) {
    if (monster) {
      if (Node* area = GetWidget("layout_skill_view")) area->setVisible(true);
      guide = true;
      if (GuideCtrl::Instance) GuideCtrl::Instance->StartGuide(kPracticeGuideId);
    }
  } else {
    const int64_t now = TimeService::DeviceWholeSeconds();
    // Whole seconds compared with a strict sign: after a use at second 10 the next can go out at
    // second 13, not 12.
    if (now - clickTime > kAutoSkillGap) {
      MainRole* role = Role();
      // At stage 0 the player must have pressed the button once, which sets guide_use. At later
      // stages the record's first value must be above zero.
      const bool ready = stage == 0 ? guide_use : (stage > 0 && ParamInt(sp, 1) > 0);
      if (role && !role->IsDead() && GuajiCache::guaji_type == GuajiType::Auto && left <= 0 && ready && monster) {
        FireSkill();
        // Stamped only when the skill was really requested, so a tick on which some condition
        // failed is tried again on the next one.
        clickTime = now;
      }
    }
  }
  // With a cooldown of 30 and 15 left the sweep covers 50 percent. The test on total avoids
  // dividing by zero when the table is missing.
  if (ProgressTimer* sweep = GetSkillSweep(1)) sweep->setPercentage(total > 0 ? static_cast<float>(left / total * 100) : 0.f);
}

void CommonLeftView::OnClickSkillBtn(int index) {
  if (viewType != ViewTypeOf("TryPracticeFuben") || !data) return;
  const LooseList& sp = data->skillParam;
  if (index == 1) {
    if (sp.empty()) return;
    // A second value of 0 fires at once and also sets guide_use, which lets the automatic use take
    // over while the stage is still 0.
    if (ParamInt(sp, 2) == 0) {
      guide_use = true;
      FireSkill();
    } else if (ParamInt(sp, 3) == 1 && HasParam(sp, 1) && ParamInt(sp, 1) == 0) {
      // At stage 1 with a first value of 0 the click offers a purchase, and the request leaves
      // only on OK.
      Alert& a = PopAlert();
      a.SetLableString(LangFmt("Fuben", "BuySkill", SkillPrice()));
      a.SetCancelString(LangText("Common", "Cancel"));
      a.SetOkString(LangText("Common", "Confirm"));
      a.SetOkFunc([] { FubenCtrl::BuyExepMonster(5, 1); });
      a.Open();
    } else {
      FireSkill();
    }
    return;
  }
  if (index == 2) {
    FubenCtrl::BuyExepMonster(1, 2);
    if (FubenData::Instance) FubenData::Instance->SetIsStartTime(false);
    timer_quest.Reset();
  }
}
