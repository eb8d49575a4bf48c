/*
 * Fills a dialog with two lists, one per camp, whose rows are built in code and whose data come
 * from FubenData. Opening only sends a rank-list request; nothing waits for the answer, so
 * building the layout draws what the model already holds and an "all" flush draws it again. Both
 * paths end in FillLists, which skips a list that has not been built.
 */
#include "game/fuben/fuben_view/creator_menber_list_view.h"

#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "platform/scene/label.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kRowFont = 18;
constexpr int kListZ = 10;
constexpr const char* kLists[] = {"ph_menber_list_1", "ph_menber_list_2"};
}  // namespace

// ---- a member row ----

Node* MenberItemReander::GetWidget(const char* name) const {
  const std::string n(name);
  if (n == "lbl_user_name") return name_.get();
  if (n == "lbl_user_power") return power_.get();
  return nullptr;
}

// The anchors are the labels' centres, so each label covers one half of the row: at a row width of
// 400 the name is centred at 100 and the power at 300, each 200 wide.
void MenberItemReander::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = GetContentSize();
  auto name = XUI::CreateText(s.width / 4, s.height / 2, s.width / 2, s.height, TextHAlign::Center, "", kRowFont);
  name->setAnchorPoint({0.5f, 0.5f});
  name->setName("lbl_user_name");
  name_ = v->addChild(std::move(name), 1);
  auto power = XUI::CreateText(s.width * 3 / 4, s.height / 2, s.width / 2, s.height, TextHAlign::Center, "", kRowFont);
  power->setAnchorPoint({0.5f, 0.5f});
  power->setName("lbl_user_power");
  power_ = v->addChild(std::move(power), 1);
}

void MenberItemReander::OnFlush() {
  // A nil value leaves the labels as they are instead of clearing them.
  if (data_.IsNil()) return;
  if (auto* l = name_.as<Label>()) l->setString(data_["name"].AsString());
  if (auto* l = power_.as<Label>()) l->setString(std::to_string(data_["power"].AsInt()));
}

// ---- the dialog ----

CreatorMenberListView::CreatorMenberListView() : XuiBaseView(ViewName::CreatorMenberListView) {
  texture_path_list = {"res/xui/f_rankinglist.png", "res/xui/title.png"};
  config_tab = {{"fuben_world_boss_rank", 4, {0}}};
  def_index = 1;
  is_any_click_close = true;
}

CreatorMenberListView::~CreatorMenberListView() { DeleteMe(); }

// Camps count from 1 and the array from 0: camp 2 reads lists_[1], while 0 or 3 gives null instead
// of reading outside it.
ListView* CreatorMenberListView::GetList(int camp) const {
  return camp == 1 || camp == 2 ? lists_[camp - 1].get() : nullptr;
}

void CreatorMenberListView::OpenCallBack() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->CSAncientCreatorBattleReq(CREATOR_RRQ_TYPE::REQ_RANK_LIST, 0);
}

void CreatorMenberListView::LoadCallBack(int, int) {
  Node* area = GetWidget("layout_world_menber_list");
  auto row = ph_list.find("ph_menber_item");
  for (int k = 0; k < 2; ++k) {
    auto ph = ph_list.find(kLists[k]);
    // A list that exists already is left alone, so a repeated layout load does not build it twice;
    // a missing placeholder drops just that camp's list.
    if (!area || ph == ph_list.end() || lists_[k]) continue;
    const Rect at = ph->second;
    const Size row_size = row != ph_list.end() ? row->second.size : Size(at.size.width, 40);
    lists_[k] = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                 [row_size] {
                                   auto r = std::make_unique<MenberItemReander>();
                                   r->SetContentSize(row_size);
                                   return r;
                                 });
    if (ScrollView* view = lists_[k]->GetView()) view->setAnchorPoint({0, 0});
    lists_[k]->SetJumpDirection(ListView::Top);
    lists_[k]->AddTo(area, kListZ);
  }
  FillLists();
}

void CreatorMenberListView::OnFlush(const XuiFlushParam& param_t, int) {
  if (param_t.count("all")) FillLists();
}

// Emptying both slots also lets the next LoadCallBack build new lists, since it passes over filled
// ones.
void CreatorMenberListView::ReleaseCallBack() {
  for (auto& l : lists_) l.reset();
}

void CreatorMenberListView::FillLists() {
  const FubenData* model = FubenData::Instance;
  if (!model) return;
  // Index 0 here is camp 1 and feeds lists_[0], so this order must match kLists.
  const std::vector<CreatorParticipant> camps[2] = {model->GetCreatorMenberList1(), model->GetCreatorMenberList2()};
  for (int k = 0; k < 2; ++k) {
    ListView* list = lists_[k].get();
    if (!list) continue;
    std::vector<ViewValue> rows;
    for (const CreatorParticipant& p : camps[k])
      rows.push_back(ViewValue::Map({{"name", p.name}, {"power", p.power}}));
    list->SetDataList(std::move(rows));
  }
}
