// The current mount window's sword equipment tab. For the grade shown it draws the eight slots
// with the pieces the role wears and their names coloured by worn state, the suit's attributes
// (of the whole suit or of its part, by the worn count) and skills, and the grade's mount. With
// all eight pieces worn the box shows; it is ticked while the grade's mount is the role's current
// mount, and a click on it asks the server to make it so. An empty slot leads to the item
// source of its piece. The tab reads the sword equipment model and redraws when that feature
// calls ZQMountCtrl::FlushXianjian.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/mount_tables.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/role_attr_format.h"
#include "game/other/other_ctrl.h"
#include "game/xianjian/xianjian_ctrl.h"
#include "game/xianjian/xianjian_data.h"
#include "game/zq_mount/zq_mount_data.h"
#include "game/zq_mount/zq_mount_renders.h"
#include "game/zq_mount/zq_mount_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/game_math.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kXianjianTextSize = 18;
constexpr float kRowGap = 2;
constexpr int kCellZ = 20;
constexpr int kXianjianListZ = 10;
constexpr int kXianjianDisplayZ = 5;
constexpr int kFullSuit = 8;
constexpr int kLineBreakAfter = 4;
constexpr const char* kWornColour = "36ff00";
constexpr const char* kEmptyColour = "a6a6a6";
constexpr const char* kNameGap = "      ";  // six spaces

XianjianData* XianjianModel() { return XianjianData::Instance; }

std::string XianjianText(const char* key) { return Language::Instance ? Language::Instance->Text("Xianjian", key) : ""; }

ModelAnimate::PathFunc XianjianSheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

void ShowXianjianNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

void SetXianjianRich(Node* n, const std::string& text) {
  if (auto* r = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(r, text, kXianjianTextSize);
}

// Grey and untouchable, or normal.
void SetArrow(Node* n, bool off) {
  if (!n) return;
  n->setGray(off);
  if (auto* w = dynamic_cast<Widget*>(n)) w->setTouchEnabled(!off);
}

const LayoutRecord* RowRecord(const char* name) {
  const LayoutTablePtr table = UiLayoutTables::Get("xian_jian_ui_cfg");
  const LayoutRecord* record = table ? table->Get(1) : nullptr;
  return record ? FindLayoutRecord(*record, name) : nullptr;
}

std::vector<ViewValue> XianjianAttrRows(const AttrList& attrs) {
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  std::vector<ViewValue> out;
  for (AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(attrs), prof))
    out.push_back(ViewValue::Object(std::move(r)));
  return out;
}

const RideConfigRow* RideRow(int ride_id) {
  const RideConfigTable* t = RideConfig.get();
  if (!t) return nullptr;
  for (const RideConfigRow& r : *t)
    if (r.id == ride_id) return &r;
  return nullptr;
}

}  // namespace

ZQMountView::XianjianTab::XianjianTab() = default;
ZQMountView::XianjianTab::~XianjianTab() = default;

XianjianEquipItem* ZQMountView::GetXianjianCell(int slot) const {
  if (slot < 1 || slot > kXianjianSlots) return nullptr;
  return xianjian_.cells[static_cast<size_t>(slot) - 1].get();
}

void ZQMountView::InitXianjian() {
  XianjianTab& t = xianjian_;
  t.suitIndex = 1;
  Node* holder = GetWidget("layout_xian_jian");
  if (!holder) {
    ErrorLog("[ZQMountView] xian_jian_ui_cfg: layout_xian_jian is missing");
    return;
  }
  // The eight slots, each centred on its place, above the holder's other content.
  for (int i = 1; i <= kXianjianSlots; ++i) {
    auto cell = std::make_unique<XianjianEquipItem>(i);
    cell->SetEntry(nullptr);
    auto ph = ph_list.find("ph_psot_" + std::to_string(i));
    const Size s = cell->GetContentSize();
    if (ph != ph_list.end()) {
      const Rect r = ph->second;
      cell->SetPosition(r.origin.x + r.size.width / 2 - s.width / 2, r.origin.y + r.size.height / 2 - s.height / 2);
    }
    cell->SetClickCallBack([this](BaseRender* c) { SelectEquipCellHandler(static_cast<XianjianEquipItem*>(c)); });
    cell->AddTo(holder, kCellZ);
    t.cells[static_cast<size_t>(i) - 1] = std::move(cell);
  }
  ShowXianjianNode(GetWidget("layout_box"), false);
  XUI::AddClickEventListener(GetWidget("arrows_left"), [this] { OnClickSuit(1); }, true);
  XUI::AddClickEventListener(GetWidget("arrows_right"), [this] { OnClickSuit(2); }, true);
  XUI::AddClickEventListener(GetWidget("hook_bg"), [this] { OnClickBox(); }, true);
  XUI::AddClickEventListener(GetWidget("xj_tip"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(XianjianText("xjTip_d"), XianjianText("xjTip_t"));
  });
  // The suit attribute list and the skill list, from the top.
  auto make_list = [&](const char* ph_name, const char* row_name, auto factory) -> std::unique_ptr<ListView> {
    auto ph = ph_list.find(ph_name);
    if (ph == ph_list.end()) return nullptr;
    const Rect r = ph->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 factory, RowRecord(row_name));
    list->SetItemsInterval(kRowGap);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(holder, kXianjianListZ);
    return list;
  };
  t.attr_list = make_list("ph_suit_attr", "ph_suit_attr_item", [] { return std::make_unique<XianjianSuitAttrItem>(); });
  t.skill_list = make_list("ph_skill", "ph_skill_item", [] { return std::make_unique<XianjianSkillItem>(); });
  // The grade's mount, on the big sheets facing down.
  if (Node* eff = GetWidget("layout_eff")) {
    t.display = std::make_unique<ModelAnimate>(XianjianSheet(&ResPath::GetMountBigAnimPath), eff, GameMath::DirDown);
    t.display->SetZOrder(kXianjianDisplayZ);
  }
  if (Node* name = GetWidget("rich_suit_name")) {
    // Centred: the title grows both ways from the middle of its box.
    const Size s = name->getContentSize();
    name->setAnchorPoint(Vec2(0.5f, 0));
    name->setPosition(name->getPositionX() + s.width / 2, name->getPositionY());
  }
  ShowSuitEquip();
}

