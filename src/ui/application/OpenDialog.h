#pragma once

#include <QFileDialog>

class QButtonGroup;

namespace chronoscribe {

// The Open panel: several files and folders chosen at once, with the choice of
// opening them in one window or in separate windows beside the list.
class OpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit OpenDialog(QWidget* parent = nullptr);
    // 0 one multi-photo window, 1 separate windows.
    int openStyle() const;
    void setOpenStyle(int tag);
    // The files and folders chosen when the panel was accepted.
    const QStringList& chosenPaths() const { return m_chosenPaths; }

public slots:
    void accept() override;

private:
    void widenDetailColumns();
    // Goes into the folder the name field being typed into names; false
    // when it names none.
    bool enterTypedFolder();

    QButtonGroup* m_openStyleMatrix;
    QStringList m_chosenPaths;
};

} // namespace chronoscribe
