// What the keyboard alone reaches beyond the value boxes: the effect chain's
// box and the drop-down choice lists.
#include "app/MainWindow.h"

#include "app/ParameterTable.h"
#include "ui/ClickLabel.h"
#include "ui/DropDownList.h"
#include "ui/ListBox.h"

void MainWindow::WireKeyboard()
{
    effectChainLabel_->SetKeyboardClick(true);
    for (const ParameterRow &row : ParameterRows())
        if (row.picker == PickerKind::List) new DropDownList(ListOf(row), [this, &row] { StoreChoice(row); });
    new DropDownList(effectChainList_, [this] { StoreEffectChain(); });
}
