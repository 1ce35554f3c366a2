#pragma once

#include <QStringList>

class QMessageBox;

namespace chronoscribe {

// A list of lines (paths, reasons) in a message box that never grows taller
// than the screen: the first few in its informative text after `lead`, every
// one in its scrollable detail once there are more.
namespace MessageBoxList {
constexpr int linesShown = 5;
void put(QMessageBox& box, const QString& lead, const QStringList& lines);
} // namespace MessageBoxList

} // namespace chronoscribe
