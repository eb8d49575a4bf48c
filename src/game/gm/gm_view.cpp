/*
 * Builds a panel of command buttons from a static table and turns clicks into chat lines on the
 * near channel. LoadCallBack makes the grid, fills the fact lines and creates the two drop-down
 * lists; clicks then go to OnClickBtn, which handles the two switch rows locally and asks
 * CommandOf for the text of the others. The item picker works in two steps: the first list sets
 * selcet_type, the second sets selcet_id, and OnClickBtnTwo does nothing without that id. Row and
 * list indexes count from 1. ReleaseCallBack drops the lists and the selection together.
 */
#include "game/gm/gm_view.h"

#include <set>

#include "base/format.h"
#include "base/log.h"
#include "config/tables/item_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/color_tables.h"
#include "game/common/common_struct.h"
#include "game/common/dev_access.h"
#include "game/common/res_path_ui.h"
#include "game/time/time_ctrl.h"
#include "platform/device/platform_adapter.h"
#include "platform/host/game_scene.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/chat_msg.h"
#include "runtime/ui/chinese_bar.h"
#include "runtime/ui/drop_down_list.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/other_data.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

namespace GmConfig {
// A row's position, counted from 1, is its identity: it decides the grid cell, the widget name
// "gm_btn_N" and the index handed to OnClickBtn. Only Level and Date rows use command as a format;
// Send rows go out as written.
const std::vector<GmBtnRow> GmBtnName = {
    {"全局脚本", "@rsf", nullptr, GmBtnAction::Send},
    {"NPC脚本", "@rs", nullptr, GmBtnAction::Send},
    {"怪物脚本", "@reloadnpc sys monster", nullptr, GmBtnAction::Send},
    {"道具脚本", "@reloadnpc sys item", nullptr, GmBtnAction::Send},
    {"刷语言包", "@ReloadLang", nullptr, GmBtnAction::Send},
    {"塞满背包", "@func GmFullBag", nullptr, GmBtnAction::Send},
    {"清空背包", "@clearbag", nullptr, GmBtnAction::Send},
    {"无敌", "@superman", nullptr, GmBtnAction::Send},
    {"涨元宝", "@addmoney 1 9999999", nullptr, GmBtnAction::Send},
    {"涨钻石", "@addmoney 3 9999999", nullptr, GmBtnAction::Send},
    {"开三国", "@func Gm_OpenThreeCountries", nullptr, GmBtnAction::Send},
    {"测试刀", "@make 2", "@make 2", GmBtnAction::BySex},
    {"飞到Ashkel", "@move 3", nullptr, GmBtnAction::Send},
    {"飞到Dunvale", "@move 2", nullptr, GmBtnAction::Send},
    {"飞到跨服", "@move 346", nullptr, GmBtnAction::Send},
    {"等级500", "@level 500", nullptr, GmBtnAction::Send},
    {"等级+1", "@level %d", nullptr, GmBtnAction::Level},
    {"+活动积分", "@addmoney 4 999999", nullptr, GmBtnAction::Send},
    {"开/关fps", "", nullptr, GmBtnAction::FpsSwitch},
    {"+攻速", "@func GmAtkSpeed", nullptr, GmBtnAction::Send},
    {"跨天", "@time %s %s %s 23 59 55", nullptr, GmBtnAction::Date},
    {"开关引导", "", nullptr, GmBtnAction::GuideSwitch},
    {"打印副本", "@func GmPrintScene", nullptr, GmBtnAction::Send},
    {"+VIP经验", "@func GMAddFreeVipValue 99999", nullptr, GmBtnAction::Send},
    {"+活跃度", "@addactivity  100", nullptr, GmBtnAction::Send},
    {"1v1匹配", "@func GMMT 1", nullptr, GmBtnAction::Send},
    {"-----", "@func GM_RegisterCross 0", nullptr, GmBtnAction::Send},
};
const std::vector<std::string> GmBtnNameTwo = {"制作1个", "制作5个", "发送指令"};
}  // namespace GmConfig

namespace {
// Falls back to 0 without a GameVoManager, so a Level row would then give "@level 1" and a BySex
// row its first command.
int64_t MainRoleAttr(OBJ_ATTR key) {
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo()[key] : 0;
}

bool SendNear(const std::string& text) {
  return ClientCmdCtrl::SendChannelChat(CHANNEL_TYPE::NEAR, text);
}

}  // namespace

