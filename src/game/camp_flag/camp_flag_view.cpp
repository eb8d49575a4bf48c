/*
 * Fills a horizontal list with one item per flag record and refills it on every flush. Each item
 * builds its bars, text and button in code, then draws them from the CampFlagInfo it was given.
 * The view creates the list at its first load and drops it at release, while opening and closing
 * carry the left panel and the HUD's state along with it.
 */
#include "game/camp_flag/camp_flag_view.h"

#include <string>
#include <utility>
#include <vector>

#include "config/text/text_tables.h"
#include "game/camp_flag/camp_flag_ctrl.h"
#include "game/camp_flag/camp_flag_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kBelongFont = 14;
constexpr Color3B kTextColor{0xFF, 0xE9, 0xB9};
constexpr float kBarH = 12, kButtonSize = 48;

// Without role data the camp is 0, the same value as CAMP_NONE, so callers must test for an
// unowned flag first.
int PlayerCamp() { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CAMP)) : 0; }

}  // namespace

// ------------------------------------------------------------------------------------ a flag

Node* CampTopItemRender::GetWidget(const char* name) const {
  // The children are made in code, so their names are matched here by hand; an unknown name gives
  // null.
  const std::string n(name);
  if (n == "prog9_my_percent") return my_bar_.get();
  if (n == "prog9_enemy_percent") return enemy_bar_.get();
  if (n == "rich_belongTo") return belong_.get();
  if (n == "btn_goto_fight") return goto_.get();
  return nullptr;
}

void CampTopItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  // Leaves room for the button and a gap of 8: an item 200 wide gets bars of 200 - 48 - 8 = 144.
  const float bar_w = s.width - kButtonSize - 8;
  auto my = LoadingBar::create(CampFlagData::GetProgressBarStyle(1), 0);
  my->setContentSize(Size(bar_w, kBarH));
  my->setPosition(Vec2(0, s.height - kBarH - 4));
  my_bar_ = v->addChild(std::move(my), 1);
  auto enemy = LoadingBar::create(CampFlagData::GetProgressBarStyle(2), 0);
  enemy->setContentSize(Size(bar_w, kBarH));
  // Turned round so that it fills from the other end, over the blue bar.
  enemy->setAnchorPoint({0.5f, 0.5f});
  // The position is that of the centre, because the anchor was moved there for the turn. In an
  // item 60 high it is 60 - 6 - 4 = 50, so the bar spans 44 to 56, starting at the height given to
  // the blue bar.
  enemy->setPosition(Vec2(bar_w / 2, s.height - kBarH / 2 - 4));
  enemy->setRotation(180);
  enemy_bar_ = v->addChild(std::move(enemy), 2);
  auto belong = XUI::CreateRichText(0, 4, bar_w, 22);
  belong->setAnchorPoint({0.5f, 0});
  belong->setPositionX(bar_w / 2);
  belong_ = v->addChild(std::move(belong), 1);
  goto_ = v->addChild(XUI::CreateButton(s.width - kButtonSize, (s.height - kButtonSize) / 2, kButtonSize, kButtonSize, "",
                                        ResPath::GetMainui("icon_01_img")),
                      1);
  XUI::AddClickEventListener(goto_.get(), [this] { OnClickGoto(); }, true);
}

void CampTopItemRender::OnFlush() {
  const CampFlagInfo* flag = data_.AsObject<CampFlagInfo>();
  // An item without a flag record keeps what it last showed.
  if (!flag) return;
  const auto [blue, red] = CampFlagData::GetFlagShares(*flag);
  if (auto* b = my_bar_.as<LoadingBar>()) b->setPercent(static_cast<float>(blue));
  if (auto* b = enemy_bar_.as<LoadingBar>()) b->setPercent(static_cast<float>(red));
  // Starts from the case of a flag held by the other camp; the branches below replace it. An
  // unowned flag is tested before the player's camp, so it does not pass for the player's own when
  // that camp reads 0.
  int i = 2;
  const char* colour = "ff0000";
  if (flag->owner == TYPE_CAMP_FLAG::CAMP_NONE) {
    i = 0;
    colour = "0000ff";
  } else if (flag->owner == PlayerCamp()) {
    i = 1;
    colour = "00ff00";
  }
  // The texts are numbered from 1: 1 for an unowned flag, 2 for the player's camp and 3 for the
  // other one.
  const std::string text =
      Language::Instance ? Language::Instance->FormatAt({"CampFlag", "BelongTo", int64_t{i + 1}}, std::string(colour)) : std::string();
  if (auto* rich = belong_.as<RichText>()) RichTextUtil::ParseRichText(rich, text, kBelongFont, kTextColor);
  if (auto* btn = goto_.as<Button>()) {
    // Replaces the picture given at creation with the item's own: index 3 loads icon_03_img.
    btn->loadTextures(ResPath::GetMainui("icon_0" + std::to_string(GetIndex()) + "_img"));
    btn->setGray(flag->owner == TYPE_CAMP_FLAG::CAMP_NONE);
  }
}

