// What each control of the main window does, for its tooltip and for screen
// readers: every value box is named by the caption above it (a buddy, so the
// name follows a caption that changes with the effect chain) and described
// with what it sets and its range.
#include "app/Form1.h"

#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct BoxHelp {
    ValueBox *Form1::*box;
    ClickLabel *Form1::*caption;
    const char *text;
};

struct HeaderHelp {
    QLineEdit *Form1::*box;
    const char *name;
    const char *text;
};

}  // namespace

void Form1::DescribeControls()
{
    // Names and descriptions are read through tr() at run time.
    static const BoxHelp BoxHelpTable[] = {
        {&Form1::Text22, &Form1::Label27, QT_TRANSLATE_NOOP("Form1", "The kit's overall level, 0 to 63.")},
        {&Form1::Text21, &Form1::Label26, QT_TRANSLATE_NOOP("Form1", "The kit's reverb amount, 0 to 63.")},
        {&Form1::Text23, &Form1::Label28,
         QT_TRANSLATE_NOOP("Form1", "The octave the whole kit is shifted by, -2 to +2; opens a list.")},
        {&Form1::Text37, &Form1::Label43,
         QT_TRANSLATE_NOOP("Form1", "The kit's fine tuning, -64 to 64 (0 is in tune).")},
        {&Form1::Text25, &Form1::Label30,
         QT_TRANSLATE_NOOP("Form1", "The amount of the first effect of the chain, 0 to 63.")},
        {&Form1::Text26, &Form1::Label31, QT_TRANSLATE_NOOP("Form1", "The delay's amount, 0 to 63.")},
        {&Form1::Text27, &Form1::Label32, QT_TRANSLATE_NOOP("Form1", "The chorus's amount, 0 to 63.")},
        {&Form1::Text24, &Form1::Label29,
         QT_TRANSLATE_NOOP("Form1", "The rotary speaker effect, ON or OFF; a click switches it.")},
        {&Form1::Text15, &Form1::Label19,
         QT_TRANSLATE_NOOP("Form1", "The lowest key that plays this sample, C-2 to G8; opens a keyboard.")},
        {&Form1::Text16, &Form1::Label20,
         QT_TRANSLATE_NOOP("Form1", "The highest key that plays this sample, C-2 to G8; opens a keyboard.")},
        {&Form1::Text19, &Form1::Label23,
         QT_TRANSLATE_NOOP("Form1",
                           "The key at which this sample plays at its own pitch, C-2 to G8; opens a keyboard.")},
        {&Form1::Text17, &Form1::Label21, QT_TRANSLATE_NOOP("Form1", "This sample's volume, 0 to 127.")},
        {&Form1::Text18, &Form1::Label22,
         QT_TRANSLATE_NOOP("Form1", "STANDARD: the sample follows the keys; FIXED: it plays at one pitch on every "
                                    "key. A click switches it.")},
        {&Form1::Text20, &Form1::Label24, QT_TRANSLATE_NOOP("Form1", "This sample's fine tuning, 0 to 99.")},
        {&Form1::Text28, &Form1::Label34,
         QT_TRANSLATE_NOOP("Form1", "The envelope's attack: how fast the sound rises, 0 to 127.")},
        {&Form1::Text29, &Form1::Label35,
         QT_TRANSLATE_NOOP("Form1", "The envelope's decay: how fast it falls to the sustain level, 0 to 99.")},
        {&Form1::Text30, &Form1::Label36,
         QT_TRANSLATE_NOOP("Form1", "The envelope's sustain level while a key is held, 0 to 127.")},
        {&Form1::Text31, &Form1::Label37,
         QT_TRANSLATE_NOOP("Form1", "The envelope's release: how long the sound lasts after the key is let go, 0 to 64.")},
        {&Form1::Text32, &Form1::Label38,
         QT_TRANSLATE_NOOP("Form1", "The filter's cut-off frequency, 3 to 127 (127 leaves the sound open).")},
        {&Form1::Text33, &Form1::Label39,
         QT_TRANSLATE_NOOP("Form1", "The amplifier's (DCA) offset: where its response to the playing starts, 0 to 7. "
                                    "Shares a byte with DCA SLOP.")},
        {&Form1::Text34, &Form1::Label40,
         QT_TRANSLATE_NOOP("Form1", "The amplifier's (DCA) slope: how steeply its response to the playing rises, "
                                    "1 to 7. Shares a byte with DCA OFFS.")},
        {&Form1::Text36, &Form1::Label42,
         QT_TRANSLATE_NOOP("Form1", "The filter's (DCF) offset: where its response to the playing starts, 0 to 7. "
                                    "Shares a byte with DCF SLOP.")},
        {&Form1::Text35, &Form1::Label41,
         QT_TRANSLATE_NOOP("Form1", "The filter's (DCF) slope: how steeply its response to the playing rises, "
                                    "1 to 7. Shares a byte with DCF OFFS.")},
    };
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
    for (const BoxHelp &item : BoxHelpTable) {
        ValueBox *box = this->*item.box;
        (this->*item.caption)->setBuddy(box);
        const QString text = tr(item.text);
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
