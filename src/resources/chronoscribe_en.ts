<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>print this list</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>print the usage and the options of one command</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>print the version</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>every date a photo holds, one per line: source, name and text</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>shift to earlier times</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>print no summary line</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>also print each photo with its old and new dates</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>the photo whose DateTimeOriginal is to become the moment given</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>each camera&apos;s median clock error against the GPS time of its photos</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>the zone of the clock of a photo without an offset tag</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>the zone the photos were taken in</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>finish the interrupted save: every photo gets all of its new dates</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>put every photo of the interrupted save back as it was</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>print this help</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>list the metadata of a photo as the information window shows it</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>shift the dates of photos by an interval and save them in place</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>set the dates of photos to one date-time and save them in place</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>list the saves in the journal, newest first: id, when, command, photos</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>also the paths FILE lists, one a line; - reads them from the standard input</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>the paths of the lists are separated by NUL bytes, not by lines</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>only the photos in a folder named, none of the folders below it</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>print comma-separated values under a line of column names</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>each photo gets the modification time of its file</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>set the dates of each photo to the modification time of its file</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>copy one date of each photo to its other dates; a photo without that date is named and left</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime needs now, keep or original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>&apos;%1&apos; is no list of original, digitized and edited</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>a value</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>set %Ln photo</numerusform>
            <numerusform>set %Ln photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>shifted %Ln photo</numerusform>
            <numerusform>shifted %Ln photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>(%Ln date)</numerusform>
            <numerusform>(%Ln dates)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln photo holds no dates</numerusform>
            <numerusform>%Ln photos hold no dates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln photo holds none of these dates</numerusform>
            <numerusform>%Ln photos hold none of these dates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln date left as it is (no valid date)</numerusform>
            <numerusform>%Ln dates left as they are (no valid dates)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>offset tags updated in %Ln photo</numerusform>
            <numerusform>offset tags updated in %Ln photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln photo not saved</numerusform>
            <numerusform>%Ln photos not saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln photo not confirmed on disk</numerusform>
            <numerusform>%Ln photos not confirmed on disk</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>nothing was written: %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>left as it is: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>nothing was undone: %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln photo had nothing to move</numerusform>
            <numerusform>%Ln photos had nothing to move</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln date left</numerusform>
            <numerusform>%Ln dates left</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>let a damaged record that reads as this save go, once its photos are checked</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>write again the dates of the save undone last, unless a save came after that undo</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>%Ln date added</numerusform>
            <numerusform>%Ln dates added</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>the new name of each photo, made of its date (see below)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>list every rename it would make (old and new path), and rename nothing</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>also print each file renamed with its old and new path</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>rename photos after their dates, with their companions and sidecars, as one save</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>would rename %Ln photo</numerusform>
            <numerusform>would rename %Ln photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>renamed %Ln photo</numerusform>
            <numerusform>renamed %Ln photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>(%Ln file)</numerusform>
            <numerusform>(%Ln files)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln photo already named so</numerusform>
            <numerusform>%Ln photos already named so</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>a list such as original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now, keep or original</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original, digitized or edited</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name or given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>&apos;%1&apos; is no list of the extensions of photos: %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>the photos were written, but the journal could not mark the save finished: %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>nothing was written: no room to hold the listing</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1 &quot;%2&quot; is no valid date and was left as it is</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>undone</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation type="unfinished">nothing written</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>, %1 bytes kept</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>the journal holds a damaged record at byte %1 (it reads as save %2)</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>(the save is left unfinished: see chronoscribe-cli recover)</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>save %1 (%2) is in progress in another process; it is left alone</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>no interrupted save</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>completed save %1: %n photo written</numerusform>
            <numerusform>completed save %1: %n photos written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>rolled back save %1: %n photo written</numerusform>
            <numerusform>rolled back save %1: %n photos written</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>forgot the damaged record that reads as save %1</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>dates in UTC: %1 in %2</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>the name gives the day alone: each date keeps its time, else 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>the name&apos;s clock is UTC: read at %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>&apos;%1&apos; is no pattern of a name: %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from needs original, digitized or edited, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order needs name or given, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>the end %1 comes before the start %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>the journal holds no save %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>the journal holds no save left to undo</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>the journal holds no save</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>nothing was undone: save %1 (%2) is in progress in another process</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>undid save %1: %n photo put back</numerusform>
            <numerusform>undid save %1: %n photos put back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>; %n photo left as it is</numerusform>
            <numerusform>; %n photos left as they are</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>nothing was redone: %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>no undo is left to redo</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>redid save %1: %n photo written again</numerusform>
            <numerusform>redid save %1: %n photos written again</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>The photo&apos;s structure could not be read, so no date can be added to it.</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>Its folder cannot be listed: %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>A file to rename with it cannot be found: %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>The folder cannot be opened: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 cannot be renamed to %2: %3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>The folder could not be flushed to disk: %1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>its file system cannot rename without the risk of replacing a file</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>A pattern needs at least %Y, %m and %d.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>The photo changed since it was read; nothing was written.</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>owner %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>mode %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>extended attributes</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>extended attribute %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>The new file cannot be made beside the photo: %1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>The new file cannot be written beside the photo: %1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>The new file cannot be flushed to disk: %1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>The new file cannot take the photo&apos;s place: %1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>The photo&apos;s folder cannot be opened: %1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>The photo was rewritten, but its folder could not be flushed to disk: %1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>The photo is no regular file, so it is not rewritten.</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>Byte Order</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>New Subfile Type</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>Subfile Type</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Image Width</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>Image Length</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>Bits per Sample</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>Photometric Interpretation</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>Thresholding</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>Cell Width</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Cell Length</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>Fill Order</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>Document Name</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>Image Description</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>Strip Offsets</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>Samples per Pixel</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>Rows per Strip</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>Strip Byte Counts</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>Min Sample Value</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>Max Sample Value</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>X Resolution</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Y Resolution</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>Planar Configuration</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Page Name</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X Position</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y Position</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>Free Offsets</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>Free Byte Counts</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>Gray Response Unit</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>Gray Response Curve</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>T4 Options</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>T6 Options</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>Resolution Unit</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Page Number</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Transfer Function</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Date Time</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Host Computer</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translation>Predictor</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>White Point</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>Primary Chromaticities</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>Color Map</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>Halftone Hints</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>Tile Width</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>Tile Length</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>Tile Offsets</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>Tile Byte Counts</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>Ink Set</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>Ink Names</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>Number of Inks</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>Dot Range</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>Target Printer</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>Extra Samples</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>Sample Format</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>S Min Sample Value</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>S Max Sample Value</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>Transfer Range</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>JPEG Proc</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>JPEG Interchange Format</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>JPEG Interchange Format Length</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>JPEG Restart Interval</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>JPEG Lossless Predictors</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>JPEG Point Transforms</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>JPEG Q Tables</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>JPEG DC Tables</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>JPEG AC Tables</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>YCbCr Coefficients</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>YCbCr SubSampling</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>YCbCr Positioning</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>Reference Black White</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>Strip Row Counts</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>XMP Data</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>Image ID</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC Profile</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>Image Layer</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>Time Zone Offset</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>TIFF/EP Standard ID</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>Image Source Data</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translation>Print Image Matching</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>Maker Note Safety</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>Unknown2 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>Unknown3 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>ISO Speed Ratings</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Exposure Time</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>F Number</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Exposure Program</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>Spectral Sensitivity</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>Photographic Sensitivity</translation>
    </message>
    <message>
        <source>OECF</source>
        <translation>OECF</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>Self Timer Mode</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>Sensitivity Type</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS (Standard Output Sensitivity)</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI (Recommended Exposure Index)</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>ISO Speed</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>ISO Speed Latitude yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>ISO Speed Latitude zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Exif Version</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Date Time Original</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Date Time Digitized</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Google Plus Upload Code</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>Offset Time</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>Offset Time Original</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>Offset Time Digitized</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>Components Configuration</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>Compressed Bits per Pixel</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>Shutter Speed Value</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Aperture Value</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>Brightness Value</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>Exposure Bias Value</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Max Aperture Value</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Subject Distance</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Metering Mode</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Light Source</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focal Length</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Subject Area</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>Maker Note</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>User Comment</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>Subsecond Time</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>Subsecond Time Original</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>Subsecond Time Digitized</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>Water Depth</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>Camera Elevation Angle</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Flashpix Version</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Color Space</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>Pixel X Dimension</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>Pixel Y Dimension</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>Related Sound File</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>DCF Interoperability Data</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>Flash Energy</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>Spatial Frequency Response</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>Focal Plane X Resolution</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>Focal Plane Y Resolution</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>Focal Plane Resolution Unit</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Subject Location</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Exposure Index</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Sensing Method</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>File Source</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Scene Type</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>CFA Pattern</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>Custom Rendered</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Exposure Mode</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Digital Zoom Ratio</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Focal Length in 35mm Film</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Scene Capture Type</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Gain Control</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>Device Setting Description</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>Subject Distance Range</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>Image Unique ID</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Camera Owner Name</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Body Serial Number</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>Lens Specification</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Lens Make</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Lens Model</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Lens Serial Number</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>Image Title</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Photographer</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>Image Editor</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>Camera Firmware</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>RAW Developing Software</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>Image Editing Software</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>Metadata Editing Software</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>Composite Image</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>Source Image Number of Composite Image</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>Source Exposure Times of Composite Image</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>Interoperability Index</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Interoperability Version</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>Related Image File Format</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>Related Image Width</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>Related Image Length</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>GPS Version</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>GPS Latitude Reference</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>GPS Latitude</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>GPS Longitude Reference</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>GPS Longitude</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>GPS Altitude Reference</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>GPS Altitude</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>GPS Time Stamp</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>GPS Satellites</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>GPS Status</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>GPS Measure Mode</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>GPS DOP</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>GPS Speed Reference</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>GPS Speed</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>GPS Track Reference</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>GPS Track</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>GPS Image Direction Reference</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>GPS Image Direction</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>GPS Map Datum</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>GPS Destination Latitude Reference</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>GPS Destination Latitude</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>GPS Destination Longitude Reference</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>GPS Destination Longitude</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>GPS Destination Bearing Reference</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>GPS Destination Bearing</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>GPS Destination Distance Reference</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>GPS Destination Distance</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>GPS Processing Method</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>GPS Area Information</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>GPS Date Stamp</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>GPS Differential</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>GPS Horizontal Positioning Error</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>JFIF Version</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>Density Unit</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>X Density</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Y Density</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>Thumbnail Width</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>Thumbnail Height</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>dpc</source>
        <translation>dpc</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>No Units</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Infinity</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Uncompressed</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>JPEG Compression</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>Palette Color</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>Transparency Mask</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 Top-Left</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 Top-Right</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 Bottom-Right</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 Bottom-Left</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 Left-Top</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 Right-Top</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 Right-Bottom</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 Left-Bottom</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimeters</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>Co-sited</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Not Defined</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>Normal Program</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Aperture Priority</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Shutter Priority</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Creative Program</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Action Program</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Portrait Mode</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Landscape Mode</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>Center Weighted Average</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Multi-Spot</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Partial</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsten</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>Fine Weather</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>Cloudy Weather</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>Daylight Fluorescent</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Standard Light A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Standard Light B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Standard Light C</translation>
    </message>
    <message>
        <source>D55</source>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>ISO Studio Tungsten</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>Other Light Source</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>Day White Fluorescent</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>Cool White Fluorescent</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>White Fluorescent</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>Day White Fluorescent</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>Cool White Fluorescent</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>White Fluorescent</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>Warm White Fluorescent</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Uncalibrated</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>Scanner of Transparent Type</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>Scanner of Reflex Type</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>DSC</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>Directly Photographed Image</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>Normal Process</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>Custom Process</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>Auto Bracket</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Auto White Balance</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Manual White Balance</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>Did not Fire</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Fired</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>Fired, Return Light not Detected</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>Fired, Return Light Detected</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>Fired, Compulsory Flash Mode</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>Fired, Compulsory Flash Mode, Return Light not Detected</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>Fired, Compulsory Flash Mode, Return Light Detected</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>Did not Fire, Compulsory Flash Suppression Mode</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>Did not Fire, Auto Mode</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>Fired, Auto Mode</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>Fired, Auto Mode, Return Light not Detected</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>Fired, Auto Mode, Return Light Detected</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>No Flash Function</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>Fired, Red-eye Reduction Mode</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Fired, Red-eye Reduction Mode, Return Light not Detected</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Fired, Red-eye Reduction Mode, Return Light Detected</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>Fired, Auto Mode, Red-eye Reduction Mode</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>One-Chip Color Area Sensor</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>Two-Chip Color Area Sensor</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>Three-Chip Color Area Sensor</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>Color Sequential Area Sensor</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>Trilinear Sensor</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>Color Sequential Linear Sensor</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Night Scene</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>Low Gain Up</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>High Gain Up</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>Low Gain Down</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>High Gain Down</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>Low Saturation</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>High Saturation</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>Soft Sharpness</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>Hard Sharpness</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>Close View</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>Distant View</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>Above Sea Level</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>Below Sea Level</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>Above Ellipsoidal Surface</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>Below Ellipsoidal Surface</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>XMP packet at byte %1 left as it is (it does not parse)</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 left as it is (the new date has no text of its length)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 left as it is (no date this program can write back)</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n date could not follow the change and was left as it is.</numerusform>
            <numerusform>%n dates could not follow the change and were left as they are.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>The photos&apos; other dates were saved. Other programs may show these dates as they were.</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>… and %n more, listed under Show Details.</numerusform>
            <numerusform>… and %n more, listed under Show Details.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>The pattern holds %1, which is no field it knows.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>It was not renamed: a rename before it in its folder failed.</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>The photo has no date to name it after.</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>No free name of the template is left for the photo.</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>The new name would be longer than the 255 bytes a file name may have.</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>Save %1 (%2), begun %3, was not finished.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n photo holds its new dates.</numerusform>
            <numerusform>%n photos hold its new dates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n photo still holds its old dates.</numerusform>
            <numerusform>%n photos still hold their old dates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n photo holds some old and some new dates.</numerusform>
            <numerusform>%n photos hold some old and some new dates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n photo will be left alone either way:</numerusform>
            <numerusform>%n photos will be left alone either way:</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>The save journal in %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>Another file has taken its place since the save.</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>Its size has changed since the save.</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>Another program has changed its dates since the save.</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>It no longer holds the dates this save wrote.</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>It already holds these dates.</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>The journal holds two different records of it.</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>The journal holds no save %1.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>The save journal in %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>Save %1 is still in progress, in another window or another program.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>other users may write to it</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>It is not a photo or sidecar of a kind Chronoscribe reads.</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>The journal holds no damaged record that reads as save %1.</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>shift back by %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>shift by %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>dates from the file names, pattern %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>dates from another date: %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>set to %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>times spread: %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>time zone %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>synchronized with reference photo %1</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation type="unfinished">saved from a window</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished">%1 to %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>dates from the file names</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>dates from the modification times</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>synchronized with GPS time, zone %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>synchronized with GPS time</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>pasted dates</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>back to the saved dates</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>undo of save %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>redo of save %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>completion of interrupted save %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>roll-back of interrupted save %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n file has its new name.</numerusform>
            <numerusform>%n files have their new names.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n file still has its old name.</numerusform>
            <numerusform>%n files still have their old names.</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>Names after dates are put back all together or not at all, in the order the saves were made.</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation type="unfinished">Save %1 changed these photos later. Undo save %1 first.</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>Shown in local time, %1; the file holds %2 UTC.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>About Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>Corrects the recorded dates and times of photographs.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence: %1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (not available)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Built on %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>Hide Information</source>
        <translation>Hide Information</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Show Information</translation>
    </message>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>A save was interrupted before it finished.</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Roll Back</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>Some photos of the interrupted save were left as they are.</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>In %1:</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>The interrupted save was completed: %n photo written.</numerusform>
            <numerusform>The interrupted save was completed: %n photos written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>The interrupted save was rolled back: %n photo written.</numerusform>
            <numerusform>The interrupted save was rolled back: %n photos written.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>Came&amp;ra:</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>Show the photos of one camera only</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>Apply and the commands of the Edit and Tools menus change only the photos shown.</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>All Cameras (%n photo)</numerusform>
            <numerusform>All Cameras (%n photos)</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>No Camera Named</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, serial number %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1 (%n photo)</numerusform>
            <numerusform>%1 (%n photos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <translation type="unfinished">Backward</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished">Forward</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation type="unfinished">Set Time</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation type="unfinished">Shift the dates backward or forward, or set them to one date and time</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation type="unfinished">Shift the dates</translation>
    </message>
    <message>
        <source>by:</source>
        <translation type="unfinished">by:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished">Years</translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished">Months</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished">Days</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished">Hours</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished">Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished">Seconds</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation type="unfinished">Change:</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation type="unfinished">Some dates would leave the range 0001-01-01 to 9999-12-31.</translation>
    </message>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation type="unfinished">Backward</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation type="unfinished">Forward</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;pply</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Year</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Month</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Day</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>Ho&amp;ur</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>Mi&amp;nute</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>&amp;Second</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Original</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>Di&amp;gitized</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>Ed&amp;ited Date</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation type="unfinished">File Name</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished">Original</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>New Original</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>A date would leave the years 1 to 9999.</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Offset tags become %1.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation type="unfinished">No Date-Time</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>No date would change.</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>None of the checked photos takes part in this correction.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>No offset tag to update.</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>An offset tag cannot be updated in place.</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>Left alone: other camera.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>Left alone: no OffsetTimeOriginal and no --from.</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>Left alone: no DateTimeOriginal.</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>No GPS date and time.</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>No offset tag and no --zone: its clock error is unknown.</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>Left alone: no photo of this camera has a GPS time.</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>Left alone: the interval is too large.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>Left alone: its times are UTC and name the same moment in any zone.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>Zone taken from its XMP and IPTC dates: %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation type="unfinished">The reference photo has no DateTimeOriginal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation type="unfinished">&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copy One Date to the Others…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished">Original</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation type="unfinished">Digitized</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>Copy the date:</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>No other date is chosen to change in the window.</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>The other dates become %1.</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation type="unfinished">Edited Date</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>Multiple Values</translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished">Year</translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished">Month</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished">Day</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished">Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished">Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished">Second</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>Subsecond</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>Stepper</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>Stepper of %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n photo gets new dates.</numerusform>
            <numerusform>%n photos get new dates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n photo gets none and is left as it is.</numerusform>
            <numerusform>%n photos get none and are left as they are.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>Left alone: its name gives no date.</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>Left alone: no modification time to take.</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>Left alone: no such date to copy.</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>Left alone: it holds none of the dates to set.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Day Count Calculator</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>The file was changed by another program after it was opened.</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>“%1” could not be saved.</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>%1 file could not be saved.</numerusform>
            <numerusform>%1 files could not be saved.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>Files saved: %1</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>The dates were written, but the file could not be read again.</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>A date lies outside the years 1 to 9999.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>Do you want to save the changes made to “%1”?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Your changes will be lost if you don&apos;t save them.</translation>
    </message>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>“%1” is read-only: %2</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [Read-Only]</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>The dates already written were put back.</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>These dates may hold their new values: %1.</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>The new dates of “%1” were written but could not be confirmed on disk.</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>the new dates were written but could not be confirmed on disk</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation type="unfinished">The file no longer exists.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>The new dates were written but could not be confirmed on disk.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>The new dates were written but could not be confirmed on disk:</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>The same file is also open as “%1”, whose dates were saved instead.</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>The sidecar “%1”: %2</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>There is %n photo with unsaved changes. Do you want to save it before closing?</numerusform>
            <numerusform>There are %n photos with unsaved changes. Do you want to save them before closing?</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>The clipboard holds no date and time to paste.</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>These dates cannot be written where the file holds them: %1. Nothing was written.</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>Not saved: the save was stopped before this photo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>The file %1 cannot be read to add the dates it lacks.</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>Could not be opened.</source>
        <translation>“%1” could not be opened.</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>The files could not be opened.</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>It uses a file format that Chronoscribe does not recognize.</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>An unknown cause.</translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>How would you like to open them?</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>Open in One Window</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>Open in Separate Windows</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>No such file.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>It is a folder.</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>You are opening %n file.</numerusform>
            <numerusform>You are opening %n files.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>It begins as a JPEG, but its picture is cut short or damaged.</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>There is no photo to open.</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>Nothing in %1 is a photo or movie that Chronoscribe opens.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>Photos saved</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>%Ln photo saved.</numerusform>
            <numerusform>%Ln photos saved.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>Photos opened</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>%Ln photo opened.</numerusform>
            <numerusform>%Ln photos opened.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Synchronise with GPS…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>Only the photos’ offset tags</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>Read the clocks in zone:</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>Unknown camera</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1: clock error %2 (from %3 of its %n photo)</numerusform>
            <numerusform>%1: clock error %2 (from %3 of its %n photos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1: clock error unknown (its %n photo has no GPS time and zone)</numerusform>
            <numerusform>%1: clock error unknown (none of its %n photos has a GPS time and a zone)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe Help</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>About Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe Help</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2 when saved</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>Adjust by Offset</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Date Time Original:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Date Time Digitized:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Date Time Edited:</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>Dates can be changed once every photo is read.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Open Files</source>
        <translation>Open Files</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparing...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelling...</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>Loading %1 file...</numerusform>
            <numerusform>Loading %1 files...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Save A&amp;ll</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>Check All Files</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>Uncheck All Files</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>Check Selected Files</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>Uncheck Selected Files</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>Small List</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>Medium List</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>Large List</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Show Information</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Show Preview</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Day Count Calculator</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Clear Menu</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Increase Contrast</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Show Tab Bar</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>Show Previous Tab</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>Show Next Tab</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>Move Tab to New Window</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>Merge All Windows</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Enter Full Screen</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>File Modification Time</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>Time of the Save</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>Keep the File’s Time</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation type="unfinished">Date Time Original</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>Check Only Selected Photos</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>Check Photos of the Same Camera</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Synchronise with Reference Photo…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>Change Time Zone…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Synchronise with GPS…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>Saved Changes…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>Dates from File Names…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Dates from Modification Times…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copy One Date to the Others…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>Spread Times…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>Apply Change</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>Show Checked Photos Only</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Re&amp;vert to Saved</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>Revert All &amp;to Saved</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>Reloa&amp;d from Disk</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Rename Photos from Dates…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>Multiple Values</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Dates from Modification Times…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Set Time</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>This date is no valid date and was left as it is.</numerusform>
            <numerusform>These dates are no valid dates and were left as they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1 (%n photo)</numerusform>
            <numerusform>%1 (%n photos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>%1 of %n photo checked, %2 unsaved</numerusform>
            <numerusform>%1 of %n photos checked, %2 unsaved</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>&amp;Save %n Photo</numerusform>
            <numerusform>&amp;Save %n Photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>Save A&amp;ll %n Photo</numerusform>
            <numerusform>Save A&amp;ll %n Photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Revert to Saved</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>Last applied: set to %1, to %n photo</numerusform>
            <numerusform>Last applied: set to %1, to %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Last applied: forward by %1, to %n photo</numerusform>
            <numerusform>Last applied: forward by %1, to %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Last applied: backward by %1, to %n photo</numerusform>
            <numerusform>Last applied: backward by %1, to %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>%1 of %n photo shown, %2 of them checked, %3 unsaved in the window</numerusform>
            <numerusform>%1 of %n photos shown, %2 of them checked, %3 unsaved in the window</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>Revert All %n Photo &amp;to Saved</numerusform>
            <numerusform>Revert All %n Photos &amp;to Saved</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>Re&amp;vert Clicked Photo to Saved</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>Re&amp;vert %n Photo to Saved</numerusform>
            <numerusform>Re&amp;vert %n Photos to Saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>Revert the %n photo to its saved dates?</numerusform>
            <numerusform>Revert all %n photos to their saved dates?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>%n of them is hidden by the filter. Edit &gt; Undo brings the changes back.</numerusform>
            <numerusform>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Revert All</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>Reload the photos from disk?</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>The unsaved changes of %n photo are lost; this cannot be undone.</numerusform>
            <numerusform>The unsaved changes of %n photos are lost; this cannot be undone.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n photo could not be read again and keeps what was read before.</numerusform>
            <numerusform>%n photos could not be read again and keep what was read before.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1: it was renamed, but cannot be read again.</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>Some photos were not renamed.</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>No photo was renamed.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>Dates from File Names…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>Read the names by my own pattern:</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>The name gives the day alone: each date keeps its time, else 00:00:00.</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>The name gives the time in UTC, read at %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>Open photos:</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>In One Window</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>In Separate Windows</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>Photos and movies (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitized</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Edited Date</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>No Date-Time</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
Read-only: its dates cannot be saved.</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>Saved with this date:</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1: %2 (left as it is: it cannot hold the new date)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>Thumbnail of %1</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>No unsaved changes</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>Read-only: its dates cannot be saved.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Saved: %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Change Time Zone…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>The photo’s offset tag</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>The camera’s clock was set for:</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>The photo was taken in:</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>New DateTimeOriginal: %1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Offset tags become %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Actual Size</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Synchronise with Reference Photo…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>Reference photo:</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>Its clock reads:</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation type="unfinished">No Date-Time</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>The right moment:</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>Only photos of the reference photo’s camera</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>Interval: %1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Rename Photos from Dates…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Template:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished">File Name</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>New Name</translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished">Note</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>Left alone: save its new dates first.</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>Renamed with its photo.</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>It already has this name.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n photo gets a new name.</numerusform>
            <numerusform>%n photos get new names.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n photo gets none and is left as it is.</numerusform>
            <numerusform>%n photos get none and are left as they are.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation type="unfinished">Saving</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>Saving %n photo...</numerusform>
            <numerusform>Saving %n photos...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>Stopping after the photo being written…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>%n photo was saved, with all of its new dates.</numerusform>
            <numerusform>%n photos were saved, each with all of its new dates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n photo was not saved and keeps its changes in this window: save again to write it.</numerusform>
            <numerusform>%n photos were not saved and keep their changes in this window: save again to write them.</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>The save was stopped.</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>Reload reads the %n photo another program changed again; its changes here are dropped.</numerusform>
            <numerusform>Reload reads the %n photos other programs changed again; their changes here are dropped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>Reload %n Changed Photo</numerusform>
            <numerusform>Reload %n Changed Photos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>Saved Changes</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>When</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>Undo Save</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1 (interrupted)</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>This window holds unsaved changes.</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>Save them or restore the photos, then undo the save.</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>Save %1 was undone in %n photo; these were left as they are:</numerusform>
            <numerusform>Save %1 was undone in %n photos; these were left as they are:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>Save %1 was not undone.</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1 (in progress)</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nothing written</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n (undone)</numerusform>
            <numerusform>%n (undone)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>Undo save %1?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>The dates of %n photo are put back, where it still holds what the save wrote.</numerusform>
            <numerusform>The dates of %n photos are put back, each where it still holds what the save wrote.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>Save %1 was undone: %n photo put back.</numerusform>
            <numerusform>Save %1 was undone: %n photos put back.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Save %1 changed these photos later. Undo save %1 first.</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>The name of %n photo is put back, if it still has the name the save gave it.</numerusform>
            <numerusform>The names of %n photos are put back, each that still has the name the save gave it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>Show the photo in the preview window</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>Adjust by Offset...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>Back to the dates the file holds</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Date Time Original:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Date Time Digitized:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Date Time Edited:</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>Link all dates and times</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>An unknown cause.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>The file no longer exists.</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>This date is no valid date and was left as it is.</numerusform>
            <numerusform>These dates are no valid dates and were left as they are.</numerusform>
        </translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation type="unfinished">Date Time Original</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation type="unfinished">Date Time Digitized</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>Date Time Edited</translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>The dates this photo lacks show the time of its file; a date you set is added when you save.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>Spread Times…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>By Name</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>As Listed</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>First photo:</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>Last photo:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>The last time comes before the first.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Change Time Zone…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>Each photo’s offset tag</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>The camera’s clock was set for:</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>The photos were taken in:</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>Choose the zone the photos were taken in.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>Export Timeline…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>Export Timeline</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>Timeline.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>The timeline could not be written to “%1”: %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>Offset of %1</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>Shift Camera Clock</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>Align Two Photos</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>Show every photo (Home)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>Zoom in (+ or the wheel)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>Zoom out (- or the wheel)</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>Apply Shift</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>Move the photos by the pending shifts (Return); Escape drops them.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>Export the timeline as PNG or SVG</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation type="unfinished">A date would leave the years 1 to 9999.</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 moved by %2.</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>Align moves %1 by %2.</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1: %2 pending (Return applies, Escape drops).</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation type="unfinished">%1: %2 → %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (No. %2)</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1 (phone)</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>Movies in %1</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>Movies of %1</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>No camera, folder %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n without date</numerusform>
            <numerusform>%n without date</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>Zones %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Original: %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>Digitized: %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Edited: %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>Zone: %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>GPS time: %1 (clock %2)</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Shift %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n day without photos</numerusform>
            <numerusform>%n days without photos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 without photos</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished">Timeline</translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>No. %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Hide Tab Bar</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Show Tab Bar</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Exit Full Screen</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Enter Full Screen</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>&quot;%1&quot; is no known time zone.</translation>
    </message>
</context>
</TS>
