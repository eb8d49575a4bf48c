// The medal book's window and its grid render.
#include "game/medal/medal_view.h"

#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/four_inages/four_inages_attr_item_render.h"
#include "game/medal/medal_ctrl.h"
#include "game/medal/medal_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kMedalListZ = 20;
constexpr float kAttrGap = 4, kAttrMargin = 2;


// Entry `index` (from 1) of a list of section Medal.
std::string MedalListEntry(const char* key, int index) {
  // Entries count from 1, as medal indexes do. With three names in the list, index 3 reads slot 2,
  // while index 0 or 4 gives an empty string, as does a missing language table, so a medal without
  // a name still draws.
  if (!Language::Instance || index < 1) return {};
  const std::vector<std::string> list = Language::Instance->List("Medal", key);
  return static_cast<size_t>(index) <= list.size() ? list[static_cast<size_t>(index - 1)] : std::string();
}

// Borrowed pointer; the node list keeps ownership. It is null for an absent name, and since
// dynamic_cast passes null through, the one test at each caller covers both a missing node and one
// of another type.
Node* Named(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

}  // namespace

// ---- MedalItemRender

void MedalItemRender::OnFlush() {
  const int index = GetIndex();
  const MedalData* d = MedalData::Instance;
  const int level = d ? d->GetLevel(index) : 0;
  if (auto* name = dynamic_cast<RichText*>(Named(node_t_list, "rich_name"))) {
    const std::string text =
        Language::Instance ? Language::Instance->Format("Medal", "LevelTitle2", MedalListEntry("NameList", index), level) : "";
    RichTextUtil::ParseRichText(name, text, kNameSize, ToColor(COLOR3B.OLIVE));
    XUI::RichTextSetCenter(name);
  }
  // Level 0 stands both for a medal at level 0 and for one the model has no entry for, so either
  // is drawn locked. The flag is applied in both directions below: a medal going from 0 to 1 loses
  // its grey and its lock on the next flush.
  const bool locked = level <= 0;
  if (auto* card = dynamic_cast<ImageView*>(Named(node_t_list, "img_card"))) {
    card->loadTexture(ResPath::GetMedal("img_card_" + std::to_string(index)));
    card->setGray(locked);
  }
  if (Node* bg = Named(node_t_list, "img_medal_bg")) bg->setGray(locked);
  if (Node* lock = Named(node_t_list, "img_lock")) lock->setVisible(locked);
  if (Node* dot = Named(node_t_list, "remind_flag")) dot->setVisible(d && d->IsMedalUpgradable(index));
}

// The frame is stretched to the cell and placed at its middle: in a cell of 150 by 180 it sits at
// 75, 90. Without a view there is nothing to attach it to and the cell stays without a frame.
void MedalItemRender::CreateSelectEffect() {
  Layout* v = GetView();
  if (!v) return;
  auto img = Scale9Sprite::create(ResPath::GetFCommon("seclect_cell_3"));
  const Size s = v->getContentSize();
  img->setContentSize(s);
  img->setPosition(s.width / 2, s.height / 2);
  img->setName("select_effect");
  v->addChild(std::move(img), 5);
}

// ---- MedalView

MedalView::MedalView() : XuiBaseView(ViewName::MedalView) {
  SetModal(true);
  is_any_click_close = true;
  def_index = 1;
  texture_path_list = {"res/xui/four_inages.png", "res/xui/handbook.png", "res/xui/medal.png", "res/xui/title.png"};
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {kLayout, 1, {0}}, {"common_new_ui_cfg", 2, {0}}};
  titlePathIndex[1] = ResPath::GetTitle("medal_title");
}

// DeleteMe runs in this destructor because virtual calls made from here still reach MedalView's
// overrides, and grid_, attr_list_ and power_ are still alive. In the base destructor neither
// would hold.
MedalView::~MedalView() { DeleteMe(); }

