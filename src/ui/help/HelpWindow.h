#pragma once

#include <QWidget>

class QTextBrowser;

namespace chronoscribe {

// The user guide, kept in the application's resources so that it always
// matches the program that shows it: the guide of the first of the program's
// languages that has one (chronoscribe-help_<language>.md), else English.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();
    QTextBrowser* browser() const { return m_browser; }
    // The resource the guide is read from.
    static QString guidePath();
    // The window's size on a screen of that room.
    static QSize pageSize(const QSize& available);

private:
    QTextBrowser* m_browser;
};

} // namespace chronoscribe
