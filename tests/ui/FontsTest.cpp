#include "support/TestRegistry.h"
#include "ui/Fonts.h"

#include <QFontInfo>
#include <QTest>

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    // The families the form was designed with are missing here; each shows
    // with the first installed face after it (the program's dependencies
    // install Liberation Sans and DejaVu Sans Mono), at every size and weight.
    void designFamiliesShowWithTheirInstalledFace()
    {
        const struct {
            const char *family;
            const char *face;
        } cases[] = {{"Tahoma", "Liberation Sans"}, {"Verdana", "Liberation Sans"},
                     {"MS Sans Serif", "Liberation Sans"}, {"Terminal", "DejaVu Sans Mono"}};
        for (const auto &c : cases) {
            for (const bool bold : {false, true}) {
                const QFont font = DesignFont(QLatin1String(c.family), 8.25, bold);
                const QFontInfo shown(font);
                QCOMPARE(shown.family(), QLatin1String(c.face));
                QCOMPARE(shown.bold(), bold);
                QCOMPARE(shown.pointSizeF(), 8.25);
            }
        }
        QCOMPARE(DesignFont(QStringLiteral("Tahoma"), 12, false, true).underline(), true);
    }
};

QUORVEL_TEST(FontsTest);
#include "FontsTest.moc"
