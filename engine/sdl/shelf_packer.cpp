#include "engine/sdl/shelf_packer.h"

#include <algorithm>

namespace engine::sdl {

int ShelfPacker::HeightClass(int height) {
  for (int step = 8;; step *= 2) {
    for (int heightClass : {step, step * 5 / 4, step * 3 / 2})
      if (height <= heightClass) return heightClass;
  }
}

std::optional<PagePlace> ShelfPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  const int wanted = HeightClass(height);
  if (Shelf* shelf = LowestShelfThatTakes(width, height, wanted))
    return TakeFrom(*shelf, width, height);
  if (Shelf* shelf = EmptyShelfCutTo(std::min(wanted, height_), height))
    return TakeFrom(*shelf, width, height);
  const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  const int shelfHeight = std::min(wanted, height_ - top);
  if (shelfHeight < height) return std::nullopt;
  shelves_.push_back(Shelf{top, shelfHeight, {Span{0, width_}}});
  return TakeFrom(shelves_.back(), width, height);
}

// A shelf in use of the rectangle's class, or at most half again as high (so a few odd
// heights do not each open a shelf), with room along it.
ShelfPacker::Shelf* ShelfPacker::LowestShelfThatTakes(int width, int height, int wanted) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool takes =
        shelf.placed > 0 &&
        (shelf.height == wanted || (shelf.height >= height && 2 * shelf.height <= 3 * height));
    if (takes && Room(shelf, width) && (!best || shelf.height < best->height)) best = &shelf;
  }
  return best;
}

// The lowest empty shelf at least `wanted` high, cut to that height; the rest stays empty.
ShelfPacker::Shelf* ShelfPacker::EmptyShelfCutTo(int wanted, int height) {
  auto best = shelves_.end();
  for (auto it = shelves_.begin(); it != shelves_.end(); ++it) {
    if (it->placed == 0 && it->height >= height &&
        (best == shelves_.end() || it->height < best->height))
      best = it;
  }
  if (best == shelves_.end()) return nullptr;
  if (best->height > wanted) {
    const Shelf rest{best->y + wanted, best->height - wanted, {Span{0, width_}}};
    best->height = wanted;
    best = std::prev(shelves_.insert(std::next(best), rest));
  }
  return &*best;
}

bool ShelfPacker::Room(const Shelf& shelf, int width) {
  return std::any_of(shelf.free.begin(), shelf.free.end(),
                     [width](const Span& span) { return span.width >= width; });
}

std::optional<PagePlace> ShelfPacker::TakeFrom(Shelf& shelf, int width, int height) {
  for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
    if (span->width < width) continue;
    const PagePlace place{span->x, shelf.y, width, height};
    span->x += width;
    span->width -= width;
    if (span->width == 0) shelf.free.erase(span);
    ++shelf.placed;
    return place;
  }
  return std::nullopt;
}

void ShelfPacker::Free(const PagePlace& place) {
  Shelf* shelf = ShelfAt(place.y);
  if (!shelf) return;
  auto& free = shelf->free;
  auto next = std::find_if(free.begin(), free.end(), [&](const Span& s) { return s.x > place.x; });
  auto span = free.insert(next, Span{place.x, place.width});
  // Joined with the free neighbours on either side, so a wide rectangle fits again.
  if (auto after = std::next(span); after != free.end() && span->x + span->width == after->x) {
    span->width += after->width;
    free.erase(after);
  }
  if (span != free.begin()) {
    if (auto before = std::prev(span); before->x + before->width == span->x) {
      before->width += span->width;
      free.erase(span);
    }
  }
  if (--shelf->placed == 0) JoinEmptyShelves();
}

ShelfPacker::Shelf* ShelfPacker::ShelfAt(int y) {
  auto it =
      std::find_if(shelves_.begin(), shelves_.end(), [y](const Shelf& s) { return s.y == y; });
  return it == shelves_.end() ? nullptr : &*it;
}

// An emptied shelf joins the empty shelves above and below it, so a taller rectangle fits
// there later; empty shelves at the bottom give their rows back.
void ShelfPacker::JoinEmptyShelves() {
  for (std::size_t i = 0; i + 1 < shelves_.size();) {
    if (shelves_[i].placed == 0 && shelves_[i + 1].placed == 0) {
      shelves_[i].height += shelves_[i + 1].height;
      shelves_.erase(shelves_.begin() + long(i) + 1);
    } else {
      ++i;
    }
  }
  while (!shelves_.empty() && shelves_.back().placed == 0)
    shelves_.pop_back();
}

}  // namespace engine::sdl
