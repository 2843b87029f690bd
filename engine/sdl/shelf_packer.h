#pragma once

#include <optional>
#include <vector>

namespace engine::sdl {

// A place on an atlas page, in pixels from its top left corner.
struct PagePlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PagePlace&) const = default;
};

// Places rectangles on a page in shelves: rows of one height class, filled from the left,
// opened one under the other. A freed place is taken again by a rectangle that fits in it; a
// shelf left empty joins the empty shelves next to it and is cut again to the height the next
// rectangle needs, and empty shelves at the bottom give their rows back. Height classes step by
// a quarter to a third, so a rectangle wastes at most a quarter of its shelf's height.
class ShelfPacker {
 public:
  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // Where a width × height rectangle goes; none when the page has no room for it.
  std::optional<PagePlace> Place(int width, int height);
  // Gives a place from Place back.
  void Free(const PagePlace& place);
  bool Empty() const { return shelves_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The shelf height a rectangle of this height takes: 8, 10, 12, 16, 20, 24, 32, …
  static int HeightClass(int height);

 private:
  struct Span {
    int x;
    int width;
  };
  struct Shelf {
    int y;
    int height;
    std::vector<Span> free;  // by x, never touching each other
    int placed = 0;
  };
  static bool Room(const Shelf& shelf, int width);
  std::optional<PagePlace> TakeFrom(Shelf& shelf, int width, int height);
  Shelf* LowestShelfThatTakes(int width, int height, int wanted);
  Shelf* EmptyShelfCutTo(int wanted, int height);
  Shelf* ShelfAt(int y);
  void JoinEmptyShelves();

  int width_;
  int height_;
  std::vector<Shelf> shelves_;  // top to bottom
};

}  // namespace engine::sdl
