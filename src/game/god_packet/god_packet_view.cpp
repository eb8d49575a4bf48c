/*
 * Shows the level reward packs as a row of icons, with the level, awards and claim button of the
 * selected one. A flush builds what is absent, fills the row from the controller's model and
 * selects the first unclaimed pack. Clicks and flushes both go through SelectPacket, which leaves
 * the details alone when the pack is unchanged. Claims leave through the controller, after a
 * confirmation for a pack with a positive ConsumeYb. The release drops the widgets and the
 * selection, so the next load starts anew.
 */
#include "game/god_packet/god_packet_view.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/god_packet/god_packet_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/game_math.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui_child.h"

namespace {

constexpr float kPacketSpace = 5;
constexpr float kAwardCellWidth = 60;
constexpr float kAwardSpace = 6;
constexpr Size kIconSize(64, 64);
constexpr Size kMountSize(200, 200);
constexpr int kListZ = 10;
constexpr int kButtonEffect = 1;

// Null while the controller does not exist; the users below check for it.
GodPacketData* PacketModel() { return GodPacketCtrl::Instance ? GodPacketCtrl::Instance->data.get() : nullptr; }

// Takes the layout's rectangle when it has one of that name, else the fallback, so the widgets can
// be placed without a placeholder.
Rect PacketPh(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it != ph.end() ? it->second : fallback;
}

// An award cell drawn 60 px wide.
class GodPacketAwardCell : public CommonCell {
 public:
  GodPacketAwardCell() {
    RegisterItemType<CommonFunc::AwardData>();
    SetIsShowTips(true);
  }

 protected:
  void CreateChild() override {
    CommonCell::CreateChild();
    // The scale follows from the cell's own size: if kSize were 80, it would be 60 / 80 = 0.75.
    if (Layout* v = GetView()) v->setScale(kAwardCellWidth / BaseCell::kSize);
  }
  // Left empty so that a selected award gets no mark.
  void CreateSelectEffect() override {}
};

}  // namespace

// ---- GodPacketRender ----

void GodPacketRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto icon = XUI::CreateImageView(kWidth / 2, kHeight / 2 + 12, "");
  icon->setAnchorPoint({0.5f, 0.5f});
  // OnFlush finds the widgets again by these names. Icon and text lie at z 2 and the stamp at 3,
  // so the stamp covers the icon.
  node_t_list["img_icon"] = NodeRef(view->addChild(std::move(icon), 2));
  auto level = XUI::CreateText(0, 4, kWidth, 24, TextHAlign::Center, "", 18, Color3B{255, 228, 173});
  node_t_list["lbl_level"] = NodeRef(view->addChild(std::move(level), 2));
  const std::string stamp_path = ResPath::GetFGodPacket("img_stamp");
  DeclareStandInSize(stamp_path, Size(70, 40));
  auto stamp = XUI::CreateImageView(kWidth / 2, kHeight / 2 + 12, stamp_path);
  stamp->setAnchorPoint({0.5f, 0.5f});
  stamp->setVisible(false);
  node_t_list["img_stamp"] = NodeRef(view->addChild(std::move(stamp), 3));
}

void GodPacketRender::CreateSelectEffect() {
  SetSelectEffectImage(ResPath::GetFGodPacket("icon_select"));
  BaseRender::CreateSelectEffect();
}

void GodPacketRender::OnFlush() {
  const auto* row = data_.AsObject<GodPacketRow>();
  const GodPacketData* m = PacketModel();
  if (!row) return;
  if (auto* icon = XUI::Child<ImageView>(node_t_list, "img_icon")) {
    const ItemConfigRecord* item = ItemData::Config(row->showiconId);
    // An item without config falls back to its own id as the icon number.
    const std::string path = ResPath::GetItem(item ? item->icon : row->showiconId);
    DeclareStandInSize(path, kIconSize);
    icon->loadTexture(path);
  }
  if (auto* level = XUI::Child<Label>(node_t_list, "lbl_level"))
    level->setString(Language::Instance ? Language::Instance->FormatAt({"GodPacket", "Level"}, row->level) : std::to_string(row->level));
  if (Node* stamp = XUI::Child<Node>(node_t_list, "img_stamp"))
    stamp->setVisible(m && m->GetStateByIndex(row->index) == GodPacketData::kClaimed);
}

// ---- GodPacketView ----

