#pragma once

#include <QLineEdit>

// A text box that raises Click when pressed and released over it. Locked
// boxes refuse typing but still raise Click.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueBox(QWidget *parent = nullptr);
    void SetLocked(bool locked);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
