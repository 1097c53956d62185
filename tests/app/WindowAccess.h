#pragma once
// How the tests reach the main window's controls: by their objectName, so
// that the window's members stay its own. The open record, its path and its
// history are the document's (MainWindow::document()).

#include "app/KitCheckWindow.h"
#include "app/MainWindow.h"
#include "keymap/KeyMapWindow.h"
#include "preview/SamplePreviewPanel.h"
#include "preview/TrailingBytesView.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/ValueBox.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QUndoStack>
#include <QtGlobal>
#include <initializer_list>

// The control of `form` named `objectName`, or nothing when there is none
// (yet: the key map, Kit Check and the manual are made on first use).
template <class T>
T *WidgetIfMade(const QObject &form, const char *objectName)
{
    return form.findChild<T *>(QString::fromLatin1(objectName));
}

// The control of `form` named `objectName`; a test that asks for one the
// window does not have stops there, naming it.
template <class T>
T *Widget(const QObject &form, const char *objectName)
{
    T *widget = WidgetIfMade<T>(form, objectName);
    if (!widget)
        qFatal("%s has no %s named \"%s\"", qPrintable(form.objectName()), T::staticMetaObject.className(),
               objectName);
    return widget;
}

// The controls named, in that order.
template <class T>
QList<T *> Widgets(const QObject &form, std::initializer_list<const char *> objectNames)
{
    QList<T *> widgets;
    for (const char *name : objectNames) widgets << Widget<T>(form, name);
    return widgets;
}
