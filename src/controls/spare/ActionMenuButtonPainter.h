#pragma once

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace chronoscribe {

// How a ActionMenuButton draws: three dots and nothing else, darker or
// brighter while pressed or under the pointer.
namespace ActionMenuButtonPainter {
// Three circles of diameter 4, 6 points apart, around the frame's centre.
QPainterPath frameBezierPathWithFrame(const QRectF& frame);
// The white level of the dots; active means pressed or under the pointer.
double dotGray(bool active, bool dark, bool increasedContrast);

void drawWithFrame(QPainter& painter, const QRectF& frame, bool active);

} // namespace ActionMenuButtonPainter

} // namespace chronoscribe
