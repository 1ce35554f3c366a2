#pragma once

#include <QStringList>

namespace chronoscribe {

class AppController;

// The start of a desktop process, shared by the application and the
// benchmark driver so that both time the same program.
namespace AppStartup {

// Before the QApplication is made: the allocator's growth step and the
// names settings and the desktop know the application by.
void prepareProcess();
// The photos and folders named from argv[first] on, as absolute paths with
// their bytes kept; a name that does not exist is reported on standard error.
QStringList pathsFromArguments(int argc, char** argv, int first = 1);
// The application quits when asked to terminate, and once no window is left
// and nothing is being opened.
void quitWhenDone(AppController& delegate);
// No window, nothing being opened or waiting to be shown, no Open dialog.
bool hasNothingLeft(AppController& delegate);

} // namespace AppStartup

} // namespace chronoscribe
