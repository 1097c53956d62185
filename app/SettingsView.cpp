// The view of the whole document: sample list, count and global settings.
#include "app/MainWindow.h"

#include "app/ParameterTable.h"

#include "msp/CodePages.h"
#include "msp/Codecs.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <algorithm>

namespace {

QString Number(long n) { return QString::number(n); }

// A name's bytes as the characters of the ANSI code page, one for one.
QString AnsiText(const msp::SampleNameBytes &bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) text.append(QChar(msp::AnsiChar(static_cast<std::uint8_t>(byte))));
    return text;
}

}  // namespace

QString MainWindow::EffectName(std::uint8_t effects)
{
    const msp::EffectLayout layout = msp::EffectLayoutOf(effects);
    // The three effect amounts, whose captions follow the chain.
    const std::pair<const char *, const char *> amounts[3] = {
        {"Text25", "Label30"}, {"Text26", "Label31"}, {"Text27", "Label32"}};
    for (int i = 0; i < 3; ++i) {
        const auto &caption = layout.amountCaptions[static_cast<std::size_t>(i)];
        auto *box = findChild<ValueBox *>(QString::fromLatin1(amounts[i].first));
        auto *label = findChild<ClickLabel *>(QString::fromLatin1(amounts[i].second));
        box->setVisible(caption.has_value());
        label->setVisible(caption.has_value());
        if (caption) label->SetCaption(QString::fromStdString(*caption));
    }
    return QString::fromStdString(layout.name);
}

void MainWindow::RefreshView()
{
    ShowDocument();
    UpdateKeyMap();
}

void MainWindow::ShowDocument()
{
    sampleList_->clear();
    for (ValueBox *box : ValueBoxes()) box->clear();
    sampleCountLabel_->SetCaption(QStringLiteral("0 SAMPLES"));
    const msp::MspRecord &record = document_->record();

    // A record that is no multisample shows nothing.
    if (!msp::HasMagic(record)) {
        ShowDocumentState();
        return;
    }

    sampleCountLabel_->SetCaption(Number(record.SampleCount) + QStringLiteral(" SAMPLES"));
    for (const ParameterRow &row : ParameterRows())
        if (row.section != ParameterSection::Sample) BoxOf(row)->setText(QString::fromStdString(ShownText(record, row, 0)));
    effectChainLabel_->SetCaption(EffectName(record.Effects));

    // A damaged file may count more samples than the record has slots.
    const int listed = msp::ListedSlots(record);
    for (int slot = 1; slot <= listed; ++slot) sampleList_->addItem(AnsiText(record.SampleName[slot]));
    ShowDocumentState();
}