GmView::GmView(std::string view_name) : XuiBaseView(std::move(view_name)) {
  config_tab = {{kLayoutName, 1, {0}}};
  texture_path_list = {kAtlas};
  is_any_click_close = true;
}

// While this body runs the object is still a GmView, so virtual calls made from DeleteMe reach the
// overrides of this class; from the base destructor they would not.
GmView::~GmView() { DeleteMe(); }

void GmView::ServerDate(int& year, int& month, int& day) {
  const TimeCtrl::ServerTimeFormat now = TimeCtrl::GetServerTimeFormat();
  year = now.year;
  month = now.month;
  day = now.day;
}

std::optional<std::string> GmView::CommandOf(size_t row_index) {
  // The index is unsigned, so the first test catches 0, which would otherwise wrap around in
  // row_index - 1.
  if (row_index < 1 || row_index > GmConfig::GmBtnName.size()) return std::nullopt;
  const GmBtnRow& row = GmConfig::GmBtnName[row_index - 1];
  switch (row.action) {
    case GmBtnAction::Send:
      return std::string(row.command);
    case GmBtnAction::BySex:
      // Sex 0 takes command and any other value takes command2, so a BySex row must fill both: a
      // null command2 cannot be made into a string.
      return std::string(MainRoleAttr(OBJ_ATTR::ACTOR_SEX) == 0 ? row.command : row.command2);
    case GmBtnAction::Level:
      // The target is one above the current level: at level 80 the row gives "@level 81".
      return FormatText(row.command, MainRoleAttr(OBJ_ATTR::CREATURE_LEVEL) + 1);
    // The server's date fills the three placeholders and the fixed tail stays 23 59 55, five
    // seconds before the end of that day.
    case GmBtnAction::Date: {
      int y = 0, m = 0, d = 0;
      ServerDate(y, m, d);
      return FormatText(row.command, y, m, d);
    }
    case GmBtnAction::FpsSwitch:
    case GmBtnAction::GuideSwitch:
      return std::nullopt;
  }
  return std::nullopt;
}

// The switch rows must be handled before the last line, because CommandOf returns nothing for them
// and their click would have no effect. The development setting is tested again here, apart from
// the test in Open.
void GmView::OnClickBtn(size_t row_index) {
  if (!DevToolsEnabled() || row_index < 1 || row_index > GmConfig::GmBtnName.size()) return;
  const GmBtnRow& row = GmConfig::GmBtnName[row_index - 1];
  if (row.action == GmBtnAction::FpsSwitch) {
    fps_state = !fps_state;
    FrameStats::Show(fps_state);
    return;
  }
  if (row.action == GmBtnAction::GuideSwitch) {
    // The key starts with the account's platform name, so accounts with different names keep
    // separate switches.
    std::string key = (GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().plat_name : std::string()) +
                      kCloseGuideKey;
    ShareValue v = PlatformAdapter::GetShareValueByKey(key);
    // The stored value may come back as a bool or as an integer, where nonzero means set; any
    // other held type counts as not set. The flipped value is written back as a bool.
    bool set = std::holds_alternative<bool>(v) ? std::get<bool>(v)
               : std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) != 0
                                                    : false;
    PlatformAdapter::SaveShareValue(key, !set);
    return;
  }
  if (std::optional<std::string> cmd = CommandOf(row_index)) SendNear(*cmd);
}

void GmView::OnClickBtnTwo(int count) {
  if (!DevToolsEnabled() || !selcet_id) return;
  // With item 3001 chosen and a count of 5 the line is "@make 3001 5".
  SendNear("@make " + std::to_string(*selcet_id) + " " + std::to_string(count));
}

void GmView::OnClickSendChat() {
  if (!DevToolsEnabled()) return;
  auto* edit = dynamic_cast<EditBox*>(GetWidget("edit_serial_number"));
  std::string text = edit ? edit->getText() : std::string();
  print(text);
  // The text goes out as typed; no "@" is put in front, so a command has to be typed with it.
  SendNear(text);
}

void GmView::Open(std::optional<int> index) {
  if (!DevToolsEnabled()) {
    Log("[GmView] the GM panel is off (development setting)");
    return;
  }
  XuiBaseView::Open(index);
}

// A name that is missing, or that belongs to a widget of another type, is skipped without a
// message.
void GmView::SetRich(const std::string& name, const std::string& markup) {
  if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) RichTextUtil::ParseRichText(rich, markup, 16);
}

