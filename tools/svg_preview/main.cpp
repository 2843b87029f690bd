// svg_preview — look at sprite art the way the game rasterises it.
//
//   svg_preview render <in.svg> <out.png> [height]
//       Rasterises one SVG at the given pixel height (default: its own size).
//   svg_preview sheet <out.png> [--bg RRGGBB] [--cell N] [--cols N] <svg or folder>...
//       Lays out many SVGs on a grid, each fitted into an N×N cell with its file name below.
//   svg_preview check <svg or folder>...
//       Lists the elements and attributes the rasteriser would silently ignore; exits 1 if any.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kLabelHeight = 22;
constexpr int kCellPadding = 12;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

int Fail(const std::string& message) {
  std::fprintf(stderr, "svg_preview: %s\n", message.c_str());
  return 1;
}

// Every SVG named directly, and every SVG found under each named folder, in name order.
std::vector<fs::path> CollectSvgs(const std::vector<std::string>& inputs) {
  std::vector<fs::path> files;
  for (const auto& input : inputs) {
    if (!fs::is_directory(input)) {
      files.emplace_back(input);
      continue;
    }
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(input)) {
      if (entry.is_regular_file() && entry.path().extension() == ".svg") {
        found.push_back(entry.path());
      }
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

// Rasterises at the given height; width follows the SVG's aspect ratio. height 0 = own size.
Surface LoadSvg(const fs::path& file, int height) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  Surface surface(IMG_LoadSizedSVG_RW(rw, 0, height));
  SDL_RWclose(rw);
  if (!surface) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

int Render(int argc, char** argv) {
  if (argc < 4) return Fail("usage: render <in.svg> <out.png> [height]");
  const int height = argc > 4 ? std::atoi(argv[4]) : 0;
  Surface image = LoadSvg(argv[2], height);
  if (!image) return Fail(std::string("cannot rasterise ") + argv[2] + ": " + IMG_GetError());
  if (IMG_SavePNG(image.get(), argv[3]) != 0) return Fail(IMG_GetError());
  std::printf("%s: %dx%d\n", argv[3], image->w, image->h);
  return 0;
}

bool ParseColour(const std::string& hex, SDL_Color& colour) {
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    return false;
  }
  const unsigned long value = std::stoul(hex, nullptr, 16);
  colour = {Uint8(value >> 16), Uint8(value >> 8), Uint8(value), 255};
  return true;
}

// A light label on dark backgrounds and a dark one on light backgrounds.
SDL_Color LabelColourFor(SDL_Color background) {
  const int luma = (299 * background.r + 587 * background.g + 114 * background.b) / 1000;
  return luma < 128 ? SDL_Color{235, 235, 235, 255} : SDL_Color{20, 20, 28, 255};
}

void BlitCentred(SDL_Surface* source, SDL_Surface* target, int centreX, int top) {
  SDL_Rect place{centreX - source->w / 2, top, source->w, source->h};
  SDL_BlitSurface(source, nullptr, target, &place);
}

// Fits the sprite inside a cell: tall sprites take the cell height, wide ones are scaled down.
Surface LoadFitted(const fs::path& file, int cell) {
  Surface probe = LoadSvg(file, 0);
  if (!probe || probe->w == 0 || probe->h == 0) return nullptr;
  const double aspect = double(probe->w) / probe->h;
  const int height = aspect > 1.0 ? std::max(1, int(cell / aspect)) : cell;
  return LoadSvg(file, height);
}

struct SheetOptions {
  SDL_Color background{64, 64, 72, 255};
  int cell = 160;
  int columns = 0;
  std::string output;
  std::vector<std::string> inputs;
};

bool ParseSheetOptions(int argc, char** argv, SheetOptions& options) {
  if (argc < 3) return false;
  options.output = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--bg" && hasValue) {
      if (!ParseColour(argv[++i], options.background)) return false;
    } else if (arg == "--cell" && hasValue) {
      options.cell = std::max(16, std::atoi(argv[++i]));
    } else if (arg == "--cols" && hasValue) {
      options.columns = std::max(1, std::atoi(argv[++i]));
    } else {
      options.inputs.push_back(arg);
    }
  }
  return !options.inputs.empty();
}