void ZQMountView::FlushXianjian() { ShowSuitEquip(); }

void ZQMountView::ReleaseXianjian() {
  XianjianTab& t = xianjian_;
  for (auto& c : t.cells) c.reset();
  t.attr_list.reset();
  t.skill_list.reset();
  t.display.reset();
}

void ZQMountView::OpenCallBack() {
  // Each opening shows grade 1. The reopened window has already drawn its shown tab by now, so
  // the sword tab gets its own flush beside the window's (delivered once that tab is shown).
  if (!xianjian_.cells[0]) return;
  xianjian_.suitIndex = 1;
  Flush(0, "all");
  Flush(TabIndex::zq_xianjian, "all");
}

void ZQMountView::ShowSuitEquip() {
  XianjianTab& t = xianjian_;
  XianjianData* m = XianjianModel();
  if (!t.cells[0] || !m) return;
  const int grade = t.suitIndex;
  const XianjianData::SlotPieces pieces = m->EquipAry(grade);
  const std::vector<std::string> names = Language::Instance ? Language::Instance->List("Xianjian", "eqName")
                                                            : std::vector<std::string>{};
  int worn = 0;
  std::string line;
  for (int i = 1; i <= kXianjianSlots; ++i) {
    auto it = pieces.find(i);
    const XianjianEquipRecord* entry = it == pieces.end() ? nullptr : &it->second;
    t.cells[static_cast<size_t>(i) - 1]->SetEntry(entry);
    if (entry) ++worn;
    const std::string name = static_cast<size_t>(i) <= names.size() ? names[static_cast<size_t>(i) - 1] : "";
    line += "{wordcolor;" + std::string(entry ? kWornColour : kEmptyColour) + ";" + name + "}";
    line += i == kLineBreakAfter ? "\n" : kNameGap;
  }
  const int top = XianjianData::MaxGrade();
  SetArrow(GetWidget("arrows_left"), grade <= 1);
  SetArrow(GetWidget("arrows_right"), grade >= top);
  ShowXianjianNode(GetWidget("layout_box"), worn >= kFullSuit);
  m->storeActNum(worn);
  const XianJianSuitRow* suit = XianjianData::SuitAttrCfg(grade);
  const int64_t current = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE) : 0;
  ShowXianjianNode(GetWidget("hook_tick"), suit && suit->rideId == current);
  SetXianjianRich(GetWidget("rich_suit_post"), line);
  if (t.display && suit) {
    const RideConfigRow* ride = RideRow(suit->rideId);
    if (ride && ride->shape) {
      t.display->Show(*ride->shape);
      t.display->SetAnimPosition(static_cast<float>(suit->ridePos.x), static_cast<float>(suit->ridePos.y));
    }
  }
  std::string title;
  std::vector<ViewValue> rows;
  std::vector<ViewValue> skills;
  if (suit) {
    const int needed = suit->attr2NeedCount.value_or(kXianJianDefaultNeedCount);
    const bool whole = worn >= needed;
    rows = XianjianAttrRows(whole ? suit->attr : suit->attr2);
    if (Language::Instance) title = Language::Instance->Format("Xianjian", whole ? "jieName" : "jieName2", grade, worn);
    for (int id : suit->activeSkillList) skills.emplace_back(id);
  }
  SetXianjianRich(GetWidget("rich_suit_name"), title);
  if (t.attr_list) t.attr_list->SetDataList(std::move(rows));
  if (t.skill_list) t.skill_list->SetDataList(std::move(skills));
  ShowXianjianNode(GetWidget("img_xj_lock"), worn < kFullSuit);
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_jie")))
    img->loadTexture(ResPath::GetXianjian("img_jie_" + std::to_string(grade)));
}

void ZQMountView::OnClickSuit(int direction) {
  const int top = std::max(1, XianjianData::MaxGrade());
  if (direction == 1) xianjian_.suitIndex = std::max(1, xianjian_.suitIndex - 1);
  if (direction == 2) xianjian_.suitIndex = std::min(top, xianjian_.suitIndex + 1);
  ShowSuitEquip();
}

void ZQMountView::OnClickBox() { XianjianCtrl::CSXianjianEquipOn(0, xianjian_.suitIndex); }

void ZQMountView::SelectEquipCellHandler(XianjianEquipItem* cell) {
  if (!cell || cell->IsWorn()) return;
  const XianJianPieceRow* piece = XianjianData::GetXianJianItemCfgData(xianjian_.suitIndex * 1000 + cell->slot());
  if (!piece || !OtherCtrl::Instance) return;
  OtherCtrl::Instance->OpenCommonRoadView(piece->openLoadId, 1, piece->activeItemId);
}
