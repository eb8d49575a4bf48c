#pragma once
// PerloadCtrl: the progress of what the client loads before the player sees the world. On this
// build the common resources come with the program, so what is counted is what the scene code
// loads for the first scene: the scene table, the map file and the images it asks the resource
// loader for. Each load is announced (AddLoad) and reported done (LoadDone); the percentage is
// the share of announced loads that are done, 0 until the first scene starts loading.
//
// The loading screen reads GetPercent when it opens and follows SetCallbackFunc as the count
// moves; GetIsLoading answers whether loads are still pending (the map owner holds the camera
// back until they are).
#include <functional>
#include <string>
#include <vector>

#include "game/common/base_controller.h"

class PerloadCtrl : public BaseController, public Singleton<PerloadCtrl> {
 public:
  using PercentFn = std::function<void(int percent)>;

  PerloadCtrl();

  // 0 to 100.
  int GetPercent() const;
  // Called with the new percentage each time a load completes. `owner` names who set it, so that
  // a window going away clears its own callback and never one set after it.
  void SetCallbackFunc(PercentFn fn, const void* owner = nullptr) {
    callback_ = std::move(fn);
    callback_owner_ = owner;
  }
  void ClearCallbackFunc(const void* owner) {
    if (callback_owner_ != owner) return;
    callback_ = nullptr;
    callback_owner_ = nullptr;
  }

  // A new scene starts loading: the count starts again from nothing (the callback hears 0).
  void BeginLoads();
  // Announces one load; returns its ticket for LoadDone.
  int AddLoad(std::string what);
  // The load of this ticket is done (a failed load counts as done: it is logged where it failed
  // and the player is not held on the loading screen for a missing image). A ticket reported
  // twice, or one of an earlier scene, changes nothing.
  void LoadDone(int ticket);
  bool GetIsLoading() const { return done_ < static_cast<int>(loads_.size()); }
  int GetLoadCount() const { return static_cast<int>(loads_.size()); }
  int GetDoneCount() const { return done_; }

 private:
  struct Load {
    std::string what;
    bool done = false;
  };
  std::vector<Load> loads_;
  int done_ = 0;
  int first_ticket_ = 1;  // tickets of earlier scenes are below it
  PercentFn callback_;
  const void* callback_owner_ = nullptr;
};
