#pragma once

#include "keymap/core/KeyMapGeometry.h"
#include "msp/MspRecord.h"
#include "player/ComputerKeys.h"

#include <QSet>
#include <QStringList>
#include <QWidget>
#include <vector>

class KeyboardStrip;
class KeyMapView;
class QLabel;

// The "Key Map" window: the kit's bars above a piano keyboard of all 128
// notes, and a line that names the note a drag sets. It only shows the kit
// and forwards what the user does; the main window makes the changes.
class KeyMapWindow : public QWidget {
    Q_OBJECT
public:
    explicit KeyMapWindow(QWidget *parent = nullptr);

    void ShowKit(const std::vector<kit::SlotRange> &ranges, const QStringList &names,
                 const std::vector<msp::SlotPitch> &pitches = {});
    void ShowSelected(int slot);

    // Opens the window beside `main` the first time, where it was last
    // time after that, always wholly inside the screen's available area;
    // raises it when it is open. Esc closes it.
    void OpenBeside(const QWidget *main);
    // The same on a screen whose available area is `room`.
    void OpenBeside(const QWidget *main, const QRect &room);

    KeyMapView *Bars = nullptr;
    KeyboardStrip *Keyboard = nullptr;
    QLabel *Legend = nullptr;
    QLabel *DragNote = nullptr;
    QLabel *PlayNote = nullptr;

    // A computer key let go stops its note this much later, unless the key is pressed again meanwhile.
    static constexpr int ReleaseGraceMilliseconds = 25;

signals:
    void SlotClicked(int slot);
    void RangeDragged(int slot, keymap::Handle handle, int note);
    void NotePressed(int note);
    void NoteReleased(int note);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void PlaceBeside(const QWidget *main, const QRect &room);
    void KeepInside(const QRect &room);
    QSize FrameExtra() const;
    void ShowOctave();
    void ReleaseComputerKeys();

    player::ComputerKeyboard computerKeys_;
    QSet<int> releasing_;
    bool placed_ = false;  // restored from the settings, or placed beside the main window once  // keys let go a moment ago, see keyReleaseEvent
};
