#pragma once
// ChangeProfressionView: the transfer window (ViewName::ChangeProfression). It shows the choice
// panel of change_prof_ui_cfg record 1 (the shared frame's panel and top bar stay hidden): the
// three profession pictures (professions 1, 2, 3) and under them the lines of attributes each
// adds (the list at place i shows profession 4 - i). A tap on a picture picks that profession
// (its mark shows, the choose button glows) and opens its preview; the choose button asks for
// confirmation of the pick and sends it. Closing releases the window at once, so every opening
// starts with no pick. The hidden transfer-progress panel follows the legend road's chapter 3.
#include <memory>

#include "game/common/xui_base_view.h"

class Alert;
class ProgressBar;

class ChangeProfressionView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "change_prof_ui_cfg";
  static constexpr int kLayoutIndex = 1;
  static constexpr int kAttrLineIndex = 4;
  static constexpr int kChooseEffect = 54;
  static constexpr int kAttrFontSize = 15;
  static constexpr float kAttrLineHeight = 30;
  static constexpr double kProgressTime = 1.5;
  static constexpr int kTransferChapter = 3;

  ChangeProfressionView();
  ~ChangeProfressionView() override;

  void Close() override;

  // Picks the profession (1 to 3) and opens its preview.
  void SelectProf(int profession);
  // The choose button: without a pick a floating hint, with one the confirmation.
  void OnClickChoose();
  int GetSelected() const { return selected_; }
  Alert* GetAlert() const { return alert_.get(); }
  // The attribute list at place 1 to 3.
  Node* GetAttrList(int place) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildAttrList(int place);
  void RefreshProgress();

  int selected_ = 0;
  std::unique_ptr<Alert> alert_;
  std::unique_ptr<ProgressBar> progress_;
  NodeRef attr_lists_[3];
};
