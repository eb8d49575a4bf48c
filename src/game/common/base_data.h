#pragma once
// A small base for a feature model whose red-dot count is 0 while the feature's window may not
// be shown.
#include <string>

class BaseData {
 public:
  explicit BaseData(std::string view_name = "") : view_name_(std::move(view_name)) {}
  virtual ~BaseData() = default;

  // The count for the red dot `remind_name`: 0 while CanShowUi refuses the model's window,
  // else GetRemindNum; a model without a window name is never held at 0. This is what the model
  // registers with RemindManager.
  int HandleGetRemindNum(const std::string& remind_name);
  // The model's own count; the base has none.
  virtual int GetRemindNum(const std::string& /*remind_name*/) { return 0; }
  const std::string& view_name() const { return view_name_; }

 private:
  std::string view_name_;
};
