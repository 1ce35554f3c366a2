#pragma once

#include <QIcon>

// Symbol images drawn by the program itself, so that they look the same on
// every desktop: made once, kept for the whole run.

namespace chronoscribe {

// A filled circle with a check mark in the palette's highlight colour; the
// photo list marks its edited photos with it.
const QIcon& checkmarkCircleFillImage();
// The caution sign beside the range warning.
const QIcon& cautionImage();
// A closed padlock in the palette's text colour: the photo list marks the
// photos it cannot write with it.
const QIcon& lockImage();

} // namespace chronoscribe
