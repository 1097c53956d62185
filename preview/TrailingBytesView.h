#pragma once

#include <QPlainTextEdit>

// Shows the bytes that follow a WAV file's sample data.
class TrailingBytesView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TrailingBytesView(QWidget *parent = nullptr) : QPlainTextEdit(parent) { setReadOnly(true); }
};
