#pragma once

#include "view/ButtonImages.h"

class QImage;
class QPainter;
class QPoint;

// Draws a picture button's image with its top-left corner at the origin: the picture on a
// light-grey raised face of the image's size.
void DrawButtonImage(QPainter& painter, const ButtonImageSpec& imageSpec, const QPoint& origin);

QImage RenderButtonImage(int nNumber);