// Builds the widgets once per layout load and leaves their content to FlushGrid and UpdateView.
// Without layout_medal nothing is made, and the null grid_ then stops FlushGrid at its first line.
void MedalView::LoadCallBack(int, int) {
  Node* page = GetWidget("layout_medal");
  if (!page) return;
  cur_index_ = 1;
  {
    const Rect r = PlaceholderRect("ph_medal_grid", Rect(10, 10, 480, 470));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_medal_cell");
    grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kColumns,
                               [] { return std::make_unique<MedalItemRender>(); }, item ? &*item : nullptr);
    grid_->SetJumpDirection(ListView::Top);
    // Picks by the player and the SelectIndex call in FlushGrid both arrive here, so the detail
    // has one path. A null render leaves the current medal as it is.
    grid_->SetSelectCallBack([this](BaseRender* render, int) {
      if (render) SelectMedal(render->GetIndex());
    });
    grid_->AddTo(page, kMedalListZ);
  }
  {
    const Rect r = PlaceholderRect("ph_medal_attr_list", Rect(510, 190, 370, 200));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_medal_attr_item");
    attr_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<FourInagesAttrItemRender>(); }, item ? &*item : nullptr);
    attr_list_->SetItemsInterval(kAttrGap);
    attr_list_->SetMargin(kAttrMargin);
    attr_list_->SetJumpDirection(ListView::Top);
    attr_list_->AddTo(page, kMedalListZ);
  }
  {
    power_ = std::make_unique<NumberBar>();
    power_->SetRootPath(ResPath::GetFUINumberRoot() + "qunxiong_");
    power_->SetSpace(kPowerSpace);
    power_->SetGravity(0);
    const Rect r = PlaceholderRect("ph_medal_power", Rect(620, 440, 200, 32));
    // The view moves into the page's ownership, while the NumberBar stays in power_ so that
    // FlushGrid can go on setting its number.
    if (auto v = power_->TakeView()) {
      v->setPosition(r.origin.x, r.origin.y);
      page->addChild(std::move(v), kMedalListZ);
    }
  }
  if (auto* title = dynamic_cast<Label*>(GetWidget("txt_medal_level_title"))) title->enableOutline(Color4B{40, 20, 0, 255}, 2);
  // cur_index_ is read at the click, not when the listener is added, so the request names the
  // medal picked last.
  XUI::AddClickEventListener(GetWidget("btn_medal_upgrade"), [this] { MedalCtrl::SendMedalUpgrade(MedalData::kShownPage, cur_index_); }, true);
}

void MedalView::ShowIndexCallBack(int index) { Flush(index); }

void MedalView::OnFlush(const XuiFlushParam& param_t, int) {
  // Only the "all" key redraws; a flush with other keys alone changes nothing here.
  if (param_t.count("all")) FlushGrid();
}

// The grid from the top with the current medal chosen (its detail redrawn), and the power.
void MedalView::FlushGrid() {
  // Null before the layout is loaded and again after ReleaseCallBack.
  if (!grid_) return;
  std::vector<ViewValue> medals;
  // Medals are pushed in table order, because a cell's index is used directly as the medal index
  // by GetLevel and IsMedalUpgradable. Sorting or filtering here would show one medal and upgrade
  // another.
  if (const MedalPage* page = MedalData::GetMedaCfg())
    for (const std::vector<MedalLevelRow>& levels : *page) medals.push_back(ViewValue::Object(levels));
  grid_->SetDataList(std::move(medals));
  grid_->JumpToTop();
  // The data must be set first, since the range check uses the new count. With six medals, index 6
  // is selected and redraws its detail through the select callback; index 7 selects nothing, so
  // UpdateView is called directly.
  if (cur_index_ >= 1 && cur_index_ <= grid_->GetCount()) grid_->SelectIndex(cur_index_);
  else UpdateView();
  if (power_) power_->SetNumber(MedalData::Instance ? MedalData::Instance->GetTotalBattle() : 0);
}

