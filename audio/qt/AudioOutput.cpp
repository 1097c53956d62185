#include "audio/qt/AudioOutput.h"

#include "audio/qt/SinkFeeder.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <mutex>

namespace {

QAudioFormat StereoFormat(QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat format;
    format.setSampleRate(AudioOutput::Rate);
    format.setChannelCount(2);
    format.setSampleFormat(sampleFormat);
    return format;
}

QAudioFormat FormatFor(const QAudioDevice &device)
{
    const QAudioFormat floats = StereoFormat(QAudioFormat::Float);
    return device.isFormatSupported(floats) ? floats : StereoFormat(QAudioFormat::Int16);
}

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::Shared()
{
    static std::mutex mutex;
    static std::weak_ptr<AudioOutput> shared;
    const std::lock_guard lock(mutex);
    std::shared_ptr<AudioOutput> output = shared.lock();
    if (!output) shared = output = std::make_shared<AudioOutput>();
    return output;
}

AudioOutput::AudioOutput()
{
    thread_.setObjectName(QStringLiteral("audio output"));
    host_ = std::make_unique<QObject>();
    host_->moveToThread(&thread_);
    thread_.start();
    // The sound system is asked for its device on the output's thread: that
    // can take a while, and the event thread must not wait for it.
    QMetaObject::invokeMethod(
        host_.get(), [this] { OpenSink(); }, Qt::QueuedConnection);
}

void AudioOutput::OpenSink()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        missing_ = true;
        return;
    }
    const QAudioFormat format = FormatFor(device);
    sink_ = new QAudioSink(device, format);
    sink_->setBufferSize(format.bytesForDuration(BufferMilliseconds * 1000));
    feeder_ = new SinkFeeder(mixer_, *sink_, onset_);
}

AudioOutput::~AudioOutput()
{
    QMetaObject::invokeMethod(
        host_.get(),
        [this] {
            delete feeder_;
            delete sink_;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    thread_.wait();
}

std::chrono::steady_clock::time_point AudioOutput::LastOnset() const
{
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(onset_.load()));
}
