#include "app/WindowAccess.h"
#include "support/EncodedWavs.h"
#include "support/PreviewDocument.h"
#include "support/TestRegistry.h"

#include "ui/Twips.h"

#include <QLineEdit>
#include <QPainter>

using namespace std::string_literals;

namespace {

// Pictures of canonical files as the waveform drew them before files of
// other kinds were decoded; kept to hold the canonical drawing to the pixel.
QString GoldenPath(const char *name) { return QStringLiteral(QUORVEL_GOLDEN_DIR "/%1.png").arg(QLatin1String(name)); }

QImage PictureOf(const std::string &bytes)
{
    PreviewDocument doc({QStringLiteral("WAVE")});
    doc.Write(QStringLiteral("WAVE.wav"), bytes);
    doc.ReleaseOn(0);
    return doc.Picture().convertToFormat(QImage::Format_RGB32);
}

std::vector<std::int16_t> Sweep(std::size_t count)
{
    std::vector<std::int16_t> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / double(count);
        values[i] = static_cast<std::int16_t>(30000 * t * std::sin(2 * M_PI * 7 * t * t * 10));
    }
    return values;
}

// The waveform of a canonical file as the drawing rule places it, drawn here
// from the file's bytes: with D the header's data size and a picture `width`
// twips wide, sample 0 lies at the left edge, then sample 1 and every
// floor(max(1, D / width))-th after it while 2i <= D, each at
// x = width * 2i / D; a value is read little-endian at byte 44 + 2i (a byte
// past the end of the file reads 0) and drawn at y = height * (32768 - value)
// / 65536. Over it go grey lines at a quarter and at three quarters of the
// height and a black line halfway.
QImage DrawnByTheRule(const std::string &bytes, const PictureBox &box)
{
    const auto byteAt = [&](std::size_t at) { return at < bytes.size() ? std::uint8_t(bytes[at]) : 0; };
    const auto dataSize = std::int32_t(byteAt(40) | byteAt(41) << 8 | byteAt(42) << 16 | byteAt(43) << 24);
    const double width = twips::Width(&box), height = twips::Height(&box);
    const double toPxX = twips::DpiX() / twips::PerInch, toPxY = twips::DpiY() / twips::PerInch;
    const auto point = [&](std::int64_t i, double x) {
        const auto value = std::int16_t(byteAt(std::size_t(44 + 2 * i)) | byteAt(std::size_t(45 + 2 * i)) << 8);
        return QPointF(x * toPxX, height * (32768 - std::int32_t{value}) / 65536.0 * toPxY);
    };
    QList<QPointF> points{point(0, 0.0)};
    const auto every = std::int64_t(std::max(1.0, dataSize / width));
    for (std::int64_t i = 1; 2 * i <= dataSize; i += every) points.append(point(i, width * double(2 * i) / dataSize));

    QPixmap picture(box.Drawing().size());
    picture.fill(box.BackColor());
    QPainter painter(&picture);
    painter.setPen(box.ForeColor());
    painter.drawPoint(points.first());
    painter.drawPolyline(points.constData(), int(points.size()));
    const auto line = [&](double y, const QColor &color) {
        painter.setPen(color);
        painter.drawLine(QPointF(0, y * toPxY), QPointF(width * toPxX, y * toPxY));
    };
    line(height / 4, QColor(0x80, 0x80, 0x80));
    line(3 * height / 4, QColor(0x80, 0x80, 0x80));
    line(height / 2, Qt::black);
    painter.end();
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class WaveformPictureTest : public QObject {
    Q_OBJECT
private slots:
    void canonicalFilesDrawAsBefore_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const auto row = [](const char *name, const std::string &bytes) {
            QTest::newRow(name) << QByteArray::fromStdString(bytes);
        };
        row("tone-1000-bytes", wavfixtures::Wav({}, wavfixtures::Tone(441, 500.0 / 44100, 44100, 20000)));
        row("sweep-100000-bytes", wavfixtures::Wav({}, wavfixtures::Samples(Sweep(50000))));
        row("full-scale-with-sampler-chunk",
            wavfixtures::Wav({}, wavfixtures::Samples({32767, -32768, 0, 32767, -32768, 16384}), wavfixtures::SamplerChunk()));
        // A data size that claims half the samples: the drawing spans the claimed half.
        std::string claimsHalf = wavfixtures::Wav({}, wavfixtures::Samples(Sweep(4000)));
        claimsHalf[40] = static_cast<char>(4000 & 0xFF);
        claimsHalf[41] = static_cast<char>(4000 >> 8);
        row("data-size-claims-half", claimsHalf);
        row("22050-hz", wavfixtures::Wav({22050, 1, 16, 1}, wavfixtures::Tone(100, 0.2, 22050, 32000)));
    }

    void canonicalFilesDrawAsBefore()
    {
        QFETCH(QByteArray, bytes);
        const QImage golden(GoldenPath(QTest::currentDataTag()));
        QVERIFY2(!golden.isNull(), "the golden picture is missing");
        QCOMPARE(PictureOf(bytes.toStdString()), golden.convertToFormat(QImage::Format_RGB32));
    }

    // The same files against pictures drawn here from the rule, so that a fault
    // in the drawing cannot pass by making the golden pictures anew.
    void canonicalFilesDrawByTheRule_data() { canonicalFilesDrawAsBefore_data(); }

    void canonicalFilesDrawByTheRule()
    {
        QFETCH(QByteArray, bytes);
        PreviewDocument doc({QStringLiteral("WAVE")});
        doc.Write(QStringLiteral("WAVE.wav"), bytes.toStdString());
        doc.ReleaseOn(0);
        const QImage drawn = doc.Picture().convertToFormat(QImage::Format_RGB32);
        const QImage expected = DrawnByTheRule(bytes.toStdString(), *Widget<PictureBox>(*doc.form, "Picture2"));
        QCOMPARE(drawn.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    // Every other kind draws the picture of a canonical file holding its decoded first channel.
    void otherKindsDrawTheirDecodedSound_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frames");
        const std::vector<encodedwavs::Kind> kinds = encodedwavs::OtherKinds();
        for (std::size_t k = 0; k < kinds.size(); ++k)
            for (const int frames : {3000, 100000})  // every frame drawn; one in 21
                QTest::addRow("%s-%d-frames", kinds[k].name, frames) << int(k) << frames;
    }

    void otherKindsDrawTheirDecodedSound()
    {
        QFETCH(int, kind);
        QFETCH(int, frames);
        const encodedwavs::Kind encoding = encodedwavs::OtherKinds()[static_cast<std::size_t>(kind)];
        const std::vector<std::int16_t> sound = Sweep(static_cast<std::size_t>(frames));
        const QImage decoded = PictureOf(encodedwavs::Wav(encoding, sound));
        const QImage canonical = PictureOf(wavfixtures::Wav({}, wavfixtures::Samples(encodedwavs::Decoded(encoding, sound))));

        QCOMPARE(decoded, canonical);
    }

    // A long sound that must be decoded is drawn off the event thread: the
    // click returns at once with the picture cleared, and the drawing follows,
    // the same as that of a canonical file holding the sound.
    void longDecodedSoundIsDrawnAfterTheClick()
    {
        const encodedwavs::Kind stereo = encodedwavs::OtherKinds()[5];
        QCOMPARE(stereo.name, "16-bit-stereo");
        const std::vector<std::int16_t> sound = Sweep(400000);
        const QImage canonical = PictureOf(wavfixtures::Wav({}, wavfixtures::Samples(encodedwavs::Decoded(stereo, sound))));

        PreviewDocument doc({QStringLiteral("LONG")});
        const QImage cleared = doc.Picture().convertToFormat(QImage::Format_RGB32);
        doc.Write(QStringLiteral("LONG.wav"), encodedwavs::Wav(stereo, sound));
        doc.ReleaseOn(0);
        QVERIFY(!Widget<QLineEdit>(*doc.form, "Text1")->text().isEmpty());  // the header shows at once
        QCOMPARE(doc.Picture().convertToFormat(QImage::Format_RGB32), cleared);
        QTRY_COMPARE(doc.Picture().convertToFormat(QImage::Format_RGB32), canonical);
    }

    // A preview asked for while a long one is decoded wins: the older picture never replaces it.
    void laterPreviewOutdatesALongDecode()
    {
        const encodedwavs::Kind stereo = encodedwavs::OtherKinds()[5];
        PreviewDocument doc({QStringLiteral("LONG"), QStringLiteral("SHORT")});
        doc.Write(QStringLiteral("LONG.wav"), encodedwavs::Wav(stereo, Sweep(400000)));
        const std::string shortSound = wavfixtures::Wav({}, wavfixtures::Tone(441, 0.05, 44100, 20000));
        doc.Write(QStringLiteral("SHORT.wav"), shortSound);
        const QImage shortPicture = PictureOf(shortSound);
        doc.ReleaseOn(0);
        doc.ReleaseOn(1);
        QCOMPARE(doc.Picture().convertToFormat(QImage::Format_RGB32), shortPicture);
        QTest::qWait(1500);
        QCOMPARE(doc.Picture().convertToFormat(QImage::Format_RGB32), shortPicture);
    }
};
QUORVEL_TEST(WaveformPictureTest);

#include "WaveformPictureTest.moc"
