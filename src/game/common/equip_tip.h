#pragma once
// The item tip's numbers that every feature shares: where a tip was opened from (what it offers
// depends on it) and the actions of its buttons.
struct EquipTip {
  enum : int {
    // A tip that only shows the item (no buttons of a place).
    FROM_NORMAL = 0,
    FROM_BAG = 1,
    FROM_BAG_ON_BAG_STORAGE = 2,
    FROM_STORAGE_ON_BAG_STORAGE = 3,
    // The chat's item pickers: the tip puts the item into the chat input.
    FROM_CHAT_BAG = 4,
    // The workshop's screens: a decompose candidate (put in) and a selected record (take out),
    // the stone and soul panels, the set-stone panel and the wash-change panel.
    FROM_DECOMPOSE_PUTIN = 5,
    FROM_DECOMPOSE_PUSH = 6,
    FROME_BAG_STONE = 7,
    FROME_EQUIP_STONE = 8,
    FROME_BAG_SOUL = 9,
    FROME_EQUIP_SOUL = 10,
    FROME_BAG_SET_STONE = 11,
    FROME_EQUIP_SET_STONE = 12,
    FROM_WASH_CHANGE_PUTIN = 13,
    FROM_WASH_CHANGE_WEAR_OFF = 14,
    // The guild depot tab: a bag item beside the depot (put in) and a depot item (take out).
    FROM_BAG_ON_GUILD_STORAGE = 15,
    FROM_STORAGE_ON_GUILD_STORAGE = 16,
    // The trade window's bag grid: the tip puts the item into the trade.
    FROM_EXCHANGE_BAG = 17,
    // The auction house's own-listings tab: a bag item to list or an own listing to withdraw
    // (the tip's parameter {item_id, num, operType, series}); the tip's button opens the listing
    // dialog, which closes with the tip.
    FROM_AUCTION_COMPANY = 18,
    // The refinement window's worn-piece and material slots: the tip only shows the item.
    FROM_STRENGTH = 40,
    // The awakening tab's two worn-piece cells (the tip's parameter {index = 1 or 2} tells them
    // apart) and a worn-piece cell that set no origin of its own.
    FROM_JUEXINF = 41,
    FROM_BAG_EQUIP = 42,
    // A piece the role wears, shown for browsing (the hallow window's bamboo hat).
    FROME_BROWSE_ROLE = 43,
    // The flying-sword suit's slots: a worn piece.
    FROM_DEFENDSWORD = 44,
    // The mount window's ride-equipment cells: a worn ride piece.
    FROM_MOUNTS_VIEW = 45,
    // The war-spirit tab's life-stone cells: a worn life stone.
    FROM_WarriorSpirit = 46,
    // The mount window's strengthen tab: the selected slot's worn ride piece.
    FROM_MOUNTS_VIEW_QH = 47,
    // The companion window's joint-skill slots: a worn seal piece (the tip's parameter carries
    // {fromIndex = position + 1, role_attr}).
    FROM_SI_SHENG = 48,
    // The lookup window's cells: another player's piece, only looked at (the tip's parameter
    // carries {equipList = that player's pieces by slot or position}).
    FROM_OTHER_ROLE = 49,
    // The treasure hunt's warehouse cells: an item waiting in the draw warehouse (its tip takes
    // it out into the bag, by its series).
    FROM_XUNBAO_BAG = 50,
    // The military window's advance and amplify cells: a worn military piece (the tip's
    // parameter carries {index = the military slot, 1..10}).
    FROM_MILITARY_SWORD = 51,
    // The rune hunt's warehouse cells: an item waiting in the rune warehouse (its tip takes it
    // out into the bag, by its series).
    FROM_RUNE_XUNBAO_BAG = 52,
    // The heaven-treasure storage's cells: a drawn item waiting in the activity storage (its tip
    // takes the storage's heaven items out into the bag).
    FROM_WHOLE_XUNBAO_BAG = 53,
    // The four symbols window's slots: a worn four-symbols piece.
    FROM_FOURINAGES = 320,
    // The golden body window's slots: a worn golden-body piece (the tip's parameter carries
    // {fromIndex = the cell's position, role_attr}).
    FROM_GOLDEN_BODY = 321,
    // The golden body window's bag grid: a bag piece to wear in the golden body (the same
    // parameter form).
    FROM_GOLDEN_BODY_EQUIP = 322,
    // The military window's command-token cells: an active token, looked at (its item).
    FROM_JUN_LING = 390,
    // The official post window's seal slots: a worn seal.
    FROM_GUANYIN = 450,
    // The collection window's dragon-soul cells: an active soul.
    FROM_GRAGON_SOUL = 451,
    // The collection window's identify-treasure positions: a raised position.
    FROM_IDENTIFY_TREASURE = 452,
    // A card of the boss card manual: the tip offers putting it on its slot.
    FROM_BOSS_ILLUSTRATED = 453,
    // The element avatar's equipment tab: a bag piece to wear (its tip wears it in the slot its
    // kind gives) and a worn piece (its tip takes it off); the tip's parameter carries
    // {fromIndex = the cell's index, role_attr}.
    FROM_EQUIP_HUA_SHEN = 522,
    FROM_EQUIP_HUA_SHEN_XX = 523,
    // The older consignment form: a bag item of the sell tab (its tip puts it into the sell
    // panel) and a market listing (its tip's purchase asks nothing: the form has no server side).
    FROM_CONSIGN_ON_SELL = 524,
    FROM_CONSIGN_ON_BUY = 525,
    // The myth window's season equipment positions: a worn season item, looked at (wearing and
    // taking off go through the official-post equipment).
    FROM_MYTH = 454,
  };
};

// The actions of the item tip's buttons.
struct EquipTipHandle {
  enum : int { HANDLE_USE = 1 };
};
