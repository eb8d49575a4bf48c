#pragma once
// GodShieldCtrl: the god-shield dungeons' entry. It owns the model (GodShieldData) and the entry
// window (GodShieldView, under ViewName::GodShield) and counts the red dot RemindName::GodShield:
// the dungeons whose ticket the bag holds. The feature has no messages of its own; the window
// enters a dungeon through FubenCtrl.
//
// The bag watch recounts (and redraws the open window) on a whole new bag list or a change of a
// ticket item; other items change nothing here.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/common/base_controller.h"
#include "runtime/models/callback_list.h"

class GodShieldData;
class GodShieldView;
class ItemData;

class GodShieldCtrl : public BaseController, public Singleton<GodShieldCtrl> {
 public:
  GodShieldCtrl();
  ~GodShieldCtrl() override;

  GodShieldData* GetData() const { return data_.get(); }
  GodShieldView* GetView() const { return view_.get(); }

  // The counting function of RemindName::GodShield; 0 for any other name.
  int GetRemindNum(const std::string& remind_name);
  // (change type, item id) of a bag change.
  void ItemChangeCallBack(int change_type, std::optional<int> item_id);
  // How many times the red dot was recounted (what a test reads).
  int GetRecountCount() const { return recounts_; }

 private:
  void Subscribe();

  std::unique_ptr<GodShieldData> data_;
  std::unique_ptr<GodShieldView> view_;
  ItemData* bag_owner_ = nullptr;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>)>> bag_fn_;
  CallbackHandle bag_handle_ = 0;
  int recounts_ = 0;
};
