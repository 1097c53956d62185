/*
 * Checks that icons handed out by StartUpStyle and PngIcon show the same picture as their source.
 * The style tests ask for an icon first and draw it afterwards, either comparing it with the base
 * style's own icon or destroying the style in between. The PNG test writes a picture to a
 * temporary folder and reads it back through PngIcon.
 */
#include "support/TestRegistry.h"
#include "ui/StartUpIcons.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class StartUpIconsTest : public QObject {
    Q_OBJECT
private slots:
    // The overflow button's icon read on first use is the style's own, at each size drawn.
    void theDeferredIconIsTheStylesOwn()
    {
        StartUpStyle style;
        const QIcon deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
        const QIcon own = style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!deferred.isNull());
        for (const int size : {8, 16, 32}) {
            const QImage drawn = deferred.pixmap(size, size).toImage();
            QVERIFY(!drawn.isNull());
            QCOMPARE(drawn, own.pixmap(size, size).toImage());
        }
        // Other icons come from the style as before.
        QCOMPARE(style.standardIcon(QStyle::SP_DialogOkButton, nullptr, nullptr).pixmap(16, 16).toImage(),
                 style.baseStyle()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16, 16).toImage());
    }

    // A style replaced before the button is drawn leaves the icon empty.
    void theDeferredIconOutlivesItsStyle()
    {
        auto style = std::make_unique<StartUpStyle>();
        const QIcon deferred = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
        // The icon is held by value and outlives the style, so drawing it now must give a null
        // pixmap rather than reach for the destroyed style.
        style.reset();
        QVERIFY(deferred.pixmap(16, 16).isNull());
    }

    void aPngIconIsReadAsSaved()
    {
        QTemporaryDir dir;
        QImage picture(64, 48, QImage::Format_ARGB32);
        picture.fill(QColor(10, 20, 30));
        // One red pixel near a corner makes a flipped or shifted reading fail, which a plain fill
        // would let pass; the unequal sides do the same for swapped width and height.
        picture.setPixelColor(5, 7, Qt::red);
        const QString path = dir.filePath(QStringLiteral("icon.png"));
        QVERIFY(picture.save(path, "PNG"));
        const QIcon icon = PngIcon(path);
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 48)});
        // The pixmap may hold its pixels in another format, so it is brought back to ARGB32 before
        // the comparison.
        QCOMPARE(icon.pixmap(QSize(64, 48)).toImage().convertToFormat(QImage::Format_ARGB32), picture);
        QVERIFY(PngIcon(dir.filePath(QStringLiteral("missing.png"))).isNull());
    }
};

QUORVEL_TEST(StartUpIconsTest);
#include "StartUpIconsTest.moc"
