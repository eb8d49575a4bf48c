#pragma once
// What the full-package reward needs of the full package's download manager: whether the
// package is downloaded and the pause flag. The download itself lives elsewhere; until it is
// built this holds the two flags, and the manager fires OtherEventType.COMP_PACK_DOWN_PROG as it
// advances.
class CompPackmanager {
 public:
  static CompPackmanager* Instance() {
    static CompPackmanager m;
    return &m;
  }
  bool IsDownCompPack() const { return down_; }
  bool GetIsNeedPauseDown() const { return paused_; }
  void SetIsNeedPauseDown(bool paused) { paused_ = paused; }
  void SetDownCompPack(bool down) { down_ = down; }

 private:
  bool down_ = false;
  bool paused_ = false;
};

// The client runs from a base package (the rest of the resources come as the full package).
inline bool IS_USER_BASE_PACK = false;
inline bool IS_ANDROID = false;