int Sheet(int argc, char** argv) {
  SheetOptions options;
  if (!ParseSheetOptions(argc, argv, options)) {
    return Fail("usage: sheet <out.png> [--bg RRGGBB] [--cell N] [--cols N] <svg or folder>...");
  }
  const std::vector<fs::path> files = CollectSvgs(options.inputs);
  if (files.empty()) return Fail("no SVG files found");
  if (TTF_Init() != 0) return Fail(TTF_GetError());
  TTF_Font* font = TTF_OpenFont(kLabelFont, 13);
  if (!font) return Fail(TTF_GetError());

  const int count = int(files.size());
  const int columns = options.columns ? options.columns : std::min(count, 8);
  const int rows = (count + columns - 1) / columns;
  const int cellW = options.cell + 2 * kCellPadding;
  const int cellH = options.cell + 2 * kCellPadding + kLabelHeight;
  Surface sheet(
      SDL_CreateRGBSurfaceWithFormat(0, columns * cellW, rows * cellH, 32, SDL_PIXELFORMAT_RGBA32));
  const SDL_Color bg = options.background;
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, bg.r, bg.g, bg.b, 255));
  const SDL_Color labelColour = LabelColourFor(bg);

  int failures = 0;
  for (int i = 0; i < count; ++i) {
    const int left = (i % columns) * cellW;
    const int top = (i / columns) * cellH;
    Surface sprite = LoadFitted(files[i], options.cell);
    if (sprite) {
      const int spriteTop = top + kCellPadding + (options.cell - sprite->h) / 2;
      BlitCentred(sprite.get(), sheet.get(), left + cellW / 2, spriteTop);
    } else {
      std::fprintf(stderr, "svg_preview: cannot rasterise %s\n", files[i].c_str());
      ++failures;
    }
    Surface label(TTF_RenderUTF8_Blended_Wrapped(font, files[i].stem().c_str(), labelColour,
                                                 Uint32(cellW - 4)));
    if (label)
      BlitCentred(label.get(), sheet.get(), left + cellW / 2, top + cellH - kLabelHeight - 4);
  }
  TTF_CloseFont(font);
  TTF_Quit();
  if (IMG_SavePNG(sheet.get(), options.output.c_str()) != 0) return Fail(IMG_GetError());
  std::printf("%s: %d sprites, %dx%d\n", options.output.c_str(), count, sheet->w, sheet->h);
  return failures ? 1 : 0;
}

// Features the built-in rasteriser skips without a word; art that uses them looks wrong in game.
constexpr const char* kUnsupported[] = {"<text",  "<use",       "<filter", "<clipPath", "<mask",
                                        "<style", "class=",     "<image",  "<pattern",  "<symbol",
                                        "<tspan", "clip-path=", "filter=", "mask="};

// In bounding-box gradients the rasteriser reads a bare "1" as one user unit, not the full box,
// so such a gradient collapses to its last colour; percentages work.
bool HasBoundingBoxFractions(const std::string& svg) {
  static const std::regex gradientTag("<(linear|radial)Gradient[^>]*>");
  static const std::regex bareCoordinate("\\s(x1|y1|x2|y2|cx|cy|r|fx|fy)=\"[0-9.]*[1-9][0-9.]*\"");
  for (std::sregex_iterator it(svg.begin(), svg.end(), gradientTag), end; it != end; ++it) {
    const std::string tag = it->str();
    if (tag.find("userSpaceOnUse") != std::string::npos) continue;
    if (std::regex_search(tag, bareCoordinate)) return true;
  }
  return false;
}

std::vector<std::string> UnsupportedFeatures(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  std::vector<std::string> found;
  for (const char* feature : kUnsupported) {
    if (svg.find(feature) != std::string::npos) found.emplace_back(feature);
  }
  if (svg.find("viewBox") == std::string::npos) found.emplace_back("missing viewBox");
  if (HasBoundingBoxFractions(svg)) found.emplace_back("gradient fractions without %");
  return found;
}

int Check(int argc, char** argv) {
  if (argc < 3) return Fail("usage: check <svg or folder>...");
  const std::vector<fs::path> files = CollectSvgs(std::vector<std::string>(argv + 2, argv + argc));
  int faulty = 0;
  for (const auto& file : files) {
    const std::vector<std::string> features = UnsupportedFeatures(file);
    const bool draws = LoadSvg(file, 0) != nullptr;
    if (features.empty() && draws) continue;
    ++faulty;
    std::printf("%s:", file.c_str());
    for (const auto& feature : features)
      std::printf(" %s", feature.c_str());
    if (!draws) std::printf(" (does not rasterise)");
    std::printf("\n");
  }
  std::printf("%zu files checked, %d with problems\n", files.size(), faulty);
  return faulty ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "render") return Render(argc, argv);
  if (mode == "sheet") return Sheet(argc, argv);
  if (mode == "check") return Check(argc, argv);
  return Fail("usage: svg_preview render|sheet|check ...");
}
