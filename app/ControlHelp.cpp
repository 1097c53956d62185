// What each control of the main window does, for its tooltip and for screen
// readers: every value box is named by the caption above it (a buddy, so the
// name follows a caption that changes with the effect chain) and described
// with what it sets and its range.
#include "app/Form1.h"

#include "app/ParameterTable.h"

#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct HeaderHelp {
    QLineEdit *Form1::*box;
    const char *name;
    const char *text;
};

}  // namespace

void Form1::DescribeControls()
{
    // The WAV header's fields, at their offsets in the file.
    static const HeaderHelp HeaderHelpTable[] = {
        {&Form1::Text1, QT_TRANSLATE_NOOP("Form1", "RIFF"), QT_TRANSLATE_NOOP("Form1", "Bytes 0-3: the file's tag, RIFF.")},
        {&Form1::Text2, QT_TRANSLATE_NOOP("Form1", "File size - 8"),
         QT_TRANSLATE_NOOP("Form1", "Bytes 4-7: the file's size less 8.")},
        {&Form1::Text3, QT_TRANSLATE_NOOP("Form1", "WAVE"), QT_TRANSLATE_NOOP("Form1", "Bytes 8-11: the form, WAVE.")},
        {&Form1::Text4, QT_TRANSLATE_NOOP("Form1", "fmt"), QT_TRANSLATE_NOOP("Form1", "Bytes 12-15: the format chunk's tag.")},
        {&Form1::Text5, QT_TRANSLATE_NOOP("Form1", "Format size"),
         QT_TRANSLATE_NOOP("Form1", "Bytes 16-19: the format chunk's size, 16 for PCM.")},
        {&Form1::Text6, QT_TRANSLATE_NOOP("Form1", "Format tag"),
         QT_TRANSLATE_NOOP("Form1", "Bytes 20-21: 1 for uncompressed PCM.")},
        {&Form1::Text7, QT_TRANSLATE_NOOP("Form1", "Channels"), QT_TRANSLATE_NOOP("Form1", "Bytes 22-23: 1 mono, 2 stereo.")},
        {&Form1::Text8, QT_TRANSLATE_NOOP("Form1", "Sample rate"),
         QT_TRANSLATE_NOOP("Form1", "Bytes 24-27: samples a second.")},
        {&Form1::Text9, QT_TRANSLATE_NOOP("Form1", "Byte rate"),
         QT_TRANSLATE_NOOP("Form1", "Bytes 28-31: rate x channels x bits / 8.")},
        {&Form1::Text10, QT_TRANSLATE_NOOP("Form1", "Block size"),
         QT_TRANSLATE_NOOP("Form1", "Bytes 32-33: channels x bits / 8.")},
        {&Form1::Text11, QT_TRANSLATE_NOOP("Form1", "Bits"), QT_TRANSLATE_NOOP("Form1", "Bytes 34-35: bits a sample.")},
        {&Form1::Text12, QT_TRANSLATE_NOOP("Form1", "data"), QT_TRANSLATE_NOOP("Form1", "Bytes 36-39: the data chunk's tag.")},
        {&Form1::Text13, QT_TRANSLATE_NOOP("Form1", "Data size"),
         QT_TRANSLATE_NOOP("Form1", "Bytes 40-43: the sound data's size in bytes.")},
    };
    for (const ParameterRow &row : ParameterRows()) {
        ValueBox *box = BoxOf(row);
        CaptionOf(row)->setBuddy(box);
        const QString text = tr(row.help);
        box->setToolTip(text);
        box->setAccessibleDescription(text);
    }
    for (const HeaderHelp &item : HeaderHelpTable) {
        QLineEdit *box = this->*item.box;
        box->setAccessibleName(tr(item.name));
        box->setAccessibleDescription(tr("WAV header: %1 Shown as read, never written back.").arg(tr(item.text)));
        box->setToolTip(tr(item.text));
    }
    Label33->setAccessibleName(tr("EFFECTS"));
    const QString effects = tr("The effect chain, OFF or one of nine chains; opens a list.");
    Label33->setToolTip(effects);
    Label33->setAccessibleDescription(effects);
    List2->setAccessibleName(tr("OCTAVE choices"));
    List3->setAccessibleName(tr("EFFECTS choices"));

    List1->setAccessibleName(tr("Samples"));
    List1->setAccessibleDescription(
        tr("The kit's samples, one a line; selecting one shows its settings and previews its WAV file."));
    Command9->setAccessibleDescription(tr("Adds WAV files as samples, up to 64."));
    Command10->setAccessibleDescription(tr("Removes the selected sample from the kit."));
    Check1->setAccessibleDescription(tr("Plays a sample's WAV file as soon as it is selected."));
    Command6->setAccessibleDescription(tr("Plays the selected sample's WAV file."));
    setAccessibleDescription(tr("Editor of Ketron SD1 multisample (MSP) files."));
}
