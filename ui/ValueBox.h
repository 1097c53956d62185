#pragma once

#include <QLineEdit>

// A text box that raises Click when pressed and released over it, or when
// Enter or Space is pressed while it has the focus. Locked boxes refuse
// typing but still raise Click and take the focus from Tab.
class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ValueBox(QWidget *parent = nullptr);
    void SetLocked(bool locked);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
