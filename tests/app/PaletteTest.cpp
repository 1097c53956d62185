// The form keeps its design colours under a dark desktop theme: what is drawn
// on its fixed light blue stays dark, and its boxes and lists stay readable.
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "pickers/SliderPicker.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <map>

using namespace testing_support;

namespace {

// qt6ct's "darker" scheme, as the desktop hands it to every Qt program.
const QString DarkerScheme = QStringLiteral("/usr/share/qt6ct/colors/darker.conf");

// Builds a palette from a qt6ct scheme file, which holds one comma-separated list of colours for
// each colour group.
QPalette SchemePalette(const QString &path)
{
    QSettings scheme(path, QSettings::IniFormat);
    QPalette palette;
    const std::pair<const char *, QPalette::ColorGroup> groups[] = {
        {"ColorScheme/active_colors", QPalette::Active},
        {"ColorScheme/inactive_colors", QPalette::Inactive},
        {"ColorScheme/disabled_colors", QPalette::Disabled}};
    for (const auto &[key, group] : groups) {
        const QStringList colors = scheme.value(QLatin1String(key)).toStringList();
        // A colour's place in the list is its role number. The loop stops at the shorter of the
        // list and Qt's own roles, so a list of another length does no harm, and roles without an
        // entry keep the default palette's colour.
        for (int role = 0; role < colors.size() && role < QPalette::NColorRoles; ++role)
            palette.setColor(group, QPalette::ColorRole(role), QColor(colors[role].trimmed()));
    }
    return palette;
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each channel is first
// turned from its sRGB value into linear light, then weighted by how bright the eye sees it.
double Luminance(QRgb rgb)
{
    auto channel = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The WCAG contrast ratio, the same in either order of the colours. It runs from 1 for equal
// colours to 21 for white on black: 1.05 / 0.05.
double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a control's text with its background: the background is
// its most common colour, the text the colour that stands out most from it.
double TextContrast(QWidget *widget)
{
    // One fixed pixel format, so that equal colours have equal values and are counted together.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto &[rgb, n] : counts)
        if (n > most) most = n, background = rgb;
    // Starts at 1, so a widget painted in a single colour, with no text to be seen, gives 1 and
    // fails the tests' limit.
    double best = 1;
    for (const auto &[rgb, n] : counts) best = std::max(best, Contrast(rgb, background));
    return best;
}

}  // namespace

// Runs under the dark palette from initTestCase to cleanupTestCase; the widgets are created in
// between and take their colours from it.
class PaletteTest : public QObject {
    Q_OBJECT
private:
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // whatever runs later in the same process.
    QPalette original;

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(DarkerScheme), "qt6ct's colour schemes are missing (Debian package qt6ct)");
        original = QApplication::palette();
        QApplication::setPalette(SchemePalette(DarkerScheme));
    }
    void cleanupTestCase() { QApplication::setPalette(original); }

    // Tests the measure itself: if TextContrast could not see this bad case, the tests below would
    // prove nothing. White on this blue comes to about 1.7.
    void theMeasureSeesWhiteTextOnTheLightBlue()
    {
        // What a label on the blue looked like when it took the theme's text colour.
        QWidget blue;
        QPalette palette = blue.palette();
        // Only the background is set; the text colour stays the dark theme's light one.
        palette.setColor(QPalette::Window, QColor(192, 192, 255));
        blue.setPalette(palette);
        blue.setAutoFillBackground(true);
        auto *label = new QLabel(QStringLiteral("LEVEL"), &blue);
        label->setFont(QFont(QStringLiteral("Sans"), 12, QFont::Bold));
        label->resize(label->sizeHint());
        blue.resize(label->size());
        QVERIFY(TextContrast(label) < 2.0);
    }

    void captionsOnTheFormStayDark()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(RecordWithSamples(3));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Captions and a check box that are drawn straight on the form's blue, without a box of
        // their own behind them.
        const QList<QWidget *> onTheBlue = Widgets<QWidget>(
            form, {"Label27", "Label19", "Check1", "Label25", "Label44", "Label46", "Label1", "Label6", "Label13"});
        for (QWidget *widget : onTheBlue) {
            const double contrast = TextContrast(widget);
            // 4.5 is the least contrast that WCAG level AA asks for text of normal size. The
            // message names the widget and its value, as the loop covers many.
            QVERIFY2(contrast >= 4.5, qPrintable(widget->objectName() + QStringLiteral(": %1").arg(contrast)));
        }
    }

    void boxesListsAndChoicesStayReadable()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(RecordWithSamples(3));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Shown by hand, so both lists are painted whatever state the form starts them in.
        Widget<ListBox>(form, "List2")->show();
        Widget<ListBox>(form, "List3")->show();
        // The lists lay their items out once the events have turned.
        QTest::qWait(50);
        // For the lists the viewport is measured, as that is the widget on which a list paints its
        // items.
        const QList<QWidget *> boxes = {Widget<ValueBox>(form, "Text22"),        Widget<ValueBox>(form, "Text37"),
                                        Widget<ClickLabel>(form, "Label33"),     Widget<ListBox>(form, "List1")->viewport(),
                                        Widget<ListBox>(form, "List2")->viewport(), Widget<ListBox>(form, "List3")->viewport(),
                                        Widget<QPushButton>(form, "Command9")};
        for (QWidget *widget : boxes) {
            const double contrast = TextContrast(widget);
            // A viewport has a name given by Qt that starts with qt_, so the message names the
            // list that owns it instead.
            const QString name = widget->objectName().startsWith("qt_") ? widget->parent()->objectName() : widget->objectName();
            QVERIFY2(contrast >= 4.5, qPrintable(name + QStringLiteral(": %1").arg(contrast)));
        }
    }

    void theSliderPopupStaysReadable()
    {
        SliderPicker slider(64, 0, 127);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        const QList<QLabel *> labels = slider.findChildren<QLabel *>();
        // Without labels the loop below would check nothing and the test would pass.
        QVERIFY(!labels.isEmpty());
        for (QLabel *label : labels) {
            // An empty label shows one colour only and would be measured as contrast 1, so it is
            // left out along with hidden ones.
            if (label->text().isEmpty() || !label->isVisible()) continue;
            const double contrast = TextContrast(label);
            QVERIFY2(contrast >= 4.5, qPrintable(label->text() + QStringLiteral(": %1").arg(contrast)));
        }
    }
};

QUORVEL_TEST(PaletteTest);
#include "PaletteTest.moc"
