#pragma once
// What the NPC recycle and exchange panels have in common, whichever feature's data they show
// (the war spirit's life stones, the ghost equipment's beast souls): the green link that opens
// the exchange panel, the bag subscription a recycle panel holds from its first load to its
// release, the two-column grids built from a row layout of the panel's layout record, and the
// parts of an exchange row (the award cell that names what it shows once drawn, the purchases
// left with the buy button).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class Label;

namespace NpcPanelParts {

inline constexpr int kListZ = 10;
inline constexpr int kColumns = 2;

// The link `NpcDialog.Exchange` in green on `link_at`, opening the window `view_name`.
void AddExchangeLink(Node* link_at, float font_size, std::string view_name);

// A two-column grid over the placeholder `list_ph` on `page`, its renders built from the row
// layout `item_ph` of record `record` of the layout table `table`. Null (one error line naming
// `who`) when the layout lacks the placeholder or the page.
std::unique_ptr<GridScroll> CreateGrid(const XuiPhList& ph, Node* page, const char* table, int record, const char* list_ph,
                                       const char* item_ph, ListView::RenderFactory factory, const char* who);

// The item's name in its config's colour with the shop's outline; empty for an item without a
// config.
void WriteItemName(Label* name, int item_id);

// A limited row's purchases left: `LeftFashionCount1` (sold out, the button disabled) or
// `LeftFashionCount2` (the button enabled) of FeiShengInfo; an unlimited row (nothing) has an
// empty line and an enabled button.
void DrawLeft(Label* left_text, Node* buy, std::optional<int> left);

}  // namespace NpcPanelParts

// What an exchange row's cell shows of an award entry.
struct NpcAwardItem {
  int id = 0;
  int64_t count = 0;
  int bind = 0;
};

// The row's award cell: it tells its row once it has drawn, so the row names what it shows.
class NpcAwardCell : public BaseCell {
 public:
  explicit NpcAwardCell(std::function<void()> after_draw) : after_draw_(std::move(after_draw)) {}
  // Shows the first entry of an award list; an empty list empties the cell.
  template <class List>
  void ShowFirst(const List& list) {
    if (list.empty()) {
      ClearData();
      return;
    }
    const auto& a = list.front();
    SetData(NpcAwardItem{a.id, a.count, static_cast<int>(a.bind.value_or(0))});
  }

 protected:
  void CreateSelectEffect() override {}
  void FlushCallBack() override {
    if (after_draw_) after_draw_();
  }

 private:
  std::function<void()> after_draw_;
};

// A panel's bag subscription: Start subscribes once (a second call keeps the first), Stop and
// the destructor undo it.
class NpcBagWatch {
 public:
  using Fn = std::function<void(int change_type, std::optional<int> item_id)>;
  NpcBagWatch() = default;
  NpcBagWatch(const NpcBagWatch&) = delete;
  NpcBagWatch& operator=(const NpcBagWatch&) = delete;
  ~NpcBagWatch() { Stop(); }
  void Start(Fn fn);
  void Stop();
  bool IsWatching() const { return listener_ != nullptr; }

 private:
  std::shared_ptr<ItemData::ChangeFn> listener_;
  ItemData* owner_ = nullptr;
};
