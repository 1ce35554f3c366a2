#include "timeline/ReferencePhotoMemory.h"

#include "settings/AppSettings.h"

#include <QStringList>

namespace chronoscribe {

namespace {
// An entry is the 19 characters of the date, a space, then the path: the
// path may hold any character, the date never more than its 19.
constexpr int dateLength = 19;

QString pathOf(const QString& entry)
{
    return entry.mid(dateLength + 1);
}
} // namespace

void ReferencePhotoMemory::remember(AppSettings& settings, const QString& path, const QString& dateTimeOriginal)
{
    const QString date = dateTimeOriginal.left(dateLength);
    if (path.isEmpty() || date.size() != dateLength)
        return;
    QStringList entries = settings.referencePhotos();
    entries.removeIf([&](const QString& entry) { return pathOf(entry) == path; });
    entries.prepend(date + QLatin1Char(' ') + path);
    while (entries.size() > capacity)
        entries.removeLast();
    settings.setReferencePhotos(entries);
}

QString ReferencePhotoMemory::find(const AppSettings& settings,
                                   const std::function<QString(const QString& path)>& dateOf)
{
    for (const QString& entry : settings.referencePhotos()) {
        const QString path = pathOf(entry);
        const QString date = dateOf(path);
        if (!path.isEmpty() && !date.isNull() && date.left(dateLength) == entry.left(dateLength))
            return path;
    }
    return {};
}

} // namespace chronoscribe
