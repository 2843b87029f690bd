#pragma once

// What every armory purchase does alike: the player's record, paying in gems (too few opens the
// message box with "no_gem" and pays nothing), the tutorial's gate, and a button's label.

#include <string>
#include <vector>

#include "core/the_player_data.h"
#include "engine/widgets.h"

namespace armory {

ThePlayerData& Player();
// Pays `price` gems and refreshes every gem counter; false, with the message box, when the
// player has fewer.
bool Pay(int price);
// Whether a gated tap may act.
bool Gated();
// A button's label: the text of its first child.
void SetLabel(engine::Button& button, const std::string& text);
// A button's own image.
engine::Image& ImageOf(engine::Button& button);
// White, or the grey of an action that does not apply now.
void SetLit(engine::Button& button, bool lit);
// The colour of a child image of a button ("Icon", "Close"), if it has one.
void SetChildColor(engine::Button& button, const char* child, engine::Color color);
// The entry on show is white, the others grey.
template <class Track>
void Highlight(const std::vector<Track*>& entries, const Track* shown) {
  for (Track* entry : entries)
    SetLit(*entry->buThis, entry == shown);
}
// The level after `level`.
TheEnumManager::ITEM_LEVEL NextLevel(TheEnumManager::ITEM_LEVEL level);

inline constexpr engine::Color kInvisible{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace armory