void GmView::LoadCallBack(int, int loaded_times) {
  // Running the rest again would add a second grid over the first and replace both lists.
  if (loaded_times > 1) return;
  Node* gm = GetWidget("layout_gm");
  if (!gm) return;
  for (size_t i = 1; i <= GmConfig::GmBtnName.size(); ++i) {
    const GmBtnRow& row = GmConfig::GmBtnName[i - 1];
    // Three columns, 120 apart, fill from left to right, and rows go down by 45. Button 5 has
    // (5-1)%3 = 1 and (5-1)/3 = 1, which puts it at x 200, y 405.
    auto btn = XUI::CreateButton(80 + static_cast<float>((i - 1) % 3) * 120,
                                 450 - static_cast<float>((i - 1) / 3) * 45, 100, 36, row.label,
                                 ResPath::GetFCommon("btn_004"));
    btn->setName("gm_btn_" + std::to_string(i));
    btn->setAnchorPoint(Vec2(0.5f, 0.5f));
    btn->setTitleFontSize(16);
    std::string label = row.label;
    // The highlight is matched by label text, so renaming one of these two rows in the table also
    // loses its colour.
    C3b c = (label == "涨元宝" || label == "测试刀") ? COLOR3B.COLOR_27EE18 : COLOR3B.COLOR_FFF7D8;
    btn->setTitleColor(Color3B{c.r, c.g, c.b});
    Node* added = gm->addChild(std::move(btn), 999, 999);
    // The listener goes on the pointer addChild returned, since btn was moved from and no longer
    // holds the button. The closure takes i by value because the loop variable is gone by the time
    // of a click.
    XUI::AddClickEventListener(added, [this, i] { OnClickBtn(i); });
  }
  for (int k = 1; k <= 3; ++k) {
    auto* btn = dynamic_cast<Button*>(GetWidget("btn_prop_" + std::to_string(k)));
    if (!btn) continue;
    btn->setTitleText(GmConfig::GmBtnNameTwo[static_cast<size_t>(k - 1)]);
    // Buttons 1 and 2 make 1 and 5 items, matching their titles in GmBtnNameTwo; button 3 sends
    // the edit box text.
    if (k < 3) XUI::AddClickEventListener(btn, [this, k] { OnClickBtnTwo(k == 1 ? 1 : 5); });
    else XUI::AddClickEventListener(btn, [this] { OnClickSendChat(); });
  }
  if (auto* tips = dynamic_cast<Label*>(GetWidget("txt_tips")))
    tips->setString(std::to_string(MainRoleAttr(OBJ_ATTR::ACTOR_GM_LEVEL)));
  int open_days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  int merge_days = OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0;
  SetRich("rich_sever_open_day", FormatText(GmConfig::GmSeverOpenDay, open_days) + "    转职：" +
                                     std::to_string(MainRoleAttr(OBJ_ATTR::ACTOR_TRANFER_JOB)));
  SetRich("rich_sever_close_day", FormatText(GmConfig::GmSeverCloseDay, merge_days));
  int y = 0, m = 0, d = 0;
  ServerDate(y, m, d);
  SetRich("rich_sever_time", FormatText(GmConfig::GmSeverTime, y, m, d));
  DrawSceneLine(Scene::Instance ? Scene::Instance->GetCurFbId() : 0);

  // The item picker: the groups of the item table in the type list; the items of a group are
  // listed when it is chosen.
  BuildTypeGroups();
  // The names are pushed in the order of type_groups_, which lets the callback turn a list index
  // back into a group. Group 5 shows as "5" when it has no name, otherwise as "5" followed by the
  // name.
  std::vector<std::string> type_names;
  for (int group : type_groups_) {
    std::string name = ItemData::GetItemTypeName(group, 1);
    type_names.push_back(std::to_string(group) + (name.empty() ? "" : " " + name));
  }
  EquipDownBox1 = std::make_unique<DropDownList>(400, 420, 200, 30);
  EquipDownBox1->SetItems(std::move(type_names), "选择类型");
  EquipDownBox1->SetSelectCallBack([this](int index) { OnSelectDownBoxList(index); });
  EquipDownBox1->AddTo(gm, 1001);
  EquipDownBox2 = std::make_unique<DropDownList>(400, 380, 200, 30);
  EquipDownBox2->SetItems({}, "选择物品");
  EquipDownBox2->SetSelectCallBack([this](int index) { OnSelectDownBoxList2(index); });
  EquipDownBox2->AddTo(gm, 1000);

  need_consume_num = std::make_unique<ChineseBar>();
  need_consume_num->AddTo(*gm, 9999, 9999);
  need_consume_num->SetRootPathEx("res/xui/txt_test_font/");
  need_consume_num->SetPosition(500, 400);
  need_consume_num->SetGravity(NumberBarGravity::Center);
  need_consume_num->SetString("做设计");
}