void MedalView::SelectMedal(int index) {
  // Set before the redraw, which takes its medal from cur_index_.
  cur_index_ = index;
  UpdateView();
}

// Redraws the detail of cur_index_ from the model. The cells at the end are only flushed, not
// selected again, so this never leads back into SelectMedal.
void MedalView::UpdateView() {
  const MedalData* d = MedalData::Instance;
  if (!d) return;
  // 1. Level, top level, title and attribute rows.
  const int level = d->GetLevel(cur_index_);
  // Without configuration the top level is 0, so no level counts as below it: the cost and the
  // button are hidden and the top label shows.
  const int top = MedalData::GetMaxLevel(cur_index_);
  if (auto* title = dynamic_cast<Label*>(GetWidget("txt_medal_level_title")))
    title->setString(Language::Instance ? Language::Instance->Format("Medal", "LevelTitle", MedalListEntry("NameList", cur_index_), level)
                                        : std::string());
  if (attr_list_) {
    std::vector<ViewValue> rows;
    for (FourInagesAttrLine& line : MedalData::GetMedalAttrShow(cur_index_, level)) rows.push_back(ViewValue::Object(std::move(line)));
    attr_list_->SetDataList(std::move(rows));
    attr_list_->JumpToTop();
  }
  // 2-6. The held amount against the next cost, in green or red; the button's highlight.
  const MedalData::NextCost next = d->GetMedalUpgradeConsume(cur_index_);
  const int64_t held = d->MedalBagNum(cur_index_);
  // A cost of 10 is covered by 10 or 12 held (green) and not by 9 (red). Without a cost it is
  // false, whatever is held.
  const bool covered = next.cost && next.cost->count <= held;
  const C3b colour = covered ? COLOR3B.GREEN : COLOR3B.RED;
  auto* button = dynamic_cast<Button*>(GetWidget("btn_medal_upgrade"));
  // The level test is needed besides covered: at the top level NextCost still carries that level's
  // own cost, and holding enough of it would light the button.
  if (button) XUI::SetButtonEffect(button, covered && level < top);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_medal_consume"))) {
    std::string text;
    if (next.cost && Language::Instance) {
      // A nonzero type marks a currency, shown through its virtual item id, or 0 if it has none.
      // Type 0 is a plain item under its own id.
      const int shown = next.cost->type != 0 ? ItemData::GetVirtualItemId(next.cost->type).value_or(0) : next.cost->id;
      text = Language::Instance->Format("Medal", "Consume", shown, C3b2Str(colour), held, next.cost->count);
    }
    RichTextUtil::ParseRichText(rich, text, kConsumeSize, Color3B{0xFF, 0x84, 0x00});
    XUI::RichTextSetCenter(rich);
  }
  // 7. The cost and the button below the top, the top label at it.
  const bool below_top = level < top;
  // The text is set even at the top level, where a cost can still be present, so visibility is
  // what hides it.
  if (Node* rich = GetWidget("rich_medal_consume")) rich->setVisible(below_top);
  if (button) button->setVisible(below_top);
  if (Node* top_label = GetWidget("txt_medal_top")) top_label->setVisible(!below_top);
  // 8. The button's title and where the cost is obtained.
  if (button)
    button->setTitleText(Language::Instance ? Language::Instance->Text(level <= 0 ? "Mars" : "Common", level <= 0 ? "Active" : "Up")
                                            : std::string());
  if (auto* channel = dynamic_cast<Label*>(GetWidget("txt_medal_channel"))) channel->setString(MedalListEntry("ChannelList", cur_index_));
  // The grid's dots follow the same counts.
  if (grid_)
    for (BaseRender* cell : grid_->GetAllItems()) cell->Flush();
}

// Resetting the pointers makes the null checks in FlushGrid and UpdateView skip these widgets
// until LoadCallBack builds them again.
void MedalView::ReleaseCallBack() {
  grid_.reset();
  attr_list_.reset();
  power_.reset();
}
