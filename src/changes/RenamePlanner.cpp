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

// The folder's names by their base names, each list in the folder's order,
// so that a batch of a whole folder finds each photo's group without walking
// every name again.
struct FolderIndex {
    QHash<QString, QStringList> byBase;
    QHash<QString, qsizetype> position;

    explicit FolderIndex(const QStringList& folderNames)
    {
        for (qsizetype i = 0; i < folderNames.size(); ++i) {
            byBase[baseOf(folderNames[i])] << folderNames[i];
            position.insert(folderNames[i], i);
        }
    }

    // The photo, its companions and their sidecars, in the folder's order.
    QStringList groupOf(const QString& photo) const
    {
        QStringList members = byBase.value(baseOf(photo));
        if (!members.contains(photo))
            members.prepend(photo);
        QStringList sidecars;
        for (const QString& member : members) {
            for (const QString& name : byBase.value(member)) {
                if (isSidecarOf(name, member) && !members.contains(name) && !sidecars.contains(name))
                    sidecars << name;
            }
        }
        std::sort(sidecars.begin(), sidecars.end(),
                  [&](const QString& a, const QString& b) { return position.value(a) < position.value(b); });
        return members + sidecars;
    }
};
}

QString baseOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    return dot > 0 ? name.left(dot) : name;
}

namespace {
// The search for a free name of the template. Photos of one date whose
// groups have the same endings go through the same names, counter by
// counter; the names are only ever taken, never freed, so the counters a
// photo found taken stay taken for the next one, and a burst of thousands of
// photos of one second is planned without trying each counter again for
// each photo.
struct NameSearch {
    std::set<QString> taken;
    struct Tried {
        int next = 0;        // the first counter not tried yet
        QSet<QString> names; // the names below it: a photo named so already is left
    };
    QHash<QString, Tried> tried; // by the name of counter 0 and the group's endings

    struct Found {
        std::optional<std::vector<Move>> moves; // empty for a photo named so already
        QString invalidName;                    // the name the template cannot give, if it was met
    };

    Found find(const Photo& photo, const QStringList& group, const RenameTemplate& nameTemplate)
    {
        const QString base = baseOf(photo.name);
        QString endings;
        for (const QString& member : group)
            endings += member.mid(base.size()) + QChar(0);
        Tried& seen = tried[nameTemplate.baseName(*photo.time, photo.subSeconds, 0) + QChar(0) + endings];
        Found found;
        if (seen.names.contains(base)) {
            found.moves.emplace();
            return found;
        }
        for (; seen.next < maxCounter; ++seen.next) {
            const QString newBase = nameTemplate.baseName(*photo.time, photo.subSeconds, seen.next);
            if (newBase == base) {
                found.moves.emplace(); // already named so
                return found;
            }
            seen.names.insert(newBase);
            std::vector<Move> moves;
            for (const QString& member : group) {
                const QString to = newBase + member.mid(base.size());
                // An invalid name stays invalid: the next photo of this
                // date meets it again.
                if (!RenameTemplate::isValidFileName(to)) {
                    found.invalidName = to;
                    return found;
                }
                if (taken.count(to))
                    break;
                moves.push_back({member, to});
            }
            if (moves.size() == size_t(group.size())) {
                ++seen.next;
                found.moves = std::move(moves);
                return found;
            }
        }
        return found;
    }
};

QString refusalOf(const QString& invalidName)
{
    if (invalidName.isNull())
        return noFreeName();
    return invalidName.toUtf8().size() > maxNameBytes ? tooLong() : PatternTexts::invalidName();
}
}

Plan plan(const QStringList& folderNames, const std::vector<Photo>& photos, const RenameTemplate& nameTemplate,
          const QStringList& takenNames)
{
    Plan plan;
    const FolderIndex index(folderNames);
    NameSearch search;
    search.taken.insert(folderNames.begin(), folderNames.end());
    search.taken.insert(takenNames.begin(), takenNames.end());
    std::set<QString> moved;
    for (const Photo& photo : photos) {
        if (moved.count(photo.name))
            continue; // a companion of a photo before it
        if (!photo.time) {
            plan.refused.push_back({photo.name, noDate()});
            continue;
        }
        const QStringList group = index.groupOf(photo.name);
        moved.insert(group.begin(), group.end());
        search.taken.insert(photo.name);
        const NameSearch::Found found = search.find(photo, group, nameTemplate);
        if (!found.moves) {
            plan.refused.push_back({photo.name, refusalOf(found.invalidName)});
            continue;
        }
        for (const Move& move : *found.moves) {
            search.taken.insert(move.to);
            plan.moves.push_back(move);
        }
    }
    return plan;
}

} // namespace chronoscribe::RenamePlanner
