#pragma once

#include <QStringList>

class QMessageBox;

namespace chronoscribe {

// A list of lines (paths, reasons) in a message box that never grows taller
// nor wider than the screen: the first few in its informative text after
// `lead`, every one in its scrollable detail once there are more. A line too
// long for the box is shortened in its middle there, and given whole in the
// detail.
namespace MessageBoxList {
constexpr int linesShown = 5;
constexpr int longestLineShown = 100;
void put(QMessageBox& box, const QString& lead, const QStringList& lines);
} // namespace MessageBoxList

} // namespace chronoscribe