GodPacketView::GodPacketView() : XuiBaseView(ViewName::GodPacket) {
  texture_path_list = {"res/xui/f_godpacket.png"};
  config_tab = {{kLayout, 1, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

GodPacketView::~GodPacketView() { DeleteMe(); }

void GodPacketView::OpenCallBack() {
  PlayOpenCloseSound();
  Flush(0, "all", ViewValue());
}

void GodPacketView::CloseCallBack() { PlayOpenCloseSound(); }

void GodPacketView::LoadCallBack(int, int) {
  BuildMissing();
  XUI::AddClickEventListener(GetWidget("btn_get"), [this] { OnClickGet(); }, true);
}

// Creates each part only if it is absent, so both LoadCallBack and every flush can call it.
// Without the root layout it does nothing, and a later call can still complete the window.
void GodPacketView::BuildMissing() {
  Node* root = GetWidget("layout_god_packet");
  if (!root) return;
  if (!packet_list_) {
    const Rect r = PacketPh(ph_list, "ph_packet_list", Rect(30, 380, 840, 110));
    packet_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal, [] {
      auto p = std::make_unique<GodPacketRender>();
      p->SetContentSize(Size(GodPacketRender::kWidth, GodPacketRender::kHeight));
      return p;
    });
    packet_list_->SetItemsInterval(kPacketSpace);
    packet_list_->SetSelectCallBack([this](BaseRender* r, int) {
      // A null render or one without a pack row selects nothing.
      if (const auto* row = r ? r->GetData().AsObject<GodPacketRow>() : nullptr) SelectPacket(row->index);
    });
    packet_list_->AddTo(root, kListZ);
  }
  if (!award_list_) {
    const Rect r = PacketPh(ph_list, "ph_award_list", Rect(400, 200, 460, 70));
    award_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                   [] {
                                     auto c = std::make_unique<GodPacketAwardCell>();
                                     c->SetContentSize(Size(kAwardCellWidth, kAwardCellWidth));
                                     return c;
                                   });
    award_list_->SetItemsInterval(kAwardSpace);
    award_list_->AddTo(root, kListZ);
  }
  if (!level_num_) {
    const Rect r = PacketPh(ph_list, "ph_level_num", Rect(560, 300, 120, 40));
    level_num_ = std::make_unique<NumberBar>();
    std::string digits = ResPath::GetUINumber("sjhb_num_");
    // Cuts the four characters of the extension, since the number bar wants the path as a root:
    // "a_num_.png" becomes "a_num_".
    if (digits.ends_with(".png")) digits.resize(digits.size() - 4);
    level_num_->SetRootPath(digits);
    level_num_->SetGravity(1);
    level_num_->SetFontSize(26);
    // The node moves into the layout's tree, while level_num_ stays here for setting the number
    // later.
    if (std::unique_ptr<Node> n = level_num_->TakeView()) {
      n->setPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
      root->addChild(std::move(n), kListZ);
    }
  }
  if (!progress_) {
    progress_ = std::make_unique<ProgressBar>();
    progress_->SetView(dynamic_cast<LoadingBar*>(GetWidget("prog_god_packet")));
  }
  if (!model_) {
    const Rect r = PacketPh(ph_list, "ph_model", Rect(60, 90, 260, 260));
    model_ = std::make_unique<ModelAnimate>(
        [](int id, const std::string& action, int dir) {
          const AnimRes a = ResPath::GetMountAnimPath(id, action, dir, 0, false);
          DeclareStandInSize(a.path, kMountSize);
          return std::pair<std::string, std::string>{a.path, a.name};
        },
        root, GameMath::DirDownRight);
    model_->SetAnimPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 3);
    model_->SetZOrder(kListZ);
    model_->Show(kMountModel);
  }
}

void GodPacketView::OnFlush(const XuiFlushParam&, int) {
  BuildMissing();
  const GodPacketData* m = PacketModel();
  if (!m || !packet_list_) return;
  std::vector<ViewValue> rows;
  for (const GodPacketRow& r : m->GetPacketConfig()) rows.push_back(ViewValue::Object(r));
  packet_list_->SetDataList(std::move(rows));
  if (progress_) {
    // The count of reached packs is the position in kProgress, with entry 0 for none reached. It
    // is capped at the last entry: if there were 6 entries, a count of 9 would read entry 5.
    const int reached = std::min<int>(m->GetReachedCount(), static_cast<int>(std::size(kProgress)) - 1);
    progress_->SetPercent(static_cast<float>(kProgress[reached]));
  }
  // Looks in table order for the first pack not yet claimed, locked or not: with 1 and 2 claimed
  // it takes 3. When all are claimed the last pack is taken, and 0 stays for an empty table.
  int first = 0;
  for (const GodPacketRow& r : m->GetPacketConfig())
    if (m->GetStateByIndex(r.index) != GodPacketData::kClaimed) {
      first = r.index;
      break;
    }
  if (first == 0 && !m->GetPacketConfig().empty()) first = m->GetPacketConfig().back().index;
  SelectPacket(first);
  // Needed besides SelectPacket, which returns early for an unchanged pack. A level gained can
  // turn that same pack from locked to claimable, and the button must follow.
  FlushButton();
}

