// The companion window's war-spirit tab: the level as a number with its place in the run of ten
// levels, the companion and role attributes of the level beside the next level's, the six worn
// life stones, the skills' tips, the cost of the next level and the upgrade button.
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/mars/mars_view.h"
#include "game/mars/zhan_ling_attr_item.h"
#include "game/role/role_skin_skill_tips.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kZhanLingPage = "layout_zhan_ling";
constexpr int kZhanLingLayoutRecord = 9;
constexpr int kSlots = 6;
constexpr int kDots = 10;
constexpr int kListZ = 10;
// Higher than kListZ, so the level number is drawn above the lists and stone cells on the same
// page.
constexpr int kNumberZ = 20;
constexpr float kCostFont = 18;
// Negative spacing draws neighbouring digits closer together.
constexpr float kDigitOverlap = -4;
constexpr const char* kZhanLingEnough = "36ff00";
constexpr const char* kShort = "ff0000";
const Color3B kLineGrey{110, 110, 110};

Color3B ToColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }

// Takes the rows by value so that each one can be moved into its ViewValue; callers pass
// temporaries.
std::vector<ViewValue> Rows(std::vector<AttrShowNextRow> rows) {
  std::vector<ViewValue> out;
  out.reserve(rows.size());
  for (AttrShowNextRow& r : rows) out.push_back(ViewValue::Object(std::move(r)));
  return out;
}

std::string MarsTxt(const char* key) { return Language::Instance ? Language::Instance->Text("Mars", key) : std::string(); }

}  // namespace

// A null or empty cost means that no further level exists, and the text under top_key is returned.
// Otherwise only the first entry counts. The line shows the amount needed, not the amount held;
// the latter only picks the colour: 4 held of 5 needed gives kShort, 5 of 5 gives kZhanLingEnough.
std::string MarsView::CostLine(const ConsumeList* cost, const char* top_key) {
  if (!cost || cost->empty()) return MarsTxt(top_key);
  const ConsumeEntry& first = cost->front();
  const ItemConfigRecord* cfg = ItemData::Config(first.id, first.type);
  const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(first.id) : 0;
  if (!Language::Instance) return {};
  return Language::Instance->Format("Mars", "ZhanlingConsume", first.id, cfg ? cfg->name : std::string(),
                                    held >= first.count ? kZhanLingEnough : kShort, first.count);
}

// How many dots of the run of ten the level lights: 10, 20, ... light all ten, 11 lights one.
int ZhanLingLitDots(int level) { return level > 0 ? (level - 1) % kDots + 1 : 0; }

MarsView::ZhanLingTab::ZhanLingTab() = default;
MarsView::ZhanLingTab::~ZhanLingTab() = default;

void MarsView::InitMarsZhanLingView() {
  ZhanLingTab& t = zhan_ling_;
  Node* page = GetWidget(kZhanLingPage);
  // Returning before built is set keeps FlushMarsZhanLingView from touching a tab without its
  // page.
  if (!page) {
    ErrorLog("[MarsView] the war-spirit tab's layout is missing");
    return;
  }
  const LayoutTablePtr table = UiLayoutTables::Get("mars_ui_cfg");
  const LayoutRecord* record = table ? table->Get(kZhanLingLayoutRecord) : nullptr;
  const LayoutRecord* row = record ? FindLayoutRecord(*record, "ph_zhan_ling_attr_item") : nullptr;
  // Yields null when the layout lacks the placeholder, which is why the flush tests both lists.
  // The lambda captures by reference and is used only inside this function, where page and row are
  // still alive.
  auto make_list = [&](const char* ph_name) -> std::unique_ptr<ListView> {
    auto ph = ph_list.find(ph_name);
    if (ph == ph_list.end()) return nullptr;
    const Rect r = ph->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<ZhanLingAttrItem>(); }, row);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(page, kListZ);
    return list;
  };
  t.fight_attr_list = make_list("ph_fight_attr_list");
  t.actor_attr_list = make_list("ph_actor_attr_list");
  for (int n = 1; n <= kSlots; ++n) {
    auto ph = ph_list.find("ph_equip_" + std::to_string(n));
    // The array entry of a slot without a placeholder stays null; the other slots keep their index
    // n - 1, so stones do not shift.
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<BaseCell>();
    cell->SetIsShowTips(true);
    cell->SetTipsFrom(EquipTip::FROM_WarriorSpirit);
    cell->SetCellBg(ResPath::GetFCommon("equip_ta_1005"));
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->AddTo(page, kListZ);
    t.cells[static_cast<size_t>(n - 1)] = std::move(cell);
  }
  if (auto ph = ph_list.find("ph_level_num"); ph != ph_list.end()) {
    t.level_number = std::make_unique<NumberBar>();
    t.level_number->SetRootPath(ResPath::GetFUINumberRoot() + "ghost_txt_");
    t.level_number->SetSpace(kDigitOverlap);
    t.level_number->SetGravity(1);
    // TakeView hands over ownership of the node, which then moves into the page. The NumberBar
    // stays in the tab because each flush sets the number through it.
    if (std::unique_ptr<Node> v = t.level_number->TakeView()) {
      v->setPosition(ph->second.origin.x, ph->second.origin.y);
      page->addChild(std::move(v), kNumberZ);
    }
  }
  if (auto* way = dynamic_cast<RichText*>(GetWidget("rich_get_way")))
    RichTextUtil::ParseRichText(way, MarsTxt("GetWay"), kCostFont);
  XUI::AddClickEventListener(GetWidget("btn_level_up"), [] { MarsCtrl::SendWarriorSpiritOperate(1, 0); });
  // n is captured by value, so each icon keeps its own number after the loop has ended.
  for (int n = 1; n <= 3; ++n)
    XUI::AddClickEventListener(GetWidget("img_skill_icon_" + std::to_string(n)), [this, n] { OnClickZhanLingSkill(n); });
  XUI::AddClickEventListener(GetWidget("btn_zhan_ling_tip"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(MarsTxt("ZhanLingTipContent"), MarsTxt("ZhanLingTipTitle"));
  });
  t.built = true;
}