void GmView::OpenCallBack() {
  // A reopening before the release shows 0 for the dungeon: the panel does not follow it. On
  // the first opening the layout is still loading and there is nothing to redraw.
  if (GetWidget("layout_gm")) DrawSceneLine(0);
}

void GmView::DrawSceneLine(int fb_id) {
  int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  SetRich("rich_scene_id", FormatText(GmConfig::GmSceneId, scene_id, fb_id));
}

// The item list and its built flag must be cleared together: with the flag left set, the next
// choice would search an empty list and not rebuild it. The type groups are emptied too, and
// LoadCallBack or the first choice fills them again.
void GmView::ReleaseCallBack() {
  need_consume_num.reset();
  EquipDownBox1.reset();
  EquipDownBox2.reset();
  Item_list.clear();
  item_list_built_ = false;
  type_groups_.clear();
  selcet_type = -1;
  selcet_id.reset();
}

// Types up to 100 are kept without a name lookup. Without a Language instance every type above 100
// except itIllstrated falls into itMedicaments2.
int GmView::GroupOf(int type) {
  if (type <= 100 || type == ItemType::itIllstrated) return type;
  const bool named = Language::Instance && Language::Instance->Get("EquipTypeName", type);
  return named ? type : ItemType::itMedicaments2;
}

std::string GmView::DisplayName(const ItemConfigRecord& cfg) {
  std::string job, grade;
  // Conditions are read in order and a later one overwrites an earlier one. Level and circle share
  // the grade text, so an item with both shows only the last listed; the job is kept apart and
  // always comes before the grade.
  for (const ItemUseCond& c : cfg.conds.value_or(std::vector<ItemUseCond>{})) {
    switch (c.cond) {
      case UseCondition::ucLevel: grade = FormatText("%s级", c.value); break;
      case UseCondition::ucMinCircle: grade = FormatText("%s转", c.value); break;
      case UseCondition::ucJob:
        if (Language::Instance) job = Language::Instance->TextAt({"Common", "ProfName", c.value});
        break;
      default: break;
    }
  }
  return cfg.name + job + grade;
}

void GmView::BuildTypeGroups() {
  // The set removes duplicates and sorts, so the type list runs by rising group number.
  std::set<int> groups;
  if (StdItems)
    for (const auto& [id, row] : *StdItems) groups.insert(GroupOf(row.type));
  type_groups_.assign(groups.begin(), groups.end());
}

void GmView::BuildItemList() {
  item_list_built_ = true;
  if (!StdItems) return;
  for (const auto& [id, row] : *StdItems) {  // the table's order
    ItemGroup& g = Item_list[GroupOf(row.type)];
    g.ids.push_back(id);
    // Keeps the address of the table's row, not a copy, so the item table must stay in place for
    // as long as Item_list is in use.
    g.cfgs.push_back(&row);
    g.names.push_back(DisplayName(row));
  }
}

// The item list is built on the first choice, not at load, so opening the panel does not build a
// display name for every item. It groups by the same GroupOf as the type list, which is why a
// group offered there can be found here.
void GmView::OnSelectDownBoxList(int index) {
  if (type_groups_.empty()) BuildTypeGroups();
  if (!item_list_built_) BuildItemList();
  const bool has_index = index >= 1 && static_cast<size_t>(index) <= type_groups_.size();
  auto group = has_index ? Item_list.find(type_groups_[static_cast<size_t>(index - 1)]) : Item_list.end();
  if (group != Item_list.end()) {
    selcet_type = group->first;
    if (EquipDownBox2) EquipDownBox2->SetItems(group->second.names, "选择物品");
    return;
  }
  selcet_type = -1;
  if (EquipDownBox2) EquipDownBox2->SetItems({}, "选择物品");
  // With selcet_type now -1 the lookup in this call finds no group, so it clears selcet_id. This
  // relies on no item having type -1.
  OnSelectDownBoxList2(1);
}

void GmView::OnSelectDownBoxList2(int index) {
  auto group = Item_list.find(selcet_type);
  if (group == Item_list.end() || index < 1 || static_cast<size_t>(index) > group->second.ids.size()) {
    selcet_id.reset();
    return;
  }
  // The ids and names of a group are filled side by side, so entry 1 of the shown list is ids[0].
  selcet_id = group->second.ids[static_cast<size_t>(index - 1)];
}
