#pragma once

#include "pyramid/FoodPyramid.h"

class QPainter;

// Fills the bands in their group colours (black, white, red, green, yellow, blue) and traces the
// grey and white outline around them.
void DrawFoodPyramid(QPainter& painter, const PyramidBands& bands);
