// What the keyboard alone reaches beyond the value boxes: the effect chain's
// box and the two drop-down choice lists.
#include "app/Form1.h"

#include "ui/ClickLabel.h"
#include "ui/DropDownList.h"
#include "ui/ListBox.h"

void Form1::WireKeyboard()
{
    Label33->SetKeyboardClick(true);
    new DropDownList(List2, [this] { List2_Click(); });
    new DropDownList(List3, [this] { List3_Click(); });
}
