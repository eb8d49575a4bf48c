#pragma once
// The inline tokens of the text being typed in a chat box: the pickers put a display form into
// the box and remember the matching token here; before sending, the display forms still in the
// text become their tokens (ChatData::FormattingMsg).
//
//   kind      token                                         display form in the box
//   1 point   {point;<map name>;<x>;<y>;<scene id>}          <map name>(<x>,<y>)
//   2 item    {i;<colour>;<name>;<item id>:<16 numbers>}     [<name>]
//   3 face    {face;<two digits>}                           /<two digits>
#include <string>
#include <vector>

struct ChatTokenLists {
  static constexpr int kPoint = 1;
  static constexpr int kItem = 2;
  static constexpr int kFace = 3;

  std::vector<std::string> point_tab;
  std::vector<std::string> item_tab;
  std::vector<std::string> face_tab;

  // The list of kind 1, 2 or 3 (any other kind: the face list).
  std::vector<std::string>& ByKind(int kind) { return kind == kPoint ? point_tab : kind == kItem ? item_tab : face_tab; }
  const std::vector<std::string>& ByKind(int kind) const {
    return kind == kPoint ? point_tab : kind == kItem ? item_tab : face_tab;
  }
  void Clear() {
    point_tab.clear();
    item_tab.clear();
    face_tab.clear();
  }
};
