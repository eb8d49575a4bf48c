#pragma once
// MarbleFestivalPage: the festival page of the marble board. The board itself is the operation
// activities' page (OperationPage), built from an operation page config row rather than from
// the festival page's four arguments and without a widget list of the host window; this page
// makes that row from the festival arguments, builds the board into its root once it builds,
// keeps the window's widget list itself, and passes the board its record, the 1 s tick, the won
// slot and the awards.
//
// The kinds table gets the page from the file that builds the board:
//   kinds.Fill(CommonTabType::Marble, {.make_page = &MarbleFestivalPage<TheBoard>::Make});
// where the board class takes (view name, tab index, const MarblePageRow&) and offers
// AddTo (Node*), SetData (const FestivalPageRecord&), Update (), PlayTurnTable (int) and
// OpenTrunTableView (const KindValuePtr&).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/common_new_activity_data.h"

// The operation page config row of a board shown in a festival host view: its layout (the
// host view's layout row of the tab), the operation page kind of the marble board, the festival
// page type, the tab's stored config, and no gift index or display variant.
struct MarblePageRow {
  std::string ui_cfg;
  int ui_cfg_id = 0;
  int viewID = 0;
  int actType = 0;
  FestivalConfigPtr act_cfg;
  int spActType = 0;
  int showType = 0;
};

// The operation activities' page kind of the marble board.
inline constexpr int kMarblePageKind = 51;

// The row of the board at tab `tab` of a host view.
inline MarblePageRow MakeMarblePageRow(std::string_view view_name, int tab, const std::vector<FestivalLayoutRow>& rows) {
  MarblePageRow row;
  for (const FestivalLayoutRow& r : rows) {
    bool mine = false;
    for (int t : r.tabs) mine = mine || t == tab;
    if (!mine) continue;
    row.ui_cfg = r.name;
    row.ui_cfg_id = r.index;
    break;
  }
  row.viewID = kMarblePageKind;
  row.actType = CommonNewActivityData::CommonTabType::Marble;
  if (const CommonNewActivityData* store = CommonNewActivityData::Instance)
    if (const CommonNewActivityData::Entry* e = store->GetEntry(view_name, row.actType)) row.act_cfg = e->sever_config;
  return row;
}

template <class OperationPage>
class MarbleFestivalPage : public CommonActivityRender {
 public:
  // The board builds its own layout: the base parses none.
  MarbleFestivalPage(std::string_view view_name, int page_type, int tab, const std::vector<FestivalLayoutRow>& rows)
      : CommonActivityRender(view_name, page_type, tab, {}), row_(MakeMarblePageRow(view_name, tab, rows)) {}
  ~MarbleFestivalPage() override { DeleteMe(); }

  static std::unique_ptr<CommonActivityRender> Make(std::string_view view_name, int page_type, int tab,
                                                    const std::vector<FestivalLayoutRow>& rows) {
    return std::make_unique<MarbleFestivalPage>(view_name, page_type, tab, rows);
  }

  const MarblePageRow& GetRow() const { return row_; }
  OperationPage* GetBoard() const { return board_.get(); }
  // The window's widgets the board would write into, kept here for it.
  const XuiNodeList* GetParentNodeTree() const { return node_parent_list; }

  void Update() override {
    if (board_) board_->Update();
  }
  void PlayTurnTable(int nIndex) override {
    if (board_) board_->PlayTurnTable(nIndex);
  }
  void OpenTrunTableView(const KindValuePtr& awards) override {
    if (board_) board_->OpenTrunTableView(awards);
  }

 protected:
  void InitView() override {
    board_ = std::make_unique<OperationPage>(GetName(), GetToggleIndex(), row_);
    if (Node* root = GetView()) board_->AddTo(root);
  }
  void OnFlush() override {
    if (board_) board_->SetData(GetData());
  }
  void ReleaseCallBack() override { board_.reset(); }

 private:
  MarblePageRow row_;
  std::unique_ptr<OperationPage> board_;
};
