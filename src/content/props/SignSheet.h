#pragma once
// The picture of the animated parking sign: a sheet of `columns` x `rows` cells, read left
// to right and top row first. Each cell shows a white "P" on blue and a run of chevrons
// pointing the way, one more chevron lit in each cell, so the sheet plays as a running arrow.
#include <memory>

#include "engine/render/Texture.h"

namespace game {

inline constexpr int kSignCellWidth = 112, kSignCellHeight = 64;

std::shared_ptr<engine::Texture> SignSheet(int columns, int rows);

}  // namespace game
