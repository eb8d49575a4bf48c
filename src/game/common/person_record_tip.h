#pragma once
// PersonRecordTip: the record window of the draw pages (one instance, no view name): a title
// and a list of the player's or the server's draws.
//
// SetContent (title, list, line format[, mode]) fills it and opens it; SetDataContent gives an
// open window a new list, keeping its title (a page redraws it when a new record arrives).
// - Without a mode, each entry is a slot entry or reward ({type, id, count}): a row of an item
//   cell and the line label (the client's text, e.g. "获得了") with the item's name.
// - Mode 3: each entry is a list of display texts, filled into the line format in order. Every
//   text is escaped before it goes into the markup (FestivalRichLine), so a player's name shows
//   as it is; a page hands in display texts (a quality already turned into its colour text).
// - Mode 4, the goods preview: each entry is an item record a cell draws (an award record as an
//   object or a table); its row is the item cell and the item's name with the count (the line
//   format is not used). A shop row (a table with `price`, `oldPrice` and its `item` record)
//   shows its item so, followed by its old price ("not sold" for -1) and its new price.
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/xui_base_view.h"
#include "runtime/view/view_value.h"

class ListView;

class PersonRecordTip : public XuiBaseView, public Singleton<PersonRecordTip> {
 public:
  static constexpr int kModeFields = 3;
  static constexpr int kModeGoods = 4;
  static constexpr float kRowHeight = 90, kFieldRowHeight = 34, kFontSize = 18;

  PersonRecordTip();
  ~PersonRecordTip() override;

  void SetContent(std::string title, std::vector<ViewValue> list, std::string line_format,
                  std::optional<int> mode = std::nullopt);
  // Nothing while the window is closed.
  void SetDataContent(std::vector<ViewValue> list, std::string line_format, std::optional<int> mode = std::nullopt);
  // The same with the caller's title, which an open window keeps.
  void SetDataContent(const std::string& /*title*/, std::vector<ViewValue> list, std::string line_format,
                      std::optional<int> mode = std::nullopt) {
    SetDataContent(std::move(list), std::move(line_format), mode);
  }

  const std::string& GetTitle() const { return title_; }
  const std::vector<ViewValue>& GetList() const { return list_; }
  std::optional<int> GetMode() const { return mode_; }
  ListView* GetRecordList() const { return records_.get(); }
  // The markup of one entry as its row shows it.
  std::string LineOf(const ViewValue& entry) const;

 protected:
  void LoadCallBack(int index, int times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildList();
  void Redraw();

  std::string title_, line_format_;
  std::vector<ViewValue> list_;
  std::optional<int> mode_;
  std::optional<int> built_mode_;
  std::unique_ptr<ListView> records_;
};
