#pragma once

#include <QLabel>

// The picture of a document window. A single click triggers its action
// (in the one-photo window: the preview window).
class CHSImageView : public QLabel {
    Q_OBJECT
public:
    explicit CHSImageView(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
