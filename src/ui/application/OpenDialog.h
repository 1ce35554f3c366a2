#pragma once

#include <QFileDialog>

class QButtonGroup;

namespace chronoscribe {

// The Open panel: the desktop's file dialog where there is one; else Qt's
// own, where several files and folders are chosen at once, with the choice
// of opening them in one window or in separate windows beside the list.
class OpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit OpenDialog(QWidget* parent = nullptr);
    // 0 one multi-photo window, 1 separate windows.
    int openStyle() const;
    void setOpenStyle(int tag);
    // The files and folders chosen when the panel was accepted.
    const QStringList& chosenPaths() const { return m_chosenPaths; }
    // The choice of windows was shown: Qt's own dialog was used, not the
    // desktop's.
    bool showedOpenStyle() const { return m_accessory != nullptr; }

    void setVisible(bool visible) override;

public slots:
    void accept() override;

private:
    void addAccessory();

    void widenDetailColumns();
    // Goes into the folder the name field being typed into names; false
    // when it names none.
    bool enterTypedFolder();

    QButtonGroup* m_openStyleMatrix;
    QWidget* m_accessory = nullptr;
    int m_openStyle = 0;
    QStringList m_chosenPaths;
};

} // namespace chronoscribe