void MarsView::FlushMarsZhanLingView() {
  ZhanLingTab& t = zhan_ling_;
  if (!t.built) return;
  // Read once, so that the lists, the number, the dots and the cost all speak of the same level.
  const int level = MarsData::GetZhanLingLevel();
  // 1. The attribute lists (the companion's of the role's profession) and the worn stones.
  if (t.fight_attr_list) t.fight_attr_list->SetDataList(Rows(FliteMarsAttrByJob(MarsData::GetWarriorSpiritFightAttrShow(level))));
  if (t.actor_attr_list) t.actor_attr_list->SetDataList(Rows(MarsData::GetWarriorSpiritActorAttrShow(level)));
  for (int n = 1; n <= kSlots; ++n) {
    BaseCell* cell = t.cells[static_cast<size_t>(n - 1)].get();
    if (!cell) continue;
    // Slot 1 reads the grid index itWarriorSpiritPosOne itself and slot 6 the index 5 above it, so
    // the six equipment indices have to be consecutive.
    const ItemRecord* worn =
        EquipData::Instance ? EquipData::Instance->GetGridData(EquipIndex::itWarriorSpiritPosOne + n - 1) : nullptr;
    // The else branch is needed because cells live on between flushes: a stone taken off would
    // otherwise stay visible.
    if (worn)
      cell->SetData(*worn);
    else
      cell->ClearData();
  }
  // 2. The level and its place in the run of ten.
  if (t.level_number) t.level_number->SetNumber(level);
  // Level 13 gives (13 - 1) % 10 + 1 = 3, so dots 1 to 3 are lit. Level 20 gives 10 and level 0
  // gives none.
  const int lit = ZhanLingLitDots(level);
  for (int i = 1; i <= kDots; ++i)
    if (auto* dot = dynamic_cast<ImageView*>(GetWidget("img_dot_" + std::to_string(i))))
      dot->loadTexture(ResPath::GetFMars(i <= lit ? "energy_dot_light" : "energy_dot_dark"));
  for (int i = 1; i < kDots; ++i)
    if (Node* line = GetWidget("img_line_" + std::to_string(i))) {
      line->setGray(i >= lit);
      line->setColor(i < lit ? kWhite3B : kLineGrey);
    }
  // 3. The cost of the next level.
  if (auto* cost = dynamic_cast<RichText*>(GetWidget("rich_cost"))) {
    // The cost is looked up for level + 1; if that row is null or empty, CostLine returns the
    // top-level text.
    RichTextUtil::ParseRichText(cost, CostLine(MarsData::GetWarriorSpiritLevelCost(level + 1), "WarriorSpiritUpgradeMax"),
                                kCostFont, ToColor(COLOR3B.COLOR_FFDF3C));
    XUI::RichTextSetCenter(cost);
  }
}

void MarsView::OnClickZhanLingSkill(int n) {
  ZhanLingTab& t = zhan_ling_;
  // Icon 1 stands for ZhanlingBegin itself and icon 3 for the type 2 above it, so the types have
  // to follow one another in the icons' order.
  const int type = RoleSkinSkillTips::SkillType::ZhanlingBegin + n - 1;
  // Created at the first click and kept until the tab is released. The skill and its level are set
  // before each opening, so the popup shows the icon just clicked.
  if (!t.skill_tips) t.skill_tips = std::make_unique<RoleSkinSkillTips>();
  t.skill_tips->SetSkillTips(type, MarsData::GetZhanlingSkillLevelByType(type));
  t.skill_tips->Open();
}

// Clears built along with the widgets, so a flush that arrives after the release returns at once.
void MarsView::ReleaseMarsZhanLingView() {
  ZhanLingTab& t = zhan_ling_;
  t.built = false;
  t.level_number.reset();
  t.fight_attr_list.reset();
  t.actor_attr_list.reset();
  for (auto& c : t.cells) c.reset();
  t.skill_tips.reset();
}
