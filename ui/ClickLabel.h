#pragma once

#include <QLabel>

// A label that raises Click when pressed and released over it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // An auto-sizing label takes its caption's width as soon as it is set.
    void SetAutoSize(bool autoSize);
    void SetCaption(const QString &caption);
    // A label that stands for a value box takes the focus from Tab, shows it,
    // and raises Click on Enter or Space as well.
    void SetKeyboardClick(bool on);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool autoSize_ = false;
};
