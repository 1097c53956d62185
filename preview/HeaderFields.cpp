/*
 * Holds the constant table from which the preview panel builds its WAV header boxes, captions and
 * help. MakeHeaderCaptions and BuildControls read the places and object names, and
 * DescribeControls later pairs box i with row i for the tooltip and screen reader texts, so the
 * order of the rows must stay the same between those calls.
 */
#include "preview/HeaderFields.h"

#include "preview/core/WavHeader.h"

#include <QtGlobal>
#include <array>

namespace preview {
namespace {

// Box places are in the window but caption places are in the header frame, which the panel puts at
// 5520, 960. The first caption thus starts at 5520 + 1560 = 7080 and ends at 7425, just left of
// its box at 7560, and both have their top at 960 + 240 = 1200. QT_TRANSLATE_NOOP only marks a
// text for translation and leaves it as it is; the panel's tr() looks it up at run time, so the
// context must remain the panel's class name. The captionText strings are unmarked and shown as
// written.
constexpr std::array<HeaderFieldRow, HeaderFieldCount> Rows = {{
    {0, "Text1", 7560, 1200, 615, "Label1", "RIFF", 1560, 240, 345, 195,  //
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "RIFF"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 0-3: the file's tag, RIFF.")},
    {1, "Text2", 8520, 1560, 975, "Label2", "Taille du fichier - 8", 1560, 600, 1290, 195,
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "File size - 8"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 4-7: the file's size less 8.")},
    {2, "Text3", 7560, 1800, 615, "Label3", "WAVE", 1560, 960, 480, 195,  //
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "WAVE"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 8-11: the form, WAVE.")},
    {3, "Text4", 7560, 2160, 615, "Label4", "fmt ", 1680, 1200, 255, 195,  //
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "fmt"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 12-15: the format chunk's tag.")},
    {4, "Text5", 7560, 2520, 615, "Label5", "Pcm=16", 1320, 1560, 615, 255,
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Format size"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 16-19: the format chunk's size, 16 for PCM.")},
    {5, "Text6", 7560, 2880, 615, "Label6", "1=non compressé", 600, 1920, 1335, 255,
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Format tag"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 20-21: 1 for uncompressed PCM.")},
    {6, "Text7", 7560, 3240, 615, "Label7", "1=mono/2=stéréo", 720, 2280, 1260, 195,
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Channels"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 22-23: 1 mono, 2 stereo.")},
    {7, "Text8", 8640, 1200, 855, "Label8", "Freq.", 2760, 240, 360, 195,
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Sample rate"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 24-27: samples a second.")},
    {8, "Text9", 11760, 1200, 975, "Label9", "Tx Transfert=F*NbrChan*Bit/8", 4080, 240, 2130, 195,
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Byte rate"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 28-31: rate x channels x bits / 8.")},
    {9, "Text10", 11760, 1560, 975, "Label10", "Oct/sample=NbrChan*Bit/8", 4080, 600, 2055, 255,
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Block size"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 32-33: channels x bits / 8.")},
    {10, "Text11", 13200, 1200, 495, "Label11", "Bits", 7320, 240, 255, 195,  //
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bits"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 34-35: bits a sample.")},
    {11, "Text12", 14400, 1200, 615, "Label12", "data", 8400, 240, 315, 195,  //
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "data"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 36-39: the data chunk's tag.")},
    {12, "Text13", 13920, 1560, 1095, "Label13", "Taille données", 7320, 600, 1035, 195,
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Data size"),
     QT_TRANSLATE_NOOP("SamplePreviewPanel", "Bytes 40-43: the sound data's size in bytes.")},
}};

}  // namespace

// The table has static storage, so the span and the strings it leads to stay valid for the whole
// run and callers may keep references to the rows.
std::span<const HeaderFieldRow> HeaderFieldRows() { return Rows; }

}  // namespace preview