void CampTopItemRender::OnClickGoto() {
  const CampFlagInfo* flag = data_.AsObject<CampFlagInfo>();
  // Flag id 0 marks the empty record, which stands for no flag.
  if (!flag || flag->flagId == 0) return;
  // A flag the table does not know has no place to walk to.
  if (!CampFlagData::GetFlagCfg(flag->flagId)) return;
  const auto [x, y, radius] = CampFlagData::GetFlagPosInfo(flag->flagId);
  // The walk is given half the flag's radius, in whole numbers: a radius of 5 becomes 2.
  if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(CampFlagData::GetActSceneId(), x, y, radius / 2);
}

// ------------------------------------------------------------------------------------ the bar

CampFlagView::CampFlagView() : XuiBaseView(ViewName::CampFlag) {
  texture_path_list = {"res/xui/camp_flag.png"};
  config_tab = {{"camp_flag_ui_cfg", 1, {0}}};
  can_penetrate = true;
  background_opacity = 0;
}

CampFlagView::~CampFlagView() { DeleteMe(); }

void CampFlagView::LoadCallBack(int, int loaded_times) {
  // The list is built once per load; a second pass would replace it.
  if (loaded_times != 1) return;
  if (auto* root = dynamic_cast<Widget*>(GetWidget("layout_camp_flag"))) root->setTouchEnabled(false);
  Node* area = GetWidget("layout_camp_flag_top");
  auto ph = ph_list.find("ph_flag_list");
  if (area && ph != ph_list.end()) {
    LayoutRecord row;
    row.kind = "layout";
    // The item's size comes from its placeholder in the layout; without one the row keeps its
    // default size.
    if (auto it = ph_list.find("ph_flag_item"); it != ph_list.end()) {
      row.w = it->second.size.width;
      row.h = it->second.size.height;
    }
    const Rect& r = ph->second;
    list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                             [] { return std::make_unique<CampTopItemRender>(); }, &row);
    list_->SetItemsInterval(kItemGap);
    list_->AddTo(area, 10);
  }
  // Draws the flags received before the view was loaded, for which Fill had no list yet.
  Fill();
}

void CampFlagView::OpenCallBack() {
  // The left panel may already be open on its own, so it is opened only when it is not.
  if (CampFlagCtrl::Instance && !CampFlagCtrl::Instance->IsLeftViewOpen()) CampFlagCtrl::Instance->OpenLeftView();
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetFubenShieldVisible(false);
}

void CampFlagView::CloseCallBack() {
  if (CampFlagCtrl::Instance && CampFlagCtrl::Instance->IsLeftViewOpen()) CampFlagCtrl::Instance->CloseLeftView();
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetFubenShieldVisible(true);
}

void CampFlagView::OnFlush(const XuiFlushParam&, int) { Fill(); }

void CampFlagView::Fill() {
  if (!list_ || !CampFlagData::Instance) return;
  std::vector<ViewValue> rows;
  // The rows must hold CampFlagInfo, the type the items ask for when they draw or are clicked.
  for (const CampFlagInfo& f : CampFlagData::Instance->GetFlagsInfos()) rows.push_back(ViewValue::Object(f));
  list_->SetDataList(std::move(rows));
}

// Fill tests the list, so a flush after release does nothing until the next load makes a new one.
void CampFlagView::ReleaseCallBack() { list_.reset(); }
