#pragma once
// FiestaData: what the festival draw pages share beyond the page store. For now the slot flag
// that the server sends for a slot already drawn on a wheel; the value is ours until the server
// fixes it.
class FiestaData {
 public:
  enum Flag : int {
    AlreadyDraw = 2,
  };
};
