// What the marks of the drawing mean: one small box for each role of a
// page and of a key, drawn as the tree is drawn, with its meaning beside it.
#pragma once

#include <QWidget>

class CMarkLegend final : public QWidget {
public:
    explicit CMarkLegend(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The meanings, in the order shown.
    static QStringList Meanings();

protected:
    void paintEvent(QPaintEvent* event) override;
};
