#pragma once

#include <QListWidget>

// A single-selection list box. Click is raised whenever the selected index
// changes, whoever changes it (mouse, keyboard or the program), and when the
// user clicks the item already selected. A click on the blank area below
// the items changes nothing. MouseUp is raised when any mouse button is
// released over the list.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    int ListIndex() const;                 // -1 when nothing is selected
    void SetListIndex(int index);          // raises Click when the index changes
    void SelectQuietly(int index);         // marks an item without raising Click
    QString ItemText(int index) const;

signals:
    void Click();
    void MouseUp(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void onCurrentRowChanged();

    bool quiet_ = false;
    bool pressing_ = false;
    int rowAtPress_ = -1;
};
