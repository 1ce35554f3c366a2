#pragma once

#include <QWidget>

class QTextBrowser;

namespace chronoscribe {

// The user guide, kept in the application's resources so that it always
// matches the program that shows it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

} // namespace chronoscribe