void GodPacketView::SelectPacket(int index) {
  const GodPacketData* m = PacketModel();
  if (!m || !packet_list_) return;
  const auto& cfg = m->GetPacketConfig();
  // Finds the pack's row, since its index need not equal its place. List positions count from 1,
  // so row i is position i + 1, and a row already selected is left alone.
  for (size_t i = 0; i < cfg.size(); ++i)
    if (cfg[i].index == index && packet_list_->GetSelectIndex() != static_cast<int>(i + 1)) {
      // ChangeToIndex marks the render without calling back into here.
      packet_list_->ChangeToIndex(static_cast<int>(i + 1));
    }
  // The mark in the list is set before this test, so it is corrected even when the details need no
  // refill.
  if (index == select_index_) return;
  select_index_ = index;
  FlushSelected();
}

void GodPacketView::FlushSelected() {
  FlushButton();
  const GodPacketData* m = PacketModel();
  const GodPacketRow* row = m ? m->GetPacketRow(select_index_) : nullptr;
  if (level_num_) level_num_->SetNumber(row ? row->level : 0);
  if (award_list_) {
    std::vector<ViewValue> cells;
    if (row)
      for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(row->awards, true, true))
        cells.push_back(ViewValue::Object(a));
    // Without a row the cells are empty, which clears the awards of the pack shown before.
    award_list_->SetDataList(std::move(cells));
  }
}

void GodPacketView::FlushButton() {
  const GodPacketData* m = PacketModel();
  auto* btn = GetWidget("btn_get");
  Node* stamp = GetWidget("img_reward_state");
  if (!m || !btn) return;
  const int state = m->GetStateByIndex(select_index_);
  // The pack before this one matters because packs are claimed in order: if 2 and 3 are both
  // claimable, 3 has its button disabled until 2 is claimed. Pack 1 has none before it, and
  // kLocked stands in so that it is not held back.
  const int before = select_index_ > 1 ? m->GetStateByIndex(select_index_ - 1) : GodPacketData::kLocked;
  // Back to a plain visible, enabled button first, so that each case below sets just what differs
  // and nothing remains from the last pack.
  btn->setVisible(true);
  XUI::SetButtonEnabled(btn, true);
  XUI::SetButtonEffect(btn, false);
  if (stamp) stamp->setVisible(false);
  if (state == GodPacketData::kClaimable && before == GodPacketData::kClaimable) {
    XUI::SetButtonEnabled(btn, false);
  } else if (state == GodPacketData::kClaimable) {
    XUI::SetButtonEffect(btn, true, kButtonEffect);
  } else if (state == GodPacketData::kLocked) {
    XUI::SetButtonEnabled(btn, false);
  } else if (state == GodPacketData::kClaimed) {
    btn->setVisible(false);
    if (stamp) stamp->setVisible(true);
  }
}

void GodPacketView::OnClickGet() {
  const GodPacketData* m = PacketModel();
  const GodPacketRow* row = m ? m->GetPacketRow(select_index_) : nullptr;
  if (!row) return;
  // Copied for the confirmation, which may be answered after the selection has moved; the request
  // then still names the pack that was clicked.
  const int index = row->index;
  if (row->ConsumeYb <= 0) {
    GodPacketCtrl::SendRewardReq(index);
    return;
  }
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(Language::Instance ? Language::Instance->FormatAt({"GodPacket", "consumeDesc"}, row->ConsumeYb) : "");
  alert_->SetOkString("确定");
  // Set on every click because the alert is reused, and it would otherwise claim the pack of an
  // earlier click.
  alert_->SetOkFunc([index] { GodPacketCtrl::SendRewardReq(index); });
  if (!alert_->IsOpen()) alert_->Open();
  else alert_->Flush(0, "all", ViewValue());
}

void GodPacketView::ReleaseCallBack() {
  packet_list_.reset();
  award_list_.reset();
  if (alert_) alert_->DeleteMe();
  alert_.reset();
  progress_.reset();
  level_num_.reset();
  model_.reset();
  // With the old index kept, SelectPacket would return early after a reopening and leave the new
  // level number and award list unfilled.
  select_index_ = 0;
}
