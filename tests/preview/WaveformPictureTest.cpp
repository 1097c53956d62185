#include "support/EncodedWavs.h"
#include "support/PreviewDocument.h"
#include "support/TestRegistry.h"

#include <QLineEdit>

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
        QVERIFY(!doc.form->Text1->text().isEmpty());  // the header shows at once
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
