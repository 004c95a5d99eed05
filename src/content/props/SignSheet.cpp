#include "content/props/SignSheet.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "content/LaunchOptions.h"

namespace game {

namespace {

using engine::Color;

constexpr Color kBlue = Color::FromBytes(20, 70, 170), kFrame = Color::FromBytes(235, 235, 240);
constexpr Color kLit = Color::FromBytes(255, 210, 40), kDim = Color::FromBytes(40, 85, 150);

void Fill(engine::Texture& t, int x0, int y0, int x1, int y1, Color c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) t.SetPixel(x, y, c);
}

// A thick ">" whose tip is at (tipX, midY).
void Chevron(engine::Texture& t, int tipX, int midY, int half, Color c) {
  for (int dy = -half; dy <= half; ++dy) {
    const int x = tipX - (half - std::abs(dy));
    Fill(t, x - 6, midY + dy, x, midY + dy + 1, c);
  }
}

void Cell(engine::Texture& t, int cx, int cy, int frame, int frames) {
  const int w = kSignCellWidth, h = kSignCellHeight;
  Fill(t, cx, cy, cx + w, cy + h, kFrame);
  Fill(t, cx + 3, cy + 3, cx + w - 3, cy + h - 3, kBlue);
  // "P": a stem and a bowl.
  Fill(t, cx + 12, cy + 12, cx + 20, cy + 52, kFrame);
  Fill(t, cx + 20, cy + 12, cx + 36, cy + 19, kFrame);
  Fill(t, cx + 20, cy + 30, cx + 36, cy + 37, kFrame);
  Fill(t, cx + 34, cy + 15, cx + 41, cy + 34, kFrame);
  // Chevrons: one more lit in each cell, all lit in the last.
  const int chevrons = 4;
  const int lit = frames <= 1 ? chevrons : 1 + frame * chevrons / frames;
  for (int i = 0; i < chevrons; ++i)
    Chevron(t, cx + 62 + i * 13, cy + h / 2, 14, i < lit ? kLit : kDim);
}

}  // namespace

std::shared_ptr<engine::Texture> SignSheet(int columns, int rows) {
  static std::map<std::pair<int, int>, std::shared_ptr<engine::Texture>> made;
  auto& sheet = made[{columns, rows}];
  if (sheet) return sheet;
  sheet = std::make_shared<engine::Texture>("SignSheet", columns * kSignCellWidth,
                                            rows * kSignCellHeight);
  // A run that shows nothing keeps the sheet blank (still its size: the sign's frames come from
  // it).
  if (!LaunchOptions::nothingShown)
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        Cell(*sheet, c * kSignCellWidth, r * kSignCellHeight, r * columns + c, rows * columns);
  sheet->wrap = engine::TextureWrap::Clamp;
  sheet->Apply();
  return sheet;
}

}  // namespace game
