// The atlas page's packer: places stay on the page and never overlap, freed places and emptied
// shelves are taken again, and a full page says so.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/sdl/shelf_packer.h"

namespace engine::sdl {
namespace {

// Places that merely touch do not overlap, because the comparisons are strict: one at x 0 with
// width 32 and one at x 32 may lie side by side.
bool Overlap(const PagePlace& a, const PagePlace& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Places every size, and checks each place against the page and the places before it.
std::vector<PagePlace> PlaceAll(ShelfPacker& packer,
                                const std::vector<std::pair<int, int>>& sizes) {
  std::vector<PagePlace> places;
  for (auto [width, height] : sizes) {
    auto place = packer.Place(width, height);
    if (!place) {
      ADD_FAILURE() << "no room for " << width << "x" << height;
      // A size that finds no room fails the test but adds no entry, so from there on the result no
      // longer lines up with the sizes. Callers that pick places by index rely on every size
      // having been placed.
      continue;
    }
    EXPECT_EQ(place->width, width);
    EXPECT_EQ(place->height, height);
    EXPECT_GE(place->x, 0);
    EXPECT_GE(place->y, 0);
    EXPECT_LE(place->x + width, packer.Width());
    EXPECT_LE(place->y + height, packer.Height());
    for (const PagePlace& earlier : places)
      EXPECT_FALSE(Overlap(*place, earlier)) << width << "x" << height << " lies on another";
    places.push_back(*place);
  }
  return places;
}

// A battle's small rasters at 720 lines, border included.
const std::vector<std::pair<int, int>> kBattleRasters = {
    {87, 27},   {77, 46},   {43, 84}, {52, 82},  {45, 69}, {51, 54},  {55, 46}, {82, 66},  {45, 45},
    {103, 103}, {103, 103}, {82, 82}, {87, 87},  {87, 87}, {82, 103}, {85, 17}, {80, 12},  {93, 48},
    {93, 48},   {93, 48},   {93, 48}, {107, 35}, {79, 41}, {79, 41},  {79, 41}, {110, 82}, {42, 22},
    {103, 82},  {103, 82},  {32, 32}, {98, 98},  {38, 38}, {44, 44},  {52, 52}, {95, 89},  {84, 86},
    {101, 60},  {91, 89},   {87, 87}, {34, 40},  {51, 11}, {49, 8},   {71, 34}, {101, 101}};

// The first packer only finds out which rasters fit, skipping those that are refused. The second
// takes just those through PlaceAll, which checks borders and overlaps and fails if one of them is
// now refused.
TEST(ShelfPacker, ABattlesRastersFillOverHalfAPageWithoutOverlapping) {
  ShelfPacker packer(512, 512);
  std::vector<std::pair<int, int>> fitting;
  for (auto [width, height] : kBattleRasters) {
    if (packer.Place(width, height)) fitting.push_back({width, height});
  }
  int area = 0;
  for (auto [width, height] : fitting)
    area += width * height;
  // Doubling the area avoids a division: at least 131072 of the page's 262144 pixels must be used.
  EXPECT_GE(area * 2, 512 * 512);
  ShelfPacker again(512, 512);
  PlaceAll(again, fitting);
}

// The renderer's page at 720 lines, twice as wide as high, takes all of them.
TEST(ShelfPacker, AWidePageTakesAllOfABattlesRasters) {
  ShelfPacker packer(1024, 512);
  PlaceAll(packer, kBattleRasters);
}

TEST(ShelfPacker, AFullPageHasNoRoomAndSaysSo) {
  ShelfPacker packer(64, 64);
  // Two halves of the page leave nothing over, so even a single pixel is refused. An empty size is
  // refused on a fresh page too.
  PlaceAll(packer, {{64, 32}, {64, 32}});
  EXPECT_FALSE(packer.Place(1, 1));
  EXPECT_FALSE(ShelfPacker(64, 64).Place(65, 10)) << "wider than the page";
  EXPECT_FALSE(ShelfPacker(64, 64).Place(0, 10));
}

TEST(ShelfPacker, AFreedPlaceIsTakenAgain) {
  ShelfPacker packer(64, 64);
  const std::vector<PagePlace> places = PlaceAll(packer, {{32, 32}, {32, 32}, {32, 32}, {32, 32}});
  ASSERT_FALSE(packer.Place(16, 16)) << "the page is full";
  packer.Free(places[1]);
  // The freed corner is used again, but the place carries the size asked for, 30 x 30, and not the
  // 32 x 32 that was freed.
  EXPECT_EQ(packer.Place(30, 30), (PagePlace{places[1].x, places[1].y, 30, 30}));
}

TEST(ShelfPacker, NeighboursFreedAlongAShelfMakeRoomForAWiderOne) {
  ShelfPacker packer(64, 64);
  const std::vector<PagePlace> places = PlaceAll(packer, {{16, 16}, {16, 16}, {16, 16}, {16, 16}});
  // Fills the 48 rows under the first shelf, so the wider place can only come from the two that
  // are freed, x 16 to 48.
  PlaceAll(packer, {{64, 48}});  // the rest of the page
  packer.Free(places[2]);
  packer.Free(places[1]);
  EXPECT_EQ(packer.Place(32, 16), (PagePlace{16, 0, 32, 16}));
}

TEST(ShelfPacker, EmptiedShelvesJoinForATallerOne) {
  ShelfPacker packer(64, 64);
  const std::vector<PagePlace> places = PlaceAll(packer, {{64, 16}, {64, 16}, {64, 16}, {64, 16}});
  packer.Free(places[1]);
  packer.Free(places[2]);
  // The freed shelves at y 16 and 32 are 16 high each. Only joined, from y 16 to 48, can they take
  // a height of 30.
  EXPECT_EQ(packer.Place(40, 30), (PagePlace{0, 16, 40, 30}));
}

TEST(ShelfPacker, AnEmptyPageIsEmptyAgainOnceAllIsFreed) {
  ShelfPacker packer(1024, 1024);
  const std::vector<PagePlace> places = PlaceAll(packer, kBattleRasters);
  EXPECT_FALSE(packer.Empty());
  for (const PagePlace& place : places)
    packer.Free(place);
  EXPECT_TRUE(packer.Empty());
  // The page must be usable and not just report itself empty: the whole list has to fit a second
  // time.
  PlaceAll(packer, kBattleRasters);
}

TEST(ShelfPacker, HeightClassesWasteAtMostAQuarter) {
  for (int height = 1; height <= 600; ++height) {
    const int heightClass = ShelfPacker::HeightClass(height);
    EXPECT_GE(heightClass, height);
    if (height > 8) {
      // This is heightClass <= height * 4 / 3 without rounding, so at most a quarter of the class
      // stays unused. Height 9 may get a class of 12 at the most; heights up to 8 are exempt.
      EXPECT_LE(heightClass * 3, height * 4) << height;
    }
  }
}

}  // namespace
}  // namespace engine::sdl
