/*
 * Sorts a drop by what its paths are; a mixture gives back the default, refused result without
 * paths.
 */
#include "app/DroppedFiles.h"

#include <QFileInfo>

#include <algorithm>

namespace {

bool HasExtension(const QString &path, const char *extension)
{
    return QFileInfo(path).suffix().compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

}  // namespace

DroppedFiles ClassifyDrop(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile()) return {};
        paths << url.toLocalFile();
    }
    // std::all_of holds for an empty list, so without this return an empty drop would count as WAV
    // files.
    if (paths.isEmpty()) return {};
    // Tested before the extensions, so a directory named kit.wav counts as a folder.
    if (std::any_of(paths.cbegin(), paths.cend(), [](const QString &p) { return QFileInfo(p).isDir(); }))
        return paths.size() == 1 ? DroppedFiles{DroppedFiles::Kind::Folder, paths} : DroppedFiles{};
    if (std::all_of(paths.cbegin(), paths.cend(), [](const QString &p) { return HasExtension(p, "wav"); }))
        return {DroppedFiles::Kind::WavFiles, paths};
    if (paths.size() == 1 && HasExtension(paths.first(), "msp")) return {DroppedFiles::Kind::MspFile, paths};
    return {};
}
