#pragma once

#include "kit/KitCheck.h"

#include <QDialog>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The "Kit Check" window: one row a finding. It stays open beside the main
// window; a double-click on a slot's finding asks for that slot.
class KitCheckWindow : public QDialog {
    Q_OBJECT
public:
    explicit KitCheckWindow(QWidget *parent = nullptr);

    void ShowFindings(const std::vector<kit::Finding> &findings);

    QTreeWidget *Findings = nullptr;
    QLabel *Summary = nullptr;

signals:
    void SlotChosen(int slot);
    void CheckAgain();

private:
    void OnDoubleClick(QTreeWidgetItem *item);
};
