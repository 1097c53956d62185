#pragma once

#include "keymap/core/KeyMapGeometry.h"
#include "msp/MspRecord.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

// The bars of the key map: one row per listed slot with its START..END bar,
// its name and its KEY mark, and a strip below them that marks the keys
// played by more than one slot and the keys between the lowest START and
// the highest END that none plays. Everything is drawn into a cached
// picture once per change; a drag redraws only its row and the strip.
class KeyMapView : public QWidget {
    Q_OBJECT
public:
    explicit KeyMapView(QWidget *parent = nullptr);

    // The listed slots' ranges in slot order, with their names and pitch
    // settings (PITCH FIXED marked on the bar, FINE in the tooltip).
    void SetKit(const std::vector<kit::SlotRange> &ranges, const QStringList &names,
                const std::vector<msp::SlotPitch> &pitches = {});
    // The highlighted slot; 0 for none.
    void SetSelectedSlot(int slot);
    // The slots that sound now, their bars outlined.
    void SetSoundingSlots(const std::vector<int> &playing);
    const std::vector<int> &SoundingSlots() const { return sounding_; }

    // What is drawn now, including a drag in progress.
    const std::vector<kit::SlotRange> &ShownRanges() const { return ranges_; }
    int SelectedSlot() const { return selected_; }
    keymap::NoteAxis Axis() const { return {double(width())}; }
    keymap::Rows BarRows() const;
    QRect CoverageRect() const;
    // The height that gives each row room for a readable name.
    int PreferredHeight() const;

    // How many rows were drawn into the cache since it was made, for the
    // benchmark and tests of partial redraws.
    int RowsDrawn() const { return rowsDrawn_; }

signals:
    void SlotClicked(int slot);
    // A drag of `handle` ended on `note`, away from where it started.
    void RangeDragged(int slot, keymap::Handle handle, int note);
    // What a drag sets, as "START C3"; empty when no drag is going on.
    void DragText(const QString &text);

protected:
    // A row's tooltip gives its sample's full name, which its bar may clip, and its tuning.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Drag {
        int row;
        keymap::Handle handle;
        kit::SlotRange original;
        int note;
    };

    void RebuildCache();
    void DrawRow(QPainter &painter, int row);
    void DrawCoverage(QPainter &painter);
    void RedrawRows(const std::vector<int> &rows, bool coverage);
    // Takes the coverage of the ranges now shown and adds to `rows` the rows
    // whose part shared with another slot has changed.
    void UpdateCoverage(std::vector<int> &rows);
    QRect RowRect(int row) const;
    QRect DragLabelRect() const;
    QString DragLabel() const;
    void UpdateCursor(QPointF at);

    std::vector<kit::SlotRange> ranges_;
    kit::KeyCoverage coverage_;
    QStringList names_;
    std::vector<msp::SlotPitch> pitches_;
    QStringList distinct_;  // the part of each name that tells it from the others
    int selected_ = 0;
    std::vector<int> sounding_;
    std::optional<Drag> drag_;
    QPoint dragAt_;
    QPixmap cache_;
    bool cacheValid_ = false;
    int rowsDrawn_ = 0;
    int kitVersion_ = 0;
};
