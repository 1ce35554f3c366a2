<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>diese Liste ausgeben</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>Aufruf und Optionen eines Befehls ausgeben</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>die Version ausgeben</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE ist ein Versatz wie +09:00 oder -05:30 oder ein Zonenname wie Asia/Tokyo</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift, set, sync und zone geben eine Zusammenfassungszeile aus (-q: keine; -v: auch jedes Foto mit seinen alten und neuen Daten) und enden mit 0, wenn alles erledigt wurde, 1, wenn etwas fehlschlug, 2 bei falschen Argumenten; mit --dry-run -v listen sie auch jeden Bereich auf, den sie schreiben würden (Datei, Position, Quelle, alter und neuer Text). --mtime setzt die Änderungszeit eines gesicherten Fotos: now (die Vorgabe), keep (die Zeit, die es hatte) oder original (sein neues DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>Jedes Sichern wird in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) festgehalten, bevor ein Foto geschrieben wird. Solange ein unterbrochenes Sichern nicht aufgelöst ist, schreiben shift, set, sync, zone und undo nichts und enden mit 3; ein Sichern, das anderswo noch läuft, ist kein unterbrochenes.</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>jedes Datum, das ein Foto enthält, eines pro Zeile: Quelle, Name und Text</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>zu früheren Zeiten verschieben</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>nur die genannten Daten ändern, durch Kommas getrennt: original (DateTimeOriginal), digitized (DateTimeDigitized) und edited (DateTime); ohne die Option alle drei</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>die Änderungszeit eines gesicherten Fotos: now (die Vorgabe), keep (die Zeit, die es hatte) oder original (sein neues DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>prüfen und melden, was sich ändern würde, und nichts schreiben; mit -v auch jeden Bereich, der geschrieben würde (Datei, Position, Quelle, alter und neuer Text)</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>keine Zusammenfassungszeile ausgeben</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>auch jedes Foto mit seinen alten und neuen Daten ausgeben</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>das Foto, dessen DateTimeOriginal der angegebene Zeitpunkt werden soll</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>nur die Fotos der Kamera von PHOTO (Make, Model und Seriennummer)</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>der mittlere Uhrfehler (Median) jeder Kamera gegenüber der GPS-Zeit ihrer Fotos</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>die Zone der Uhr eines Fotos ohne Versatz-Tag</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>die Zone, auf die die Uhr der Kamera gestellt war (ohne Angabe das OffsetTimeOriginal jedes Fotos)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>die Zone, in der die Fotos aufgenommen wurden</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>das unterbrochene Sichern abschließen: jedes Foto erhält alle seine neuen Daten</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>jedes Foto des unterbrochenen Sicherns wieder so herstellen, wie es war</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>diese Hilfe ausgeben</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>DateTimeOriginal, DateTimeDigitized und DateTime von Fotos auflisten (--all: jedes Datum, das ein Foto enthält, eines pro Zeile: Quelle, Name und Text)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>die Metadaten eines Fotos so auflisten, wie das Informationsfenster sie zeigt</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>die Daten von Fotos um einen Zeitraum verschieben und sie an Ort und Stelle sichern</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>die Daten von Fotos auf einen Zeitpunkt setzen und sie an Ort und Stelle sichern</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>die Fotos um den Zeitraum verschieben, der das DateTimeOriginal von PHOTO auf den angegebenen Zeitpunkt bringt (--camera: nur die Fotos der Kamera von PHOTO)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>die Fotos jeder Kamera um deren mittleren Uhrfehler (Median) gegenüber ihrer GPS-Zeit verschieben (die Uhr im Versatz-Tag jedes Fotos gelesen, sonst in ZONE)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>die Daten von der Zone, auf die die Uhr gestellt war (ohne Angabe das OffsetTimeOriginal jedes Fotos), in die Zone der Fotos verschieben und ihre Versatz-Tags neu schreiben</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>die Sicherungen im Journal auflisten, die neuesten zuerst: Kennung, Zeitpunkt, Befehl, Fotos</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>ein unterbrochenes Sichern beschreiben, abschließen oder jedes seiner Fotos wieder so herstellen, wie es war; ein Sichern, das in einem anderen Prozess noch läuft, wird genannt und in Ruhe gelassen, und der Rückgabewert ist dann 4</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>auch die Pfade, die FILE auflistet, einer pro Zeile; - liest sie von der Standardeingabe</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>die Pfade der Listen sind durch NUL-Bytes getrennt, nicht durch Zeilen</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>auch die Dateien und Ordner, deren Namen mit einem Punkt beginnen und die das Durchsuchen eines Ordners auslässt</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>nur die Fotos in einem genannten Ordner, keine aus den Ordnern darunter</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>nur die Dateien dieser Endungen in den Ordnern, durch Kommas getrennt (jpg,cr2); eine genannte Datei wird immer genommen</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>JSON ausgeben: ein Objekt für jedes Foto oder jede Sicherung, jedes Datum mit Quelle, Text und, wo bekannt, Zone, und Zahlen als reine Zahlen</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>kommagetrennte Werte unter einer Zeile mit Spaltennamen ausgeben</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>jedes Foto erhält Datum und Uhrzeit aus seinem Dateinamen, wie Kameras, Telefone und Messenger ihre Dateien benennen (IMG_20230714_150200.jpg); gibt ein Name nur den Tag an, behält jedes Datum seine Uhrzeit, sonst 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>die Namen stattdessen nach diesem Muster lesen: %Y (4 Ziffern), %m, %d, %H, %M, %S (je 2 Ziffern), %f (Sekundenbruchteile), * (beliebig), %% (ein %); es passt auf den ganzen Namen oder den Namen ohne Endung</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>jedes Foto erhält die Änderungszeit seiner Datei</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>die anderen Daten jedes Fotos erhalten dieses seiner Daten (mit --targets: die genannten Daten)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>die Reihenfolge der Fotos: name (Standard: wie Namen zählen, IMG_2 vor IMG_10) oder given (die Reihenfolge der Pfade)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>die Daten jedes Fotos auf das Datum aus seinem Dateinamen setzen; ein Foto, dessen Name keines angibt, wird genannt und belassen</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>die Daten jedes Fotos auf die Änderungszeit seiner Datei setzen</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>ein Datum jedes Fotos in seine anderen Daten kopieren; ein Foto ohne dieses Datum wird genannt und belassen</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>den Fotos gleichmäßig von START bis END verteilte Zeiten geben (YYYY:MM:DD HH:MM:SS), dem ersten START und dem letzten END, und sie an Ort und Stelle speichern</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime braucht now, keep oder original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>„%1“ ist keine Liste aus original, digitized und edited</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>einen Wert</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln Foto gesetzt</numerusform>
            <numerusform>%Ln Fotos gesetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln Foto verschoben</numerusform>
            <numerusform>%Ln Fotos verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>(%Ln Datum)</numerusform>
            <numerusform>(%Ln Daten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln Foto enthält keine Daten</numerusform>
            <numerusform>%Ln Fotos enthalten keine Daten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln Foto enthält keines dieser Daten</numerusform>
            <numerusform>%Ln Fotos enthalten keines dieser Daten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln Datum unverändert gelassen (kein gültiges Datum)</numerusform>
            <numerusform>%Ln Daten unverändert gelassen (keine gültigen Daten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>Versatz-Tags in %Ln Foto aktualisiert</numerusform>
            <numerusform>Versatz-Tags in %Ln Fotos aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln Foto nicht gesichert</numerusform>
            <numerusform>%Ln Fotos nicht gesichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln Foto auf dem Datenträger nicht bestätigt</numerusform>
            <numerusform>%Ln Fotos auf dem Datenträger nicht bestätigt</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>nichts wurde geschrieben: %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>unverändert gelassen: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Datei oder Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>„%1“ ist kein Zeitpunkt YYYY:MM:DD HH:MM:SS der Jahre 0001 bis 9999</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>„%1 %2“ ist kein Zeitraum Y:M:D H:M:S aus ganzen Zahlen (Jahre bis 9999, Tage bis 3652058, die übrigen bis 99999)</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>nichts wurde rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>Ein Zonenwechsel erhält jeden Zeitpunkt: Die Uhrzeiten rücken um den Unterschied der Zonen, die Offset-Tags und die in XMP- und IPTC-Daten geschriebenen Offsets nennen die neue Zone, und Daten in UTC bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>Datum und Uhrzeit sind die Ortszeit des Fotos. Die Kopfzeiten eines Films sind ihrem Format nach UTC: Sie erhalten denselben Zeitpunkt in UTC, Datum und Uhrzeit in ZONE gelesen (ohne Angabe in der Zone des Systems).</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>die Kopfzeiten der Filme sind die Ortszeit der Kamera, wie manche Kameras sie schreiben, nicht UTC (auch die Einstellung MovieTimesAreLocal)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln Foto hatte nichts zu verschieben</numerusform>
            <numerusform>%Ln Fotos hatten nichts zu verschieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln Datum zurückgelassen</numerusform>
            <numerusform>%Ln Daten zurückgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>einen beschädigten Eintrag, der sich als diese Speicherung liest, freigeben, sobald seine Fotos geprüft sind</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>die Daten der letzten noch nicht rückgängig gemachten Speicherung zurücksetzen, oder die der genannten; ein seither geändertes Foto wird genannt und so gelassen</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>die Daten der zuletzt rückgängig gemachten Speicherung erneut schreiben, sofern danach nicht gespeichert wurde</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>einen beschädigten Eintrag des Journals freigeben, der sonst jede Speicherung aufhält; zuerst die Fotos prüfen, die er geschrieben haben kann</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>%Ln Datum hinzugefügt</numerusform>
            <numerusform>%Ln Daten hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE benennt ein Foto nach seinem DateTimeOriginal (sonst seinem DateTimeDigitized, sonst seinem DateTime): %Y (4 Ziffern), %m, %d, %H, %M, %S (je 2 Ziffern), %f (die Ziffern von SubSecTimeOriginal, ohne sie 0), %c (_2, _3 ... für Fotos, die denselben Namen bekämen; am Ende, wenn die Vorlage keines hat), %% (ein %); die Endung bleibt. Die Dateien mit dem Namen des Fotos und einer anderen Endung (RAW+JPEG-Paare) und seine XMP-Begleitdateien werden mit ihm umbenannt. Ein neuer Name ist nie der einer vorhandenen Datei; ein Name, der den Ordner verließe oder länger als 255 Bytes ist, wird abgelehnt. Das Umbenennen ist eine Speicherung im Journal: undo gibt die Namen zurück.</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename gibt eine Zusammenfassungszeile aus (-q: keine; -v: auch jede Datei mit altem und neuem Namen; --dry-run: jede Umbenennung, die es vornähme, und benennt nichts um) und endet mit 0, wenn alles getan wurde, 1, wenn etwas fehlschlug oder abgelehnt wurde, 2 bei falschen Argumenten und 3, solange eine unterbrochene Speicherung nicht aufgelöst ist.</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>der neue Name jedes Fotos, aus seinem Datum gebildet (siehe unten)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>jede Umbenennung auflisten, die es vornähme (alter und neuer Pfad), und nichts umbenennen</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>auch jede umbenannte Datei mit altem und neuem Pfad ausgeben</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>Fotos nach ihren Daten umbenennen, mit ihren Begleitdateien, als eine Speicherung</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln Foto würde umbenannt</numerusform>
            <numerusform>%Ln Fotos würden umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln Foto umbenannt</numerusform>
            <numerusform>%Ln Fotos umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>(%Ln Datei)</numerusform>
            <numerusform>(%Ln Dateien)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln Foto hatte schon diesen Namen</numerusform>
            <numerusform>%Ln Fotos hatten schon diesen Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>eine Liste wie original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now, keep oder original</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original, digitized oder edited</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name oder given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>„%1“ ist keine Liste von Endungen von Fotos: %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>die Fotos wurden geschrieben, aber das Protokoll konnte den Speichervorgang nicht als beendet vermerken: %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>nichts wurde geschrieben: kein Platz für die Auflistung</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>nichts wurde geschrieben: diese Daten würden den Bereich 0001:01:01 00:00:00 bis 9999:12:31 23:59:59 verlassen:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1 „%2“ ist kein gültiges Datum und wurde unverändert gelassen</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>unvollendet</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>rückgängig gemacht</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nichts geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n Foto</numerusform>
            <numerusform>%n Fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>, %1 Bytes aufbewahrt</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>das Protokoll enthält bei Byte %1 einen beschädigten Eintrag (er liest sich als Speichervorgang %2)</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>das Protokoll enthält bei Byte %1 einen beschädigten Eintrag (er liest sich als Speichervorgang %2); chronoscribe-cli recover sagt, was zu tun ist</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>nichts wurde geschrieben: Speichervorgang %1 (%2) wurde unterbrochen und ist nicht aufgelöst; mit chronoscribe-cli recover ansehen, dann chronoscribe-cli recover --complete oder chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>(der Speichervorgang bleibt unvollendet: siehe chronoscribe-cli recover)</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>Speichervorgang %1 (%2) läuft in einem anderen Prozess; er bleibt unberührt</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>kein unterbrochener Speichervorgang</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete vollendet ihn; chronoscribe-cli recover --roll-back setzt jedes Foto zurück, wie es war</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>Speichervorgang %1 vollendet: %n Foto geschrieben</numerusform>
            <numerusform>Speichervorgang %1 vollendet: %n Fotos geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>Speichervorgang %1 zurückgesetzt: %n Foto geschrieben</numerusform>
            <numerusform>Speichervorgang %1 zurückgesetzt: %n Fotos geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>beschädigten Eintrag vergessen, der sich als Speichervorgang %1 liest</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>Daten in UTC: %1 in %2</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>der Name nennt nur den Tag: jedes Datum behält seine Uhrzeit, sonst 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>die Uhrzeit des Namens ist UTC: gelesen in %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>„%1“ ist kein Muster eines Namens: %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from braucht original, digitized oder edited, nicht „%1“</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order braucht name oder given, nicht „%1“</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>das Ende %1 liegt vor dem Anfang %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>das Protokoll enthält keinen Speichervorgang %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>das Protokoll enthält keinen Speichervorgang mehr, der sich rückgängig machen lässt</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>das Protokoll enthält keinen Speichervorgang</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>nichts wurde rückgängig gemacht: Speichervorgang %1 (%2) läuft in einem anderen Prozess</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>Speichervorgang %1 rückgängig gemacht: %n Foto zurückgesetzt</numerusform>
            <numerusform>Speichervorgang %1 rückgängig gemacht: %n Fotos zurückgesetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>; %n Foto unverändert gelassen</numerusform>
            <numerusform>; %n Fotos unverändert gelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>nichts wurde wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>es bleibt keine rückgängig gemachte Änderung zum Wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>Speichervorgang %1 wiederhergestellt: %n Foto erneut geschrieben</numerusform>
            <numerusform>Speichervorgang %1 wiederhergestellt: %n Fotos erneut geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>Ein Zieldatum, das einem Foto fehlt, wird hinzugefügt, und mit ihm sein XMP-Zwilling, wo das Foto oder seine Sidecar-Datei ein XMP-Paket hat. Zeitversatz-Tags werden nur mit --zone hinzugefügt: Die Zone des Computers wäre geraten. Es werden keine Sekundenbruchteile hinzugefügt, da die Datum-Uhrzeit keine hat. Ein hart verlinktes Foto wird nicht neu geschrieben: Kopieren Sie es zuerst.</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>Ein Sekundenbruchteil (.FF) kommt in das Sub-Sekunden-Tag, das jedes Zieldatum hat (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in so vielen Ziffern, wie das Tag hält: .5 in einem zweistelligen Tag ist 50. Ein Foto, dessen Tag zu wenige Ziffern für den Bruchteil hält, wird genannt und gelassen; ein Foto ohne das Tag erhält keines.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>„%1“ ist kein Zeitpunkt YYYY:MM:DD HH:MM:SS[.Bruchteil] der Jahre 0001 bis 9999</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>Der Aufbau des Fotos ließ sich nicht lesen, daher kann ihm kein Datum hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>Die Daten passen nicht: Die Metadaten des Fotos würden größer, als sein Format fassen kann.</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>Raw-Dateien und Filme werden nie neu geschrieben: Ihre hinzugefügten Daten kommen in die XMP-Filialdatei.</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>Diesem HEIF können keine Daten hinzugefügt werden, ohne seine Bilddaten zu verschieben: Sie kommen in die XMP-Filialdatei.</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>Das XMP-Paket der Filialdatei lässt sich nicht sauber erweitern, daher wird ihr kein Datum hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>Sein Ordner kann nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>Eine Datei, die mit ihm umbenannt werden soll, ist nicht zu finden: %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>Der Ordner lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 lässt sich nicht in %2 umbenennen: %3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>Der Ordner ließ sich nicht auf die Platte schreiben: %1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>sein Dateisystem kann nicht umbenennen, ohne womöglich eine Datei zu ersetzen</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>Ein Muster braucht mindestens %Y, %m und %d.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>Das Foto hat sich seit dem Lesen geändert; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>Besitzer %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>Zugriffsrechte %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>erweiterte Attribute</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>erweitertes Attribut %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>Die neue Datei lässt sich nicht neben dem Foto anlegen: %1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>Die neue Datei lässt sich nicht neben dem Foto schreiben: %1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>Die neue Datei lässt sich nicht auf die Platte schreiben: %1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>Die neue Datei kann nicht an die Stelle des Fotos treten: %1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>Der Ordner des Fotos lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>Das Foto wurde neu geschrieben, aber sein Ordner ließ sich nicht auf die Platte schreiben: %1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>Das Foto ist keine gewöhnliche Datei und wird daher nicht neu geschrieben.</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 ist hart verlinkt (Linkanzahl %2): Ein Neuschreiben würde die Datei von ihren anderen Namen trennen, die die alten Bytes behielten. Kopieren Sie sie zuerst.</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>Byte-Reihenfolge</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>Neuer Unterdateityp</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>Unterdateityp</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>Bits pro Farbkanal</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>Farbinterpretation</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>Schwellenwertverfahren</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>Zellenbreite</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Zellenhöhe</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>Bitreihenfolge</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>Dokumentname</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>Bildbeschreibung</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>Streifen-Offsets</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>Farbkanäle pro Pixel</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>Zeilen pro Streifen</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>Streifen-Bytezahlen</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>Kleinster Kanalwert</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>Größter Kanalwert</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>Horizontale Auflösung</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Vertikale Auflösung</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>Pixelanordnung</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Seitenname</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>Offsets freier Bereiche</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>Bytezahlen freier Bereiche</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>Einheit der Graukurve</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>Graukurve</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>T4-Optionen</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>T6-Optionen</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>Auflösungseinheit</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitennummer</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Übertragungsfunktion</translation>
    </message>
    <message>
        <source>Software</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Fotograf</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translation>Prädiktor</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>Primärfarbwerte</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>Halbtonhinweise</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>Kachelbreite</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>Kachelhöhe</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>Kachel-Offsets</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>Kachel-Bytezahlen</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>Farbsatz</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>Farbnamen</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>Anzahl der Druckfarben</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>Punktbereich</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>Zieldrucker</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>Zusätzliche Kanäle</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>Kanalformat</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>Kleinster Kanalwert (vorzeichenbehaftet)</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>Größter Kanalwert (vorzeichenbehaftet)</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>Übertragungsbereich</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>JPEG-Verfahren</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>JPEG-Vorschaubild</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>Länge des JPEG-Vorschaubilds</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>JPEG-Neustartintervall</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>Verlustfreie JPEG-Prädiktoren</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>JPEG-Punkttransformationen</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>JPEG-Quantisierungstabellen</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>JPEG-DC-Tabellen</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>JPEG-AC-Tabellen</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>YCbCr-Koeffizienten</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>YCbCr-Unterabtastung</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>YCbCr-Positionierung</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>Schwarz-/Weiß-Referenzwerte</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>Zeilen pro Streifen (Liste)</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>XMP-Daten</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>Bild-ID</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translation>IPTC-IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-Profil</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>Bildebene</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>Zeitzonenversatz</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>TIFF/EP-Standard-ID</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>Bildquelldaten</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Print Image Matching</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>Sicherheit der Herstellerdaten</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>Unbekannt 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>Unbekannt 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Belichtungsprogramm</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>Spektrale Empfindlichkeit</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>OECF</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>OECF</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>Selbstauslöser</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>Art der Empfindlichkeit</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS (Standard-Ausgabeempfindlichkeit)</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI (empfohlener Belichtungsindex)</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>ISO-Wert</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>ISO-Spielraum yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>ISO-Spielraum zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Exif-Version</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Digitalisierungsdatum</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Google+-Upload-Code</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>Zeitzone Änderungsdatum</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>Zeitzone Aufnahmedatum</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>Zeitzone Digitalisierungsdatum</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>Komponentenanordnung</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>Komprimierte Bits pro Pixel</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>Verschlusszeit (APEX)</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Blendenwert (APEX)</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>Helligkeitswert</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>Belichtungskorrektur</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Größte Blende</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Motiventfernung</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Belichtungsmessung</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Motivbereich</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>Herstellerdaten</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Benutzerkommentar</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>Sekundenbruchteile Änderungsdatum</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>Sekundenbruchteile Aufnahmedatum</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>Sekundenbruchteile Digitalisierungsdatum</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Luftfeuchtigkeit</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>Wassertiefe</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>Neigungswinkel der Kamera</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Flashpix-Version</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>Bildbreite in Pixeln</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>Bildhöhe in Pixeln</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>Zugehörige Tondatei</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>DCF-Interoperabilitätsdaten</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>Blitzleistung</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>Ortsfrequenzgang</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>Horizontale Sensorauflösung</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>Vertikale Sensorauflösung</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>Einheit der Sensorauflösung</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Motivposition</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Belichtungsindex</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Sensortyp</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Dateiquelle</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Szenentyp</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>CFA-Muster</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>Bildverarbeitung</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Belichtungsmodus</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Digitalzoom-Faktor</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Brennweite (KB-Äquivalent)</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Aufnahmeart</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>Entfernungsbereich</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>Eindeutige Bild-ID</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Kamerabesitzer</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Seriennummer der Kamera</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>Objektivdaten</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Objektivhersteller</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Objektivmodell</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Seriennummer des Objektivs</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>Bildtitel</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotograf</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>Kamera-Firmware</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>RAW-Entwicklungssoftware</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>Bildbearbeitungssoftware</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>Metadaten-Software</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>Zusammengesetztes Bild</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>Anzahl der Quellbilder</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>Belichtungszeiten der Quellbilder</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>Interoperabilitätsindex</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Interoperabilitätsversion</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>Zugehöriges Bilddateiformat</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>Zugehörige Bildbreite</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>Zugehörige Bildhöhe</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>GPS-Version</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>GPS-Breitenbezug</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>GPS-Breitengrad</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>GPS-Längenbezug</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>GPS-Längengrad</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>GPS-Höhenbezug</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>GPS-Höhe</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>GPS-Uhrzeit</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>GPS-Satelliten</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>GPS-Status</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>GPS-Messmodus</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>GPS-Genauigkeit (DOP)</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>GPS-Geschwindigkeitseinheit</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>GPS-Geschwindigkeit</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>GPS-Bewegungsrichtungsbezug</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>GPS-Bewegungsrichtung</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>GPS-Bildrichtungsbezug</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>GPS-Bildrichtung</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>GPS-Kartendatum</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>GPS-Zielbreitenbezug</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>GPS-Zielbreitengrad</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>GPS-Ziellängenbezug</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>GPS-Ziellängengrad</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>GPS-Zielrichtungsbezug</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>GPS-Zielrichtung</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>GPS-Zielentfernungseinheit</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>GPS-Zielentfernung</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>GPS-Ortungsverfahren</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>GPS-Gebietsname</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>GPS-Datum</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>GPS-Differentialkorrektur</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>GPS-Horizontalfehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Unendlich</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>JFIF-Version</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>Einheit der Pixeldichte</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>Horizontale Pixeldichte</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Vertikale Pixeldichte</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>Breite des Miniaturbilds</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>Höhe des Miniaturbilds</translation>
    </message>
    <message>
        <source>dpi</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>dpi</translation>
    </message>
    <message>
        <source>dpc</source>
        <translation>Pixel/cm</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>Ohne Einheit</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>N</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>S</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>W</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little Endian (Intel)</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big Endian (Motorola)</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Unkomprimiert</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>JPEG-Komprimierung</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>RGB</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>Indizierte Farben</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>Transparenzmaske</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 Oben links</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 Oben rechts</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 Unten rechts</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 Unten links</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 Links oben</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 Rechts oben</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 Rechts unten</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 Links unten</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>Deckungsgleich</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>Programmautomatik</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Zeitautomatik</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Blendenautomatik</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Kreativprogramm</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Sportprogramm</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Porträtmodus</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Landschaftsmodus</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>Mittenbetont</translation>
    </message>
    <message>
        <source>Spot</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Mehrfeld-Spot</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mehrfeld</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Selektiv</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Glühlampe</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>Sonnig</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>Tageslicht-Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Normlicht A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Normlicht B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Normlicht C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>ISO-Studio-Kunstlicht</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>Andere Lichtquelle</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>Neutralweiße Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>Kaltweiße Leuchtstofflampe</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>Weiße Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>Neutralweiße Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>Kaltweiße Leuchtstofflampe</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>Weiße Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>Warmweiße Leuchtstofflampe</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>Durchlichtscanner</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>Auflichtscanner</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>Digitalkamera</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>Direkt fotografiertes Bild</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Belichtungsautomatik</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Manueller Weißabgleich</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>Nicht ausgelöst</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>Ausgelöst, kein Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>Ausgelöst, Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>Ausgelöst, Blitz erzwungen</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>Ausgelöst, Blitz erzwungen, kein Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>Ausgelöst, Blitz erzwungen, Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>Nicht ausgelöst, Blitz unterdrückt</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>Nicht ausgelöst, Automatik</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>Ausgelöst, Automatik</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>Ausgelöst, Automatik, kein Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>Ausgelöst, Automatik, Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>Keine Blitzfunktion</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>Ausgelöst, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Ausgelöst, Rote-Augen-Reduzierung, kein Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Ausgelöst, Rote-Augen-Reduzierung, Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>Ausgelöst, Blitz erzwungen, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Ausgelöst, Blitz erzwungen, Rote-Augen-Reduzierung, kein Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Ausgelöst, Blitz erzwungen, Rote-Augen-Reduzierung, Reflexlicht erkannt</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>Ausgelöst, Automatik, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>Ausgelöst, Automatik, kein Reflexlicht erkannt, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>Ausgelöst, Automatik, Reflexlicht erkannt, Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>Ein-Chip-Farbflächensensor</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>Zwei-Chip-Farbflächensensor</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>Drei-Chip-Farbflächensensor</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>Farbsequenzieller Flächensensor</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>Trilinearer Sensor</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>Farbsequenzieller Zeilensensor</translation>
    </message>
    <message>
        <source>Standard</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>Geringe Verstärkung</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>Hohe Verstärkung</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>Geringe Abschwächung</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>Hohe Abschwächung</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>Geringe Sättigung</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>Hohe Sättigung</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>Nahaufnahme</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>Fernaufnahme</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>Über dem Meeresspiegel</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>Unter dem Meeresspiegel</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>Über dem Ellipsoid</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>Unter dem Ellipsoid</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>XMP-Paket bei Byte %1 unverändert gelassen (es lässt sich nicht lesen)</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>PNG-Text „%1“ bei Byte %2 unverändert gelassen (keine Form, die dieses Programm zurückschreiben kann)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 unverändert gelassen (das neue Datum hat keinen Text dieser Länge)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 unverändert gelassen (kein Datum, das dieses Programm zurückschreiben kann)</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n Datum konnte der Änderung nicht folgen und blieb unverändert.</numerusform>
            <numerusform>%n Daten konnten der Änderung nicht folgen und blieben unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>Die übrigen Daten der Fotos wurden gespeichert. Andere Programme zeigen diese Daten womöglich so, wie sie waren.</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>… und %n weiteres, aufgeführt unter Details anzeigen.</numerusform>
            <numerusform>… und %n weitere, aufgeführt unter Details anzeigen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>Das Muster enthält %1, ein unbekanntes Feld.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Ein Dateiname darf weder &quot;/&quot; noch NUL enthalten und weder leer noch &quot;.&quot; oder &quot;..&quot; sein.</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>Sie wurde nicht umbenannt: eine Umbenennung vor ihr in ihrem Ordner schlug fehl.</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>Das Foto hat kein Datum, nach dem es benannt werden könnte.</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>Für das Foto ist kein freier Name nach der Vorlage mehr übrig.</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>Der neue Name wäre länger als die 255 Bytes, die ein Dateiname haben darf.</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>Speichervorgang %1 (%2), begonnen %3, wurde nicht abgeschlossen.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n Foto enthält die neuen Daten.</numerusform>
            <numerusform>%n Fotos enthalten die neuen Daten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n Foto enthält noch die alten Daten.</numerusform>
            <numerusform>%n Fotos enthalten noch die alten Daten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n Foto enthält teils alte, teils neue Daten.</numerusform>
            <numerusform>%n Fotos enthalten teils alte, teils neue Daten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n Foto bleibt in jedem Fall unverändert:</numerusform>
            <numerusform>%n Fotos bleiben in jedem Fall unverändert:</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>Das Speicherprotokoll in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>Das Speicherprotokoll in %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>Seit dem Speichern ist eine andere Datei an ihre Stelle getreten.</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>Ihre Größe hat sich seit dem Speichern geändert.</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>Ein anderes Programm hat ihre Daten seit dem Speichern geändert.</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>Sie enthält nicht mehr die Daten, die dieser Speichervorgang geschrieben hat.</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>Sie enthält diese Daten bereits.</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>Das Protokoll enthält zwei verschiedene Einträge dazu.</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>Das Protokoll enthält keinen Speichervorgang %1.</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>Nichts wurde geschrieben: Sicherung %1 wurde unterbrochen und ist noch nicht aufgelöst. Schließen Sie sie zuerst ab oder machen Sie sie rückgängig, in Chronoscribe oder mit chronoscribe-cli recover.</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>Sicherung %1 läuft noch, in einem anderen Fenster oder einem anderen Programm.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>andere Benutzer dürfen hineinschreiben</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>Es ist kein Foto und keine Begleitdatei einer Art, die Chronoscribe liest.</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>Nichts wurde geschrieben: Das Journal enthält einen beschädigten Eintrag (er liest sich als Speicherung %1), der eine in ihren Fotos unterbrochene Speicherung sein kann. Setzen Sie mit chronoscribe-cli recover --roll-back zurück, was sich lesen lässt; wenn Sie die Fotos geprüft haben, gibt chronoscribe-cli recover --forget %1 den Eintrag frei.</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>Das Journal enthält keinen beschädigten Eintrag, der sich als Speicherung %1 liest.</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>Der Eintrag des Journals nennt darin Bytes, die nicht von der angegebenen Art sind (ein Datum, ein Zeitversatz, eine Prüfsumme): Er wurde nicht von einer Speicherung geschrieben.</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>zurückverschoben um %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>verschoben um %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>Daten aus den Dateinamen, Muster %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>Daten aus einem anderen Datum: %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>gesetzt auf %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>Zeiten verteilt: %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>Zeitzone %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>mit Referenzfoto %1 abgeglichen</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>aus einem Fenster gespeichert</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>Daten aus den Dateinamen</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>Daten aus den Änderungszeiten</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>mit GPS-Zeit abgeglichen, Zone %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>mit GPS-Zeit abgeglichen</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>Daten eingefügt</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>zurück zu den gespeicherten Daten</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>Rückgängig von Speicherung %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>Wiederholen von Speicherung %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>Abschluss der unterbrochenen Speicherung %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>Zurücknahme der unterbrochenen Speicherung %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n Datei hat ihren neuen Namen.</numerusform>
            <numerusform>%n Dateien haben ihre neuen Namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n Datei hat noch ihren alten Namen.</numerusform>
            <numerusform>%n Dateien haben noch ihre alten Namen.</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>Sie hat weder ihren alten noch ihren neuen Namen: ein anderes Programm hat sie seit der Speicherung umbenannt, verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>Namen nach Daten werden alle zusammen oder gar nicht zurückgegeben, in der Reihenfolge der Speicherungen.</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Speicherung %1 hat diese Fotos später geändert. Machen Sie zuerst Speicherung %1 rückgängig.</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>Angezeigt in Ortszeit, %1; die Datei enthält %2 UTC.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>Über Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>Korrigiert die aufgezeichneten Daten und Uhrzeiten von Fotos.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Basiert auf %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>Hide Information</source>
        <translation>Informationen ausblenden</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Informationen einblenden</translation>
    </message>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>Eine Sicherung wurde unterbrochen, bevor sie fertig war.</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>„Abschließen“ gibt jedem ihrer Fotos die neuen Daten, „Zurücknehmen“ setzt die alten Daten wieder ein. Bis dahin wird nichts gesichert.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>Einige Fotos der unterbrochenen Sicherung blieben, wie sie sind.</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>Ordner: %1</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>Die unterbrochene Speicherung wurde abgeschlossen: %n Foto geschrieben.</numerusform>
            <numerusform>Die unterbrochene Speicherung wurde abgeschlossen: %n Fotos geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>Die unterbrochene Speicherung wurde zurückgesetzt: %n Foto geschrieben.</numerusform>
            <numerusform>Die unterbrochene Speicherung wurde zurückgesetzt: %n Fotos geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>&amp;Kamera:</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>Nur die Fotos einer Kamera zeigen</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>Anwenden und die Befehle der Menüs Bearbeiten und Extras ändern nur die gezeigten Fotos.</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>Alle Kameras (%n Foto)</numerusform>
            <numerusform>Alle Kameras (%n Fotos)</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>Ohne Kameraangabe</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1 (%n Foto)</numerusform>
            <numerusform>%1 (%n Fotos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <translation>Zurückstellen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorstellen</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Zeit festlegen</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>Die Daten zurück- oder vorstellen oder auf ein Datum und eine Uhrzeit festlegen</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>Daten verschieben</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>um:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Betrifft:</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>Einige Daten lägen außerhalb des Bereichs 0001-01-01 bis 9999-12-31.</translation>
    </message>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>vor</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>An&amp;wenden</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Monat</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>&amp;Stunde</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>M&amp;inute</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>S&amp;ekunde</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>Auf&amp;nahme</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>Di&amp;gitalisierung</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>Ände&amp;rung</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>Neue Aufnahmezeit</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Ein Datum läge außerhalb der Jahre 1 bis 9999.</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Die Zeitzonen-Tags werden zu %1.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>Kein Datum würde sich ändern.</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>Keines der markierten Fotos nimmt an dieser Korrektur teil.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>Kein Zeitzonen-Tag zum Aktualisieren.</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>Ein Zeitzonen-Tag kann nicht an Ort und Stelle aktualisiert werden.</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>Unverändert: andere Kamera.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>Unverändert: weder OffsetTimeOriginal noch --from.</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>Unverändert: kein DateTimeOriginal.</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>Kein GPS-Datum und keine GPS-Uhrzeit.</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>Weder Zeitzonen-Tag noch --zone: Die Abweichung der Uhr ist unbekannt.</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>Unverändert: Kein Foto dieser Kamera hat eine GPS-Uhrzeit.</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>Unverändert: Der Zeitabstand ist zu groß.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>Unverändert: kein OffsetTimeOriginal, und unter „Die Kamerauhr war gestellt auf“ ist keine Zeitzone gewählt.</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>Kein Zeitzonen-Tag, und unter „Uhren lesen in der Zeitzone“ ist keine Zeitzone gewählt: Die Abweichung der Uhr ist unbekannt.</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>Unverändert: Seine Zeiten sind UTC und nennen in jeder Zone denselben Zeitpunkt.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>Unverändert: weder OffsetTimeOriginal noch --from, und ihre XMP- und IPTC-Daten nennen verschiedene Zeitzonen.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>Unverändert: kein OffsetTimeOriginal, unter „Die Kamerauhr war gestellt auf“ ist keine Zeitzone gewählt, und ihre XMP- und IPTC-Daten nennen verschiedene Zeitzonen.</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>Zeitzone aus ihren XMP- und IPTC-Daten übernommen: %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>Das Referenzfoto hat kein DateTimeOriginal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit: Geben Sie es als YYYY:MM:DD HH:MM:SS an.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Ein Datum in die anderen kopieren …</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalisierung</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>Dieses Datum kopieren:</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>Im Fenster ist kein anderes Datum zum Ändern gewählt.</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>Die anderen Daten werden %1.</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>Mehrere Werte</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>Sekundenbruchteil</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>Auf/Ab-Regler</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>Auf/Ab-Regler von %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n Foto erhält neue Daten.</numerusform>
            <numerusform>%n Fotos erhalten neue Daten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n Foto erhält keine und bleibt unverändert.</numerusform>
            <numerusform>%n Fotos erhalten keine und bleiben unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>Unverändert: sein Name gibt kein Datum an.</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>Unverändert: keine Änderungszeit vorhanden.</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>Unverändert: kein solches Datum zum Kopieren.</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>Unverändert: es enthält keines der zu setzenden Daten.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Tagesrechner</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Enddatum</translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>Die Datei wurde nach dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>Die bereits geschriebenen Daten wurden zurückgesetzt.</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>Diese Daten haben möglicherweise ihre neuen Werte: %1.</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>„%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>Die neuen Daten von „%1“ wurden geschrieben, konnten aber auf dem Datenträger nicht bestätigt werden.</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>die neuen Daten wurden geschrieben, konnten aber auf dem Datenträger nicht bestätigt werden</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>Die neuen Daten wurden geschrieben, konnten aber auf dem Datenträger nicht bestätigt werden.</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>%1 Datei konnte nicht gespeichert werden.</numerusform>
            <numerusform>%1 Dateien konnten nicht gespeichert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>Gespeicherte Dateien: %1</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>Die neuen Daten wurden geschrieben, konnten aber auf dem Datenträger nicht bestätigt werden:</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>Dieselbe Datei ist auch als „%1“ geöffnet; stattdessen wurden deren Daten gespeichert.</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>Die Daten wurden geschrieben, aber die Datei konnte nicht erneut gelesen werden.</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>Ein Datum liegt außerhalb der Jahre 1 bis 9999.</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [Schreibgeschützt]</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>Möchten Sie die Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>„%1“ ist schreibgeschützt: %2</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>Die Filialdatei „%1“: %2</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>Diese Daten passen nicht in die Zeitfelder der Datei: %1. Es wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>%n Foto hat ungesicherte Änderungen. Möchten Sie es vor dem Schließen speichern?</numerusform>
            <numerusform>%n Fotos haben ungesicherte Änderungen. Möchten Sie sie vor dem Schließen speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>Die Zwischenablage enthält kein Datum mit Uhrzeit zum Einfügen.</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>Einfügen nimmt ein Datum mit Uhrzeit wie „%1“ oder „%2“ aus den Jahren 0001 bis 9999 an, oder die Daten so, wie Kopieren sie liefert.</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>Diese Daten lassen sich nicht dort schreiben, wo die Datei sie hält: %1. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>Nicht gespeichert: Das Speichern wurde vor diesem Foto angehalten.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>Die Datei %1 lässt sich nicht lesen, um ihr die fehlenden Daten hinzuzufügen.</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>Die Sekundenbruchteile .%1 brauchen mehr Ziffern, als %2 hält (.%3). Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>Could not be opened.</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>Die Dateien konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>Chronoscribe erkennt das Dateiformat nicht.</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Unbekannte Ursache.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>Wie möchten Sie sie öffnen?</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>In einem Fenster öffnen</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>In getrennten Fenstern öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>Sie öffnen %n Datei.</numerusform>
            <numerusform>Sie öffnen %n Dateien.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>Sie beginnt als JPEG, aber ihr Bild ist abgeschnitten oder beschädigt.</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>Es gibt kein Foto zu öffnen.</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>Nichts in %1 ist ein Foto oder Film, den Chronoscribe öffnet.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>Fotos gesichert</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>%Ln Foto gesichert.</numerusform>
            <numerusform>%Ln Fotos gesichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>Fotos geöffnet</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>%Ln Foto geöffnet.</numerusform>
            <numerusform>%Ln Fotos geöffnet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Mit GPS abgleichen …</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>Nur die Zeitzonen-Tags der Fotos</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>Uhren lesen in der Zeitzone:</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>Unbekannte Kamera</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1: Uhrabweichung %2 (aus %3 von %n Foto)</numerusform>
            <numerusform>%1: Uhrabweichung %2 (aus %3 seiner %n Fotos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1: Uhrabweichung unbekannt (sein %n Foto hat keine GPS-Zeit und Zeitzone)</numerusform>
            <numerusform>%1: Uhrabweichung unbekannt (keines seiner %n Fotos hat eine GPS-Zeit und eine Zeitzone)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe-Hilfe</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>Über Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe-Hilfe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>Name</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2 beim Sichern</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>Um Zeitabstand verschieben</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Aufnahmedatum:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Digitalisierungsdatum:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Änderungsdatum:</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>Datumsangaben können geändert werden, sobald jedes Foto gelesen ist.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Open Files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Vorbereitung …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>%1 Datei wird geladen …</numerusform>
            <numerusform>%1 Dateien werden geladen …</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen …</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>A&amp;lle speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>Alle Dateien einbeziehen</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>Alle Dateien ausschließen</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>Ausgewählte Dateien einbeziehen</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>Ausgewählte Dateien ausschließen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>Kleine Liste</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>Mittlere Liste</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>Große Liste</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Informationen einblenden</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Vorschau einblenden</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Tagesrechner</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Tableiste einblenden</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>Vorheriger Tab</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>Nächster Tab</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>Tab in neues Fenster verschieben</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>Alle Fenster zusammenführen</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>Änderungszeit der Datei</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>Zeitpunkt des Sicherns</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>Zeit der Datei beibehalten</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>Nur ausgewählte Fotos markieren</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>Fotos derselben Kamera markieren</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Mit Referenzfoto abgleichen …</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>Zeitzone ändern …</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Mit GPS abgleichen …</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>Gesicherte Änderungen …</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>Daten aus Dateinamen …</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Daten aus Änderungszeiten …</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Ein Datum in die anderen kopieren …</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>Zeiten verteilen …</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>Änderung anwenden</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>Nur markierte Fotos zeigen</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Auf &amp;gesicherten Stand zurücksetzen</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>&amp;Alle auf gesicherten Stand zurücksetzen</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>Vom &amp;Datenträger neu laden</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Fotos nach Daten umbenennen…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>Mehrere Werte</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Daten aus Änderungszeiten …</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>Zurückstellen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorstellen</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Zeit festlegen</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Dieses Datum ist kein gültiges Datum und wurde unverändert gelassen.</numerusform>
            <numerusform>Diese Daten sind keine gültigen Daten und wurden unverändert gelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1 (%n Foto)</numerusform>
            <numerusform>%1 (%n Fotos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>%1 von %n Foto markiert, %2 ungesichert</numerusform>
            <numerusform>%1 von %n Fotos markiert, %2 ungesichert</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit. Tippen Sie eines wie 2026:07:15 08:30:00.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>%n Foto &amp;speichern</numerusform>
            <numerusform>%n Fotos &amp;speichern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>A&amp;lle speichern (%n Foto)</numerusform>
            <numerusform>A&amp;lle %n Fotos speichern</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Zurücksetzen auf gesicherten Stand</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>Zuletzt angewendet: auf %1 gesetzt, bei %n Foto</numerusform>
            <numerusform>Zuletzt angewendet: auf %1 gesetzt, bei %n Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Zuletzt angewendet: um %1 vorgestellt, bei %n Foto</numerusform>
            <numerusform>Zuletzt angewendet: um %1 vorgestellt, bei %n Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Zuletzt angewendet: um %1 zurückgestellt, bei %n Foto</numerusform>
            <numerusform>Zuletzt angewendet: um %1 zurückgestellt, bei %n Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>%1 von %n Foto gezeigt, davon %2 markiert, %3 ungesichert im Fenster</numerusform>
            <numerusform>%1 von %n Fotos gezeigt, davon %2 markiert, %3 ungesichert im Fenster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>&amp;Alle %n Foto auf gesicherten Stand zurücksetzen</numerusform>
            <numerusform>&amp;Alle %n Fotos auf gesicherten Stand zurücksetzen</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>Angeklicktes Foto auf &amp;gesicherten Stand zurücksetzen</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>%n Foto auf &amp;gesicherten Stand zurücksetzen</numerusform>
            <numerusform>%n Fotos auf &amp;gesicherten Stand zurücksetzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>Das %n Foto auf seine gesicherten Daten zurücksetzen?</numerusform>
            <numerusform>Alle %n Fotos auf ihre gesicherten Daten zurücksetzen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>%n davon ist durch den Filter ausgeblendet. Bearbeiten &gt; Rückgängig holt die Änderungen zurück.</numerusform>
            <numerusform>%n davon sind durch den Filter ausgeblendet. Bearbeiten &gt; Rückgängig holt die Änderungen zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>Die Fotos vom Datenträger neu laden?</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>Die ungesicherten Änderungen von %n Foto gehen verloren; das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Die ungesicherten Änderungen von %n Fotos gehen verloren; das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n Foto ließ sich nicht neu lesen und behält, was zuvor gelesen wurde.</numerusform>
            <numerusform>%n Fotos ließen sich nicht neu lesen und behalten, was zuvor gelesen wurde.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1: umbenannt, kann aber nicht erneut gelesen werden.</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>Einige Fotos wurden nicht umbenannt.</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>Kein Foto wurde umbenannt.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>Daten aus Dateinamen …</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>Gelesen werden Namen, wie Kameras, Telefone und Messenger sie vergeben, etwa IMG_20230714_150200.jpg oder IMG-20230714-WA0003.jpg.</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>Namen nach meinem eigenen Muster lesen:</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y: Jahr (4 Ziffern); %m, %d, %H, %M, %S: Monat, Tag, Stunden, Minuten, Sekunden (je 2 Ziffern); %f: Sekundenbruchteile; *: beliebig; %%: ein %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>Das Muster braucht %Y, %m und %d und kennt nur %Y, %m, %d, %H, %M, %S, %f, * und %%.</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>Der Name gibt nur den Tag an: jedes Datum behält seine Uhrzeit, sonst 00:00:00.</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>Der Name gibt die Zeit in UTC an, gelesen bei %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>Fotos öffnen:</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>In einem Fenster</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>In getrennten Fenstern</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>Fotos und Filme (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalisierung</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungesicherte Änderungen</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
Schreibgeschützt: Ihre Daten können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>Mit diesem Datum gesichert:</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1: %2 (bleibt, wie es ist: es kann das neue Datum nicht aufnehmen)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translatorcomment>The same in German.</translatorcomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>The same in German.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>Miniatur von %1</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Keine ungesicherten Änderungen</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>Schreibgeschützt: Ihre Daten können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Zeitzone ändern …</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>Das Zeitzonen-Tag des Fotos</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>Die Kamerauhr war gestellt auf:</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>Das Foto wurde aufgenommen in:</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>Neue Aufnahmezeit: %1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Die Zeitzonen-Tags werden zu %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>Same in German.</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Mit Referenzfoto abgleichen …</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>Referenzfoto:</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>Seine Uhr zeigt:</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>Der richtige Zeitpunkt:</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>Nur Fotos der Kamera des Referenzfotos</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>Abstand: %1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>Keines der markierten Fotos wurde mit der Kamera des Referenzfotos aufgenommen. Markieren Sie die Fotos dieser Kamera oder schalten Sie „Nur Fotos der Kamera des Referenzfotos“ aus.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Fotos nach Daten umbenennen…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>Jedes markierte Foto wird nach seinem Aufnahmedatum benannt. Dateien seines Namens mit anderer Endung (RAW+JPEG-Paare) und seine XMP-Begleitdateien werden mit ihm umbenannt; die Endung bleibt.</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y: Jahr (4 Ziffern); %m, %d, %H, %M, %S: Monat, Tag, Stunden, Minuten, Sekunden (je 2 Ziffern); %f: Sekundenbruchteile; %c: _2, _3 … für Fotos, die denselben Namen bekämen; %%: ein %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>Bleibt unverändert: zuerst seine neuen Daten sichern.</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>Mit seinem Foto umbenannt.</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>Es hat diesen Namen schon.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n Foto erhält einen neuen Namen.</numerusform>
            <numerusform>%n Fotos erhalten neue Namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n Foto erhält keinen und bleibt unverändert.</numerusform>
            <numerusform>%n Fotos erhalten keinen und bleiben unverändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>%n Foto wird gespeichert …</numerusform>
            <numerusform>%n Fotos werden gespeichert …</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>Wird nach dem Foto angehalten, das gerade geschrieben wird…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>%n Foto wurde gespeichert, mit all seinen neuen Daten.</numerusform>
            <numerusform>%n Fotos wurden gespeichert, jedes mit all seinen neuen Daten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n Foto wurde nicht gespeichert und behält seine Änderungen in diesem Fenster: Speichern Sie erneut, um es zu schreiben.</numerusform>
            <numerusform>%n Fotos wurden nicht gespeichert und behalten ihre Änderungen in diesem Fenster: Speichern Sie erneut, um sie zu schreiben.</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>Um die gespeicherten Fotos zurückzusetzen, wählen Sie „Gesicherte Änderungen …“ im Menü „Datei“ und machen Sie diese Speicherung rückgängig.</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>Das Speichern wurde angehalten.</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>„Neu laden“ liest das %n Foto, das ein anderes Programm geändert hat, neu; seine Änderungen hier werden verworfen.</numerusform>
            <numerusform>„Neu laden“ liest die %n Fotos, die andere Programme geändert haben, neu; ihre Änderungen hier werden verworfen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>%n geändertes Foto neu laden</numerusform>
            <numerusform>%n geänderte Fotos neu laden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>Gesicherte Änderungen</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>Die Sicherungen, die Fotos dieses Fensters geändert haben. Wird eine rückgängig gemacht, erhält jedes Foto, das noch ihre Daten enthält, seine alten Daten zurück.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>Sicherung rückgängig machen</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1 (unterbrochen)</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>Dieses Fenster enthält ungesicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>Sichern Sie sie oder stellen Sie die Fotos wieder her, und machen Sie dann die Sicherung rückgängig.</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>Sicherung %1 wurde in %n Foto rückgängig gemacht; diese blieben, wie sie sind:</numerusform>
            <numerusform>Sicherung %1 wurde in %n Fotos rückgängig gemacht; diese blieben, wie sie sind:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>Sicherung %1 wurde nicht rückgängig gemacht.</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1 (läuft noch)</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nichts geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n (rückgängig gemacht)</numerusform>
            <numerusform>%n (rückgängig gemacht)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>Speicherung %1 rückgängig machen?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>Die Daten von %n Foto werden zurückgesetzt, sofern es noch enthält, was die Speicherung schrieb.</numerusform>
            <numerusform>Die Daten von %n Fotos werden zurückgesetzt, jeweils sofern es noch enthält, was die Speicherung schrieb.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>Speicherung %1 wurde rückgängig gemacht: %n Foto zurückgesetzt.</numerusform>
            <numerusform>Speicherung %1 wurde rückgängig gemacht: %n Fotos zurückgesetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Speicherung %1 hat diese Fotos später geändert. Machen Sie zuerst Speicherung %1 rückgängig.</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>Der Name von %n Foto wird zurückgegeben, wenn es noch den Namen hat, den die Sicherung ihm gab.</numerusform>
            <numerusform>Die Namen von %n Fotos werden zurückgegeben, bei jedem, das noch den Namen hat, den die Sicherung ihm gab.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>Das Foto im Vorschaufenster zeigen</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>Um Zeitabstand verschieben …</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>Zurück zu den Daten, die die Datei enthält</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Aufnahmedatum:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Digitalisierungsdatum:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Änderungsdatum:</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>Alle Daten und Uhrzeiten verknüpfen</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Unbekannte Ursache.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Dieses Datum ist kein gültiges Datum und wurde unverändert gelassen.</numerusform>
            <numerusform>Diese Daten sind keine gültigen Daten und wurden unverändert gelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Digitalisierungsdatum</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>Die Daten, die diesem Foto fehlen, zeigen die Zeit seiner Datei; ein Datum, das Sie setzen, wird beim Sichern hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>Zeiten verteilen …</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Nach Namen</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>Wie aufgelistet</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>Erstes Foto:</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>Letztes Foto:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Reihenfolge:</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>Erste und letzte Zeit als YYYY:MM:DD HH:MM:SS eingeben.</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>Die letzte Zeit liegt vor der ersten.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Zeitzone ändern …</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>Das Zeitzonen-Tag jedes Fotos</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>Die Kamerauhr war gestellt auf:</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>Die Fotos wurden aufgenommen in:</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>Wählen Sie die Zeitzone, in der die Fotos aufgenommen wurden.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>Zeitleiste exportieren…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>Zeitleiste exportieren</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>Zeitleiste.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>Die Zeitleiste konnte nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>Versatz von %1</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>Geben Sie einen Versatz wie +1:03:20 ein und drücken Sie die Eingabetaste, um die Fotos dieser Spur darum zu verschieben.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>Kamerauhr verschieben</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>Zwei Fotos angleichen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles zeigen</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>Alle Fotos zeigen (Pos1)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>Vergrößern (+ oder Mausrad)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>Verkleinern (- oder Mausrad)</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Angleichen</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>Klicken Sie auf ein Foto und dann mit Strg auf das Foto einer anderen Spur, das denselben Moment zeigt: Angleichen verschiebt die zweite Spur, bis beide zusammenfallen.</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>Verschiebung anwenden</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>Fotos um die ausstehenden Verschiebungen bewegen (Eingabetaste); Esc verwirft sie.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>Zeitleiste als PNG oder SVG exportieren</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Ein Datum läge außerhalb der Jahre 1 bis 9999.</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 um %2 verschoben.</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>Angleichen verschiebt %1 um %2.</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1: %2 ausstehend (Eingabetaste wendet an, Esc verwirft).</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: von %2 auf %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (Nr. %2)</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1 (Telefon)</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>Filme in %1</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>Filme der %1</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>Keine Kamera, Ordner %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n Foto</numerusform>
            <numerusform>%n Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n ohne Datum</numerusform>
            <numerusform>%n ohne Datum</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zeitzone %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>Zonen %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Aufnahme: %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>Digitalisiert: %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Bearbeitet: %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>Zeitzone: %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>GPS-Zeit: %1 (Uhr %2)</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Verschieben %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n Tag ohne Fotos</numerusform>
            <numerusform>%n Tage ohne Fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 ohne Fotos</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>Nr. %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Tableiste ausblenden</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Tableiste einblenden</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>„%1“ ist kein Zeitversatz: Geben Sie ihn als +HH:MM an, höchstens 18 Stunden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>„%1“ ist keine bekannte Zeitzone.</translation>
    </message>
</context>
</TS>
