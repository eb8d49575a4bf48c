#pragma once
// GmView: the game master's panel: one-click GM commands, an item maker and a line of server
// facts. GM commands are chat lines that start with "@", sent on the near channel. The chat
// controller creates the panel under its view name; it opens only with the development setting
// on. Its frame comes from "GmView_ui_cfg" record 1; the button grid is made on the first load.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"

enum class GmBtnAction { Send, BySex, Level, Date, FpsSwitch, GuideSwitch };

struct GmBtnRow {
  const char* label;
  const char* command;
  const char* command2;  // the second sex's command (BySex rows)
  GmBtnAction action;
};

namespace GmConfig {
inline constexpr const char* GmSceneId = "Scene:{wordcolor;1cf21c;%d} FB:{wordcolor;1cf21c;%d}";
inline constexpr const char* GmSeverOpenDay = "开服天数：{wordcolor;1cf21c;%s}天";
inline constexpr const char* GmSeverCloseDay = "合服天数：{wordcolor;1cf21c;%s}天";
inline constexpr const char* GmSeverTime = "服务器时间：{wordcolor;1cf21c;%d年%d月%d日}";
extern const std::vector<GmBtnRow> GmBtnName;
extern const std::vector<std::string> GmBtnNameTwo;
}  // namespace GmConfig

class ChineseBar;
class DropDownList;
struct ItemConfigRecord;

class GmView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "GmView_ui_cfg";
  static constexpr const char* kAtlas = "res/xui/txt_test_font.png";
  // The share-value key of the guide switch under the account's platform name.
  static constexpr const char* kCloseGuideKey = "save_close_guide";

  explicit GmView(std::string view_name);
  ~GmView() override;

  // Opens only with the development setting on.
  void Open(std::optional<int> index = std::nullopt) override;

  // The command line a row's click sends now (nothing for the two switches).
  static std::optional<std::string> CommandOf(size_t row_index);
  // Year, month and day of the server date.
  static void ServerDate(int& year, int& month, int& day);

  void OnClickBtn(size_t row_index);
  void OnClickBtnTwo(int count);
  void OnClickSendChat();
  // The item picker: the type list (the groups of the item table, in group order) and the item
  // list. Choosing a type (from 1) fills the item list with that group's items; choosing an
  // item makes it the maker's item.
  void OnSelectDownBoxList(int index);
  void OnSelectDownBoxList2(int index);
  DropDownList* GetTypeBox() const { return EquipDownBox1.get(); }
  DropDownList* GetItemBox() const { return EquipDownBox2.get(); }
  const std::vector<int>& GetTypeGroups() const { return type_groups_; }
  std::optional<int> GetSelectedItem() const { return selcet_id; }
  int GetSelectedType() const { return selcet_type; }

  // The items of one group: ids, configs and display names, in table order.
  struct ItemGroup {
    std::vector<int> ids;
    std::vector<const ItemConfigRecord*> cfgs;
    std::vector<std::string> names;
  };
  // Group of an item type: its type, but a type above 100 without a name in EquipTypeName and
  // other than 128 goes to 106.
  static int GroupOf(int type);
  // The name followed by the job and the grade its use conditions give.
  static std::string DisplayName(const ItemConfigRecord& cfg);
  const std::map<int, ItemGroup>& GetItemList() const { return Item_list; }

  bool GetFpsState() const { return fps_state; }
  // A widget of the panel by name, while loaded.
  ChineseBar* GetTestBar() const { return need_consume_num.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void DrawSceneLine(int fb_id);
  void SetRich(const std::string& name, const std::string& markup);

  void BuildItemList();
  void BuildTypeGroups();
  // The groups the type list offers, in group order.
  std::vector<int> type_groups_;

  bool fps_state = false;
  int selcet_type = -1;
  std::optional<int> selcet_id;
  std::map<int, ItemGroup> Item_list;
  bool item_list_built_ = false;
  std::unique_ptr<ChineseBar> need_consume_num;
  std::unique_ptr<DropDownList> EquipDownBox1;
  std::unique_ptr<DropDownList> EquipDownBox2;
};
