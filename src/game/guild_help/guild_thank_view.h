#pragma once
// GuildThankView: the thanks after a help (no view name; the controller makes it on first need):
// side by side the role and the other side, each with a portrait, the name and a cell of the
// guild contribution with its count. OK closes it and acknowledges the thanks.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseCell;
class RoleHeadCell;

class GuildThankView : public XuiBaseView {
 public:
  static constexpr int kRow = 3;
  struct Record {
    std::string name;  // player text
    int64_t count = 0;
  };

  GuildThankView();
  ~GuildThankView() override;

  void SetData(std::vector<Record> records);
  const std::vector<Record>& GetData() const { return records_; }
  void OnClickOk();
  RoleHeadCell* GetHead(size_t i) const { return i < heads_.size() ? heads_[i].get() : nullptr; }
  BaseCell* GetCell(size_t i) const { return i < cells_.size() ? cells_[i].get() : nullptr; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();

  std::vector<Record> records_;
  std::array<std::unique_ptr<RoleHeadCell>, 2> heads_;
  std::array<std::unique_ptr<BaseCell>, 2> cells_;
};
