#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class ListBox;
class QWidget;

// Keeps an open choice list in hand as a drop-down list: while it is shown it
// has the focus; Up, Down, Home and End move its highlight without choosing;
// Enter or Space chooses the highlighted item through `choose`; Esc or a
// press anywhere outside it closes it without a choice, and the focus goes
// back where it was.
class DropDownList : public QObject {
    Q_OBJECT
public:
    DropDownList(ListBox *list, std::function<void()> choose);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool OnKey(const class QKeyEvent *key);
    void Close();

    ListBox *list_;
    std::function<void()> choose_;
    QPointer<QWidget> focusBefore_;
};
