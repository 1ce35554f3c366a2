#include "changes/RenamePlanner.h"

#include "changes/PatternTexts.h"

#include <QCoreApplication>

#include <algorithm>

#include <set>

namespace chronoscribe::RenamePlanner {

namespace {
// More photos of one name and date than a burst holds: the template leaves
// them apart by too little.
constexpr int maxCounter = 100000;
constexpr qsizetype maxNameBytes = 255;

QString noDate()
{
    return QCoreApplication::translate("RenamePlanner", "The photo has no date to name it after.");
}

QString noFreeName()
{
    return QCoreApplication::translate("RenamePlanner", "No free name of the template is left for the photo.");
}

QString tooLong()
{
    return QCoreApplication::translate("RenamePlanner",
                                       "The new name would be longer than the 255 bytes a file name may have.");
}

bool isSidecarOf(const QString& name, const QString& member)
{
    return name.size() == member.size() + 4 && name.startsWith(member)
        && name.endsWith(QLatin1String(".xmp"), Qt::CaseInsensitive);
}

// The photo, its companions and their sidecars, in the folder's order.
QStringList groupOf(const QString& photo, const QStringList& folderNames)
{
    const QString base = baseOf(photo);
    QStringList members;
    for (const QString& name : folderNames) {
        if (baseOf(name) == base && name.startsWith(base))
            members << name;
    }
    if (!members.contains(photo))
        members.prepend(photo);
    QStringList group = members;
    for (const QString& name : folderNames) {
        if (!group.contains(name)
            && std::any_of(members.begin(), members.end(), [&](const QString& m) { return isSidecarOf(name, m); }))
            group << name;
    }
    return group;
}
}

QString baseOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    return dot > 0 ? name.left(dot) : name;
}

Plan plan(const QStringList& folderNames, const std::vector<Photo>& photos, const RenameTemplate& nameTemplate)
{
    Plan plan;
    std::set<QString> taken(folderNames.begin(), folderNames.end());
    std::set<QString> moved;
    for (const Photo& photo : photos) {
        if (moved.count(photo.name))
            continue; // a companion of a photo before it
        if (!photo.time) {
            plan.refused.push_back({photo.name, noDate()});
            continue;
        }
        const QString base = baseOf(photo.name);
        const QStringList group = groupOf(photo.name, folderNames);
        moved.insert(group.begin(), group.end());
        taken.insert(photo.name);
        std::optional<std::vector<Move>> chosen;
        bool invalid = false;
        QString invalidName;
        for (int counter = 0; !chosen && !invalid && counter < maxCounter; ++counter) {
            const QString newBase = nameTemplate.baseName(*photo.time, photo.subSeconds, counter);
            if (newBase == base) {
                chosen.emplace(); // already named so
                break;
            }
            std::vector<Move> moves;
            for (const QString& member : group) {
                const QString to = newBase + member.mid(base.size());
                invalid = !RenameTemplate::isValidFileName(to);
                if (invalid)
                    invalidName = to;
                if (invalid || taken.count(to))
                    break;
                moves.push_back({member, to});
            }
            if (moves.size() == size_t(group.size()))
                chosen = std::move(moves);
        }
        if (!chosen) {
            const QString reason = !invalid                    ? noFreeName()
                : invalidName.toUtf8().size() > maxNameBytes ? tooLong()
                                                             : PatternTexts::invalidName();
            plan.refused.push_back({photo.name, reason});
            continue;
        }
        for (const Move& move : *chosen) {
            taken.insert(move.to);
            plan.moves.push_back(move);
        }
    }
    return plan;
}

} // namespace chronoscribe::RenamePlanner
