#pragma once

#include <QDialog>

class QLabel;

namespace chronoscribe {

// What the application is: its version, its licence and the libraries it
// stands on, as loaded at run time.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog();
    QString shownVersion() const;
    QString shownLicence() const;
    QString shownLibraries() const;

private:
    QLabel* m_version;
    QLabel* m_licence;
    QLabel* m_libraries;
};

} // namespace chronoscribe
