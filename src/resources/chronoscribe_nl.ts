<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>dit overzicht tonen</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>het gebruik en de opties van één opdracht tonen</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>de versie tonen</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE is een verschuiving zoals +09:00 of -05:30, of een zonenaam zoals Asia/Tokyo</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift, set, sync en zone tonen één samenvattingsregel (-q: geen; -v: ook elke foto met zijn oude en nieuwe datums) en eindigen met 0 als alles gedaan is, 1 als iets mislukte, 2 bij foute argumenten; met --dry-run -v tonen ze ook elk bereik dat ze zouden schrijven (bestand, positie, bron, oude en nieuwe tekst). --mtime stelt de wijzigingstijd van een opgeslagen foto in: now (de standaard), keep (de tijd die hij had) of original (zijn nieuwe DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>Elke opslag wordt vastgelegd in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) voordat een foto wordt geschreven. Zolang een onderbroken opslag niet is afgehandeld, schrijven shift, set, sync, zone en undo niets en eindigen ze met 3; een opslag die elders nog loopt, is geen onderbroken opslag.</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>elke datum die een foto bevat, één per regel: bron, naam en tekst</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>naar eerdere tijden verschuiven</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>alleen de genoemde datums wijzigen, gescheiden door komma’s: original (DateTimeOriginal), digitized (DateTimeDigitized) en edited (DateTime); zonder deze optie alle drie</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>de wijzigingstijd van een opgeslagen foto: now (de standaard), keep (de tijd die hij had) of original (zijn nieuwe DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>controleren en melden wat er zou veranderen, en niets schrijven; met -v ook elk bereik dat geschreven zou worden (bestand, positie, bron, oude en nieuwe tekst)</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>geen samenvattingsregel tonen</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>ook elke foto met zijn oude en nieuwe datums tonen</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>de foto waarvan de DateTimeOriginal het opgegeven moment moet worden</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>alleen de foto’s van de camera van PHOTO (Make, Model en serienummer)</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>de mediane klokafwijking van elke camera ten opzichte van de GPS-tijd van zijn foto’s</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>de zone van de klok van een foto zonder verschuivingstag</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>de zone waarop de klok van de camera was ingesteld (standaard de OffsetTimeOriginal van elke foto)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>de zone waarin de foto’s zijn gemaakt</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>ook de paden die FILE opsomt, één per regel; - leest ze van de standaardinvoer</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>de paden in de lijsten zijn gescheiden door NUL-bytes, niet door regels</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>ook de bestanden en mappen waarvan de naam met een punt begint, die het doorlopen van een map overslaat</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>alleen de foto’s in een genoemde map, geen uit de mappen daaronder</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>alleen de bestanden met deze extensies in de mappen, gescheiden door komma’s (jpg,cr2); een genoemd bestand wordt altijd genomen</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>JSON tonen: één object per foto of opslag, elke datum met bron, tekst en zone waar bekend, en gewone getallen</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>door komma’s gescheiden waarden tonen onder een regel met kolomnamen</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>de onderbroken opslag voltooien: elke foto krijgt al zijn nieuwe datums</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>elke foto van de onderbroken opslag terugzetten zoals hij was</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>deze hulp tonen</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>de DateTimeOriginal, DateTimeDigitized en DateTime van foto’s tonen (--all: elke datum die een foto bevat, één per regel: bron, naam en tekst)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>de metadata van een foto tonen zoals het informatievenster ze toont</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>de datums van foto’s met een interval verschuiven en ze ter plaatse opslaan</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>de datums van foto’s op één datum en tijd zetten en ze ter plaatse opslaan</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>de foto’s verschuiven met het interval dat de DateTimeOriginal van PHOTO op het opgegeven moment brengt (--camera: alleen de foto’s van de camera van PHOTO)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>de foto’s van elke camera verschuiven met zijn mediane klokafwijking ten opzichte van hun GPS-tijd (de klok gelezen in de verschuivingstag van elke foto, anders in ZONE)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>de datums verplaatsen van de zone waarop de klok was ingesteld (standaard de OffsetTimeOriginal van elke foto) naar de zone van de foto’s, en hun verschuivingstags herschrijven</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>de opslagen in het journaal tonen, nieuwste eerst: id, wanneer, opdracht, foto’s</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>een onderbroken opslag beschrijven, voltooien of elke foto ervan terugzetten zoals hij was; een opslag die in een ander proces nog loopt, wordt genoemd en met rust gelaten, en de afsluitstatus is dan 4</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>elke foto krijgt de datum en tijd die zijn bestandsnaam geeft, zoals camera&apos;s, telefoons en berichtenapps hun bestanden noemen (IMG_20230714_150200.jpg); een naam die alleen de dag geeft, houdt de tijd van elke datum, anders 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>lees de namen in plaats daarvan volgens dit patroon: %Y (4 cijfers), %m, %d, %H, %M, %S (elk 2 cijfers), %f (delen van een seconde), * (alles), %% (een %); het past op de hele naam of de naam zonder extensie</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>elke foto krijgt de wijzigingstijd van zijn bestand</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>de andere datums van elke foto krijgen deze datum van de foto zelf (met --targets: de genoemde datums)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>de volgorde van de foto&apos;s: name (standaard: zoals namen tellen, IMG_2 voor IMG_10) of given (de volgorde van de paden)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>de datums van elke foto instellen op de datum die zijn bestandsnaam geeft; een foto waarvan de naam er geen geeft, wordt genoemd en gelaten</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>de datums van elke foto instellen op de wijzigingstijd van zijn bestand</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>één datum van elke foto naar zijn andere datums kopiëren; een foto zonder die datum wordt genoemd en gelaten</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>de foto&apos;s tijden geven die gelijk verdeeld zijn van START tot END (YYYY:MM:DD HH:MM:SS), de eerste START en de laatste END, en ze ter plaatse opslaan</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime vraagt now, keep of original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>‘%1’ is geen lijst van original, digitized en edited</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>een waarde</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 vraagt %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto ingesteld</numerusform>
            <numerusform>%Ln foto&apos;s ingesteld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto verschoven</numerusform>
            <numerusform>%Ln foto&apos;s verschoven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>(%Ln datum)</numerusform>
            <numerusform>(%Ln datums)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln foto bevat geen datums</numerusform>
            <numerusform>%Ln foto&apos;s bevatten geen datums</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln foto bevat geen van deze datums</numerusform>
            <numerusform>%Ln foto&apos;s bevatten geen van deze datums</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln datum gelaten zoals hij is (geen geldige datum)</numerusform>
            <numerusform>%Ln datums gelaten zoals ze zijn (geen geldige datums)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>verschuivingstags bijgewerkt in %Ln foto</numerusform>
            <numerusform>verschuivingstags bijgewerkt in %Ln foto&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln foto niet bewaard</numerusform>
            <numerusform>%Ln foto&apos;s niet bewaard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln foto niet bevestigd op schijf</numerusform>
            <numerusform>%Ln foto&apos;s niet bevestigd op schijf</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>er is niets geschreven: %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>gelaten zoals het is: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekende opdracht ‘%1’</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Bestand of map bestaat niet.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>‘%1’ is geen datum-tijd YYYY:MM:DD HH:MM:SS van de jaren 0001 tot 9999</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>‘%1 %2’ is geen interval Y:M:D H:M:S van gehele getallen (jaren tot 9999, dagen tot 3652058, de andere tot 99999)</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>er is niets ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>Een zonewissel behoudt elk moment: de kloktijden schuiven met het verschil tussen de zones, de verschuivingstags en de verschuivingen in XMP- en IPTC-datums noemen de nieuwe zone, en datums in UTC blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>De datum en tijd is de lokale tijd van de foto. De koptijden van een film zijn volgens hun formaat UTC: ze krijgen hetzelfde moment in UTC, de datum en tijd gelezen in ZONE (standaard de zone van het systeem).</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>de koptijden van de films zijn de lokale klok van de camera, zoals sommige camera&apos;s ze schrijven, niet UTC (ook de instelling MovieTimesAreLocal)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln foto had niets te verschuiven</numerusform>
            <numerusform>%Ln foto&apos;s hadden niets te verschuiven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln datum achtergelaten</numerusform>
            <numerusform>%Ln datums achtergelaten</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>een beschadigd record dat als deze opslag leest loslaten, nadat de foto&apos;s ervan zijn gecontroleerd</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>de datums van de laatste nog niet ongedaan gemaakte opslag terugzetten, of van de genoemde; een foto die sindsdien veranderd is, wordt genoemd en gelaten zoals hij is</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>de datums van de laatst ongedaan gemaakte opslag opnieuw schrijven, tenzij er na dat ongedaan maken is opgeslagen</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>een beschadigd record van het journaal loslaten, dat anders elke opslag tegenhoudt; controleer eerst de foto&apos;s die het geschreven kan hebben</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>%Ln datum toegevoegd</numerusform>
            <numerusform>%Ln datums toegevoegd</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE noemt een foto naar zijn DateTimeOriginal (anders zijn DateTimeDigitized, anders zijn DateTime): %Y (4 cijfers), %m, %d, %H, %M, %S (elk 2 cijfers), %f (de cijfers van SubSecTimeOriginal, zonder 0), %c (_2, _3 ... voor foto&apos;s die dezelfde naam zouden krijgen; aan het eind als het sjabloon er geen heeft), %% (een %); de extensie blijft. De bestanden met de naam van de foto en een andere extensie (RAW+JPEG-paren) en zijn XMP-bijbestanden worden mee hernoemd. Een nieuwe naam is nooit die van een bestaand bestand; een naam die de map zou verlaten of langer is dan 255 bytes wordt geweigerd. Het hernoemen is één opslag in het journaal: undo zet de namen terug.</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename drukt één samenvattingsregel af (-q: geen; -v: ook elk bestand met zijn oude en nieuwe naam; --dry-run: elke hernoeming die het zou doen, en hernoemt niets) en eindigt met 0 als alles gedaan is, 1 als iets mislukte of geweigerd werd, 2 bij verkeerde argumenten en 3 zolang een onderbroken opslag niet is opgelost.</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>de nieuwe naam van elke foto, gemaakt van zijn datum (zie hieronder)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>elke hernoeming opsommen die het zou doen (oud en nieuw pad), en niets hernoemen</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>ook elk hernoemd bestand afdrukken met zijn oude en nieuwe pad</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>foto&apos;s naar hun datums hernoemen, met hun bijbehorende bestanden en bijbestanden, als één opslag</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto zou hernoemd worden</numerusform>
            <numerusform>%Ln foto’s zouden hernoemd worden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto hernoemd</numerusform>
            <numerusform>%Ln foto’s hernoemd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>(%Ln bestand)</numerusform>
            <numerusform>(%Ln bestanden)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln foto had deze naam al</numerusform>
            <numerusform>%Ln foto’s hadden deze naam al</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>gebruik:</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>een lijst zoals original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now, keep of original</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original, digitized of edited</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name of given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>‘%1’ is geen lijst van extensies van foto’s: %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>lezen</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>de foto’s zijn geschreven, maar het journaal kon de opslag niet als voltooid markeren: %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>er is niets geschreven: geen ruimte voor de lijst</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>er is niets geschreven: deze datums zouden buiten het bereik 0001:01:01 00:00:00 tot 9999:12:31 23:59:59 vallen:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1 ‘%2’ is geen geldige datum en is gelaten zoals het was</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>onvoltooid</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>ongedaan gemaakt</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>niets geschreven</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foto’s</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>, %1 bytes bewaard</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>het journaal bevat een beschadigd record op byte %1 (het leest als opslag %2)</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>het journaal bevat een beschadigd record op byte %1 (het leest als opslag %2); chronoscribe-cli recover vertelt wat te doen</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>er is niets geschreven: opslag %1 (%2) is onderbroken en niet opgelost; bekijk hem met chronoscribe-cli recover, en daarna chronoscribe-cli recover --complete of chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>(de opslag blijft onvoltooid: zie chronoscribe-cli recover)</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>opslag %1 (%2) loopt in een ander proces; hij blijft ongemoeid</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>geen onderbroken opslag</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete voltooit hem; chronoscribe-cli recover --roll-back zet elke foto terug zoals hij was</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>opslag %1 voltooid: %n foto geschreven</numerusform>
            <numerusform>opslag %1 voltooid: %n foto’s geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>opslag %1 teruggedraaid: %n foto geschreven</numerusform>
            <numerusform>opslag %1 teruggedraaid: %n foto’s geschreven</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>het beschadigde record dat leest als opslag %1 is vergeten</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>datums in UTC: %1 in %2</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>de naam geeft alleen de dag: elke datum houdt zijn tijd, anders 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>de klok van de naam is UTC: gelezen in %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>‘%1’ is geen patroon van een naam: %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from vraagt original, digitized of edited, niet ‘%1’</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order vraagt name of given, niet ‘%1’</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>het einde %1 ligt vóór het begin %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>het journaal bevat geen opslag %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>het journaal bevat geen opslag meer om ongedaan te maken</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>het journaal bevat geen opslag</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>er is niets ongedaan gemaakt: opslag %1 (%2) loopt in een ander proces</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>opslag %1 ongedaan gemaakt: %n foto teruggezet</numerusform>
            <numerusform>opslag %1 ongedaan gemaakt: %n foto’s teruggezet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>; %n foto gelaten zoals hij is</numerusform>
            <numerusform>; %n foto’s gelaten zoals ze zijn</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>er is niets opnieuw gedaan: %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>er is geen ongedaan gemaakte opslag meer om opnieuw te doen</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>opslag %1 opnieuw gedaan: %n foto opnieuw geschreven</numerusform>
            <numerusform>opslag %1 opnieuw gedaan: %n foto’s opnieuw geschreven</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>Een doeldatum die een foto mist, wordt toegevoegd, en daarmee zijn XMP-tweeling waar de foto of zijn sidecarbestand een XMP-pakket heeft. Verschiltags worden alleen met --zone toegevoegd: de zone van de computer zou een gok zijn. Er worden geen fracties van seconden toegevoegd, omdat de datum-tijd die niet heeft. Een foto met harde koppelingen wordt niet herschreven: kopieer hem eerst.</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>Een fractie van een seconde (.FF) gaat in de subseconde-tag die elke beoogde datum heeft (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in het aantal cijfers dat de tag bevat: .5 in een tag van twee cijfers is 50. Een foto waarvan de tag te weinig cijfers voor de fractie bevat, wordt genoemd en gelaten; een foto zonder de tag krijgt er geen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>‘%1’ is geen datum-tijd YYYY:MM:DD HH:MM:SS[.fractie] van de jaren 0001 tot 9999</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>De opbouw van de foto kon niet worden gelezen, dus er kan geen datum aan worden toegevoegd.</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>De datums passen niet: de metadata van de foto zouden groter worden dan het formaat kan bevatten.</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>Raw-bestanden en films worden nooit herschreven: hun toegevoegde datums gaan naar het XMP-bijbestand.</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>Aan deze HEIF kunnen geen datums worden toegevoegd zonder de beeldgegevens te verplaatsen: ze gaan naar het XMP-bijbestand.</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>Het XMP-pakket van het bijbestand kan niet netjes worden uitgebreid, dus er wordt geen datum aan toegevoegd.</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>Zijn map kan niet worden opgesomd: %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>Een bestand dat mee hernoemd moet worden, is niet te vinden: %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>De map kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 kan niet worden hernoemd naar %2: %3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>De map kon niet naar schijf worden geschreven: %1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>het bestandssysteem kan niet hernoemen zonder het risico een bestand te vervangen</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>Een patroon heeft minstens %Y, %m en %d nodig.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>De foto is veranderd sinds hij werd gelezen; er is niets geschreven.</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>eigenaar %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>rechten %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>uitgebreide attributen</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>uitgebreid attribuut %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>Het nieuwe bestand kan niet naast de foto worden gemaakt: %1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>Het nieuwe bestand kan niet naast de foto worden geschreven: %1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>Het nieuwe bestand kan niet naar schijf worden geschreven: %1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>Het nieuwe bestand kan de plaats van de foto niet innemen: %1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>De map van de foto kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>De foto is herschreven, maar de map kon niet naar schijf worden geschreven: %1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>De foto is geen gewoon bestand en wordt dus niet herschreven.</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 heeft harde koppelingen (aantal koppelingen %2): herschrijven zou het loskoppelen van zijn andere namen, die de oude bytes zouden houden. Kopieer het eerst.</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>Bytevolgorde</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>Nieuw subbestandstype</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>Subbestandstype</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Beeldbreedte</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>Beeldhoogte</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>Bits per sample</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressie</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>Fotometrische interpretatie</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>Drempelwaarde</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>Celbreedte</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Celhoogte</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>Vulvolgorde</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>Documentnaam</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>Beeldbeschrijving</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Model</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Model</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>Stroken-offsets</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>Samples per pixel</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>Rijen per strook</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>Bytes per strook</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>Minimale samplewaarde</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>Maximale samplewaarde</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>Horizontale resolutie</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Verticale resolutie</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>Vlakconfiguratie</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Paginanaam</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X-positie</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y-positie</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>Offsets van vrije gebieden</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>Bytes van vrije gebieden</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>Eenheid van de grijscurve</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>Grijsresponscurve</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>T4-opties</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>T6-opties</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>Resolutie-eenheid</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Paginanummer</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Overdrachtsfunctie</translation>
    </message>
    <message>
        <source>Software</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Hostcomputer</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Predictor</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Witpunt</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>Primaire chromaticiteiten</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>Kleurenpalet</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>Halftoonhints</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>Tegelbreedte</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>Tegelhoogte</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>Tegel-offsets</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>Bytes per tegel</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>Inktset</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>Inktnamen</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>Aantal inkten</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>Puntbereik</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>Doelprinter</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>Extra samples</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>Sampleformaat</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>Minimale samplewaarde (met teken)</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>Maximale samplewaarde (met teken)</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>Overdrachtsbereik</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>JPEG-procedé</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>JPEG-miniatuur</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>Lengte van de JPEG-miniatuur</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>JPEG-herstartinterval</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>Verliesloze JPEG-predictors</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>JPEG-punttransformaties</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>JPEG-kwantisatietabellen</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>JPEG-DC-tabellen</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>JPEG-AC-tabellen</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>YCbCr-coëfficiënten</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>YCbCr-subsampling</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>YCbCr-positionering</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>Referentie zwart-wit</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>Aantal rijen per strook</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>XMP-gegevens</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>Beeld-ID</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-profiel</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>Beeldlaag</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>Tijdzoneverschuiving</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>TIFF/EP-standaard-ID</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>Brongegevens van het beeld</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Print Image Matching</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>Veiligheid van de fabrikantgegevens</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>Onbekend 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>Onbekend 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>ISO-gevoeligheid</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtingstijd</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Belichtingsprogramma</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>Spectrale gevoeligheid</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>Fotografische gevoeligheid</translation>
    </message>
    <message>
        <source>OECF</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>OECF</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>Zelfontspanner</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>Type gevoeligheid</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS (standaard-uitvoergevoeligheid)</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI (aanbevolen belichtingsindex)</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>ISO-waarde</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>ISO-speelruimte yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>ISO-speelruimte zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Exif-versie</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Digitaliseringsdatum</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Google+-uploadcode</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>Zone van de wijzigingsdatum</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>Zone van de opnamedatum</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>Zone van de digitaliseringsdatum</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>Componentconfiguratie</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>Gecomprimeerde bits per pixel</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>Sluitertijd (APEX)</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Diafragmawaarde (APEX)</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>Belichtingscorrectie</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Grootste diafragma</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Onderwerpafstand</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Lichtmeting</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Lichtbron</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flitser</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Onderwerpgebied</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>Fabrikantgegevens</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Gebruikerscommentaar</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>Fracties van seconden wijziging</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>Fracties van seconden opname</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>Fracties van seconden digitalisering</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Luchtvochtigheid</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Luchtdruk</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>Waterdiepte</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Versnelling</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>Hellingshoek van de camera</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Flashpix-versie</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Kleurruimte</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>Breedte in pixels</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>Hoogte in pixels</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>Bijbehorend geluidsbestand</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>DCF-interoperabiliteitsgegevens</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>Flitsenergie</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>Ruimtelijke frequentierespons</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>Horizontale sensorresolutie</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>Verticale sensorresolutie</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>Eenheid van de sensorresolutie</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Onderwerppositie</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Belichtingsindex</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Sensortype</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Bestandsbron</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Scènetype</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>CFA-patroon</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>Beeldverwerking</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Belichtingsmodus</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Witbalans</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Digitale zoomfactor</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Brandpuntsafstand (35 mm-equivalent)</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Opnametype</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Versterking</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Scherpte</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>Afstandsbereik</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>Unieke beeld-ID</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Eigenaar van de camera</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Serienummer van de body</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>Objectiefspecificatie</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Merk van het objectief</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Objectiefmodel</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Serienummer van het objectief</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>Beeldtitel</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotograaf</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>Beeldbewerker</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>Camerafirmware</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>RAW-ontwikkelsoftware</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>Beeldbewerkingssoftware</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>Software voor metadatabewerking</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>Samengesteld beeld</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>Aantal bronbeelden</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>Belichtingstijden van de bronbeelden</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>Interoperabiliteitsindex</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Interoperabiliteitsversie</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>Bijbehorend beeldbestandsformaat</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>Bijbehorende beeldbreedte</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>Bijbehorende beeldhoogte</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>GPS-versie</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>GPS-breedtereferentie</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>GPS-breedtegraad</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>GPS-lengtereferentie</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>GPS-lengtegraad</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>GPS-hoogtereferentie</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>GPS-hoogte</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>GPS-tijd</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>GPS-satellieten</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>GPS-status</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>GPS-meetmodus</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>GPS-nauwkeurigheid (DOP)</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>GPS-snelheidseenheid</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>GPS-snelheid</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>GPS-koersreferentie</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>GPS-koers</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>GPS-beeldrichtingsreferentie</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>GPS-beeldrichting</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>GPS-kaartdatum</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>GPS-doelbreedtereferentie</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>GPS-doelbreedtegraad</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>GPS-doellengtereferentie</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>GPS-doellengtegraad</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>GPS-doelrichtingsreferentie</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>GPS-doelrichting</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>GPS-doelafstandseenheid</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>GPS-doelafstand</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>GPS-plaatsbepalingsmethode</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>GPS-gebiedsnaam</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>GPS-datum</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>GPS-differentiële correctie</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>GPS-horizontale positiefout</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Oneindig</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>JFIF-versie</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>Dichtheidseenheid</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>Horizontale dichtheid</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Verticale dichtheid</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>Breedte van de miniatuur</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>Hoogte van de miniatuur</translation>
    </message>
    <message>
        <source>dpi</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>dpi</translation>
    </message>
    <message>
        <source>dpc</source>
        <translation>pixels/cm</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>Zonder eenheid</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>N</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>W</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little-endian (Intel)</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big-endian (Motorola)</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Ongecomprimeerd</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>JPEG-compressie</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grijstinten</translation>
    </message>
    <message>
        <source>RGB</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>Geïndexeerde kleuren</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>Transparantiemasker</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 Linksboven</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 Rechtsboven</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 Rechtsonder</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 Linksonder</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 Links boven</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 Rechts boven</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 Rechts onder</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 Links onder</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimeter</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Gecentreerd</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>Samenvallend</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Niet gedefinieerd</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>Normaal programma</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Diafragmavoorkeuze</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Sluitertijdvoorkeuze</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Creatief programma</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Actieprogramma</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Portretmodus</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Landschapsmodus</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>Centrumgewogen gemiddeld</translation>
    </message>
    <message>
        <source>Spot</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Multispot</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Gedeeltelijk</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anders</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Daglicht</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Tl-licht</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Gloeilamp</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>Mooi weer</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>Bewolkt</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Schaduw</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>Daglicht-tl</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Standaardlicht A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Standaardlicht B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Standaardlicht C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>ISO-studiogloeilamp</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>Andere lichtbron</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>Dagwit tl-licht</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>Koelwit tl-licht</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>Wit tl-licht</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>Dagwit tl-licht</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>Koelwit tl-licht</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>Wit tl-licht</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>Warmwit tl-licht</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Niet gekalibreerd</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>Doorzichtscanner</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>Opzichtscanner</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>Digitale camera</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>Direct gefotografeerd beeld</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>Normale verwerking</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>Aangepaste verwerking</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische belichting</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>Handmatige belichting</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>Automatische bracketing</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatische witbalans</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Handmatige witbalans</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>Niet geflitst</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Geflitst</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>Geflitst, teruggekaatst licht niet gedetecteerd</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>Geflitst, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>Geflitst, geforceerde flits</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>Geflitst, geforceerde flits, teruggekaatst licht niet gedetecteerd</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>Geflitst, geforceerde flits, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>Niet geflitst, flitser onderdrukt</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>Niet geflitst, automatisch</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>Geflitst, automatisch</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>Geflitst, automatisch, teruggekaatst licht niet gedetecteerd</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>Geflitst, automatisch, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>Geen flitsfunctie</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>Geflitst, rode-ogenreductie</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Geflitst, rode-ogenreductie, teruggekaatst licht niet gedetecteerd</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Geflitst, rode-ogenreductie, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>Geflitst, geforceerde flits, rode-ogenreductie</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Geflitst, geforceerde flits, rode-ogenreductie, teruggekaatst licht niet gedetecteerd</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Geflitst, geforceerde flits, rode-ogenreductie, teruggekaatst licht gedetecteerd</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>Geflitst, automatisch, rode-ogenreductie</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>Geflitst, automatisch, teruggekaatst licht niet gedetecteerd, rode-ogenreductie</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>Geflitst, automatisch, teruggekaatst licht gedetecteerd, rode-ogenreductie</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>Eénchips-kleurvlaksensor</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>Tweechips-kleurvlaksensor</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>Driechips-kleurvlaksensor</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>Kleursequentiële vlaksensor</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>Trilineaire sensor</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>Kleursequentiële lijnsensor</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschap</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Nachtscène</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>Lage versterking omhoog</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>Hoge versterking omhoog</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>Lage versterking omlaag</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>Hoge versterking omlaag</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Zacht</translation>
    </message>
    <message>
        <source>Hard</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>Lage verzadiging</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>Hoge verzadiging</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>Lage scherpte</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>Hoge scherpte</translation>
    </message>
    <message>
        <source>Macro</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>Close-up</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>Verre opname</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>Boven zeeniveau</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>Onder zeeniveau</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>Boven de ellipsoïde</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>Onder de ellipsoïde</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>XMP-pakket op byte %1 gelaten zoals het is (het is niet te lezen)</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>PNG-tekst ‘%1’ op byte %2 gelaten zoals hij is (geen vorm die dit programma kan terugschrijven)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 gelaten zoals het is (de nieuwe datum heeft geen tekst van die lengte)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 gelaten zoals het is (geen datum die dit programma kan terugschrijven)</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n datum kon de wijziging niet volgen en is gelaten zoals hij was.</numerusform>
            <numerusform>%n datums konden de wijziging niet volgen en zijn gelaten zoals ze waren.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>De andere datums van de foto’s zijn bewaard. Andere programma’s tonen deze datums mogelijk zoals ze waren.</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>… en nog %n, vermeld onder Details tonen.</numerusform>
            <numerusform>… en nog %n, vermeld onder Details tonen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>Het patroon bevat %1, een veld dat het niet kent.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Een bestandsnaam mag geen „/” of NUL bevatten en niet leeg, „.” of „..” zijn.</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>Het is niet hernoemd: een hernoeming ervoor in zijn map mislukte.</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>De foto heeft geen datum om hem naar te noemen.</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>Er is geen vrije naam volgens het sjabloon meer over voor de foto.</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>De nieuwe naam zou langer zijn dan de 255 bytes die een bestandsnaam mag hebben.</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>Opslag %1 (%2), begonnen %3, is niet voltooid.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n foto bevat de nieuwe datums.</numerusform>
            <numerusform>%n foto’s bevatten de nieuwe datums.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n foto bevat nog de oude datums.</numerusform>
            <numerusform>%n foto’s bevatten nog de oude datums.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n foto bevat deels oude, deels nieuwe datums.</numerusform>
            <numerusform>%n foto’s bevatten deels oude, deels nieuwe datums.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n foto blijft in elk geval ongewijzigd:</numerusform>
            <numerusform>%n foto’s blijven in elk geval ongewijzigd:</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>Het opslagjournaal in %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>Het opslagjournaal in %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>het is van een andere gebruiker</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>andere gebruikers mogen erin schrijven</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>Een ander bestand heeft sinds de opslag zijn plaats ingenomen.</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>De grootte is sinds de opslag veranderd.</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>Een ander programma heeft de datums sinds de opslag gewijzigd.</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>Het bevat niet meer de datums die deze opslag schreef.</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>Het bevat deze datums al.</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>Het journaal bevat er twee verschillende records van.</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>Het journaal bevat geen opslag %1.</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>Er is niets geschreven: opslag %1 is onderbroken en nog niet afgehandeld. Voltooi of herstel deze eerst, in Chronoscribe of met chronoscribe-cli recover.</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>Opslag %1 loopt nog, in een ander venster of een ander programma.</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>Het is geen foto of bijbestand van een soort die Chronoscribe leest.</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>Er is niets geschreven: het journaal bevat een beschadigd record (het leest als opslag %1) dat een in zijn foto&apos;s onderbroken opslag kan zijn. Zet terug wat te lezen is met chronoscribe-cli recover --roll-back; laat het record los met chronoscribe-cli recover --forget %1 nadat u de foto&apos;s hebt gecontroleerd.</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>Het journaal bevat geen beschadigd record dat als opslag %1 leest.</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>De vermelding in het journaal noemt daarin bytes die niet van de opgegeven soort zijn (een datum, een verschuiving, een controlesom): ze is niet door een bewaring geschreven.</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>teruggezet met %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>verschoven met %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>datums uit de bestandsnamen, patroon %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>datums uit een andere datum: %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>ingesteld op %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>tijden verdeeld: %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>tijdzone %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>gesynchroniseerd met referentiefoto %1</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>bewaard vanuit een venster</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>datums uit de bestandsnamen</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>datums uit de wijzigingstijden</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>gesynchroniseerd met GPS-tijd, zone %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>gesynchroniseerd met GPS-tijd</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>datums geplakt</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>terug naar de bewaarde datums</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>ongedaan maken van bewaring %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>opnieuw uitvoeren van bewaring %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>voltooiing van onderbroken bewaring %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>terugdraaien van onderbroken bewaring %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n bestand heeft zijn nieuwe naam.</numerusform>
            <numerusform>%n bestanden hebben hun nieuwe namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n bestand heeft nog zijn oude naam.</numerusform>
            <numerusform>%n bestanden hebben nog hun oude namen.</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>Het heeft zijn oude noch zijn nieuwe naam: een ander programma heeft het sinds de opslag hernoemd, verplaatst of verwijderd.</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>Namen naar datums worden allemaal samen teruggezet of helemaal niet, in de volgorde waarin opgeslagen werd.</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Opslag %1 heeft deze foto&apos;s later gewijzigd. Maak eerst opslag %1 ongedaan.</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>Getoond in lokale tijd, %1; het bestand bevat %2 UTC.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>Over Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>Corrigeert de vastgelegde datums en tijden van foto’s.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licentie: %1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (niet beschikbaar)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Gebaseerd op %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>Een opslag is onderbroken voordat hij klaar was.</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>Voltooien geeft elke foto ervan de nieuwe datums, Terugdraaien zet de oude datums terug. Tot dan wordt er niets opgeslagen.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Terugdraaien</translation>
    </message>
    <message>
        <source>Later</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Later</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>Sommige foto’s van de onderbroken opslag zijn gelaten zoals ze zijn.</translation>
    </message>
    <message>
        <source>Hide Information</source>
        <translation>Informatie verbergen</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Informatie tonen</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>Map %1:</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>De onderbroken opslag is voltooid: %n foto geschreven.</numerusform>
            <numerusform>De onderbroken opslag is voltooid: %n foto&apos;s geschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>De onderbroken opslag is teruggedraaid: %n foto geschreven.</numerusform>
            <numerusform>De onderbroken opslag is teruggedraaid: %n foto&apos;s geschreven.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>&amp;Camera:</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>Alleen de foto&apos;s van één camera tonen</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>Toepassen en de opdrachten van de menu&apos;s Bewerken en Extra wijzigen alleen de getoonde foto&apos;s.</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>Alle camera’s (%n foto)</numerusform>
            <numerusform>Alle camera’s (%n foto’s)</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>Zonder cameranaam</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, serienummer %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1 (%n foto)</numerusform>
            <numerusform>%1 (%n foto’s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>terug</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>vooruit</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruitzetten</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Tijd instellen</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>De datums terug- of vooruitzetten, of ze op één datum en tijd instellen</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>Verschuif de datums</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>met:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jaren</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Maanden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Wijzigen:</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>Sommige datums zouden buiten het bereik 0001-01-01 tot 9999-12-31 vallen.</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Jaar</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Maand</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>D&amp;ag</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>&amp;Uur</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>M&amp;inuut</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>&amp;Seconde</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Opname</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>Di&amp;gitalisering</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>Wij&amp;ziging</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Camera</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>Nieuwe opname</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Een datum zou buiten de jaren 1 tot 9999 vallen.</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>De verschuivingstags worden %1.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Geen datum</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>Geen datum zou veranderen.</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>Geen van de aangevinkte foto&apos;s doet mee aan deze correctie.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>Geen verschuivingstag om bij te werken.</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>Een verschuivingstag kan niet ter plaatse worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>Ongewijzigd: andere camera.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>Ongewijzigd: geen OffsetTimeOriginal en geen --from.</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>Ongewijzigd: geen DateTimeOriginal.</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>Geen GPS-datum en -tijd.</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>Geen verschuivingstag en geen --zone: de klokafwijking is onbekend.</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>Ongewijzigd: geen foto van deze camera heeft een GPS-tijd.</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>Ongewijzigd: het interval is te groot.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>Ongewijzigd: geen OffsetTimeOriginal, en geen zone gekozen onder ‘De klok van de camera stond op’.</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>Geen verschuivingstag, en geen zone gekozen onder ‘Klokken lezen in zone’: de klokafwijking is onbekend.</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>Ongemoeid gelaten: de tijden zijn UTC en noemen in elke zone hetzelfde moment.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>Ongewijzigd: geen OffsetTimeOriginal en geen --from, en de XMP- en IPTC-datums noemen verschillende zones.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>Ongewijzigd: geen OffsetTimeOriginal, geen zone gekozen onder ‘De klok van de camera stond op’, en de XMP- en IPTC-datums noemen verschillende zones.</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>Zone overgenomen uit de XMP- en IPTC-datums: %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>De referentiefoto heeft geen DateTimeOriginal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>‘%1’ is geen datum en tijd: geef die op als YYYY:MM:DD HH:MM:SS.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Eén datum naar de andere kopiëren…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalisering</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>Kopieer de datum:</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>In het venster is geen andere datum gekozen om te wijzigen.</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>De andere datums worden %1.</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Wijziging</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>Meerdere waarden</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>Fractie van een seconde</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>Op/neer-knop</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>Op/neer-knop van %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n foto krijgt nieuwe datums.</numerusform>
            <numerusform>%n foto’s krijgen nieuwe datums.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n foto krijgt er geen en blijft ongewijzigd.</numerusform>
            <numerusform>%n foto’s krijgen er geen en blijven ongewijzigd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>Ongewijzigd: de naam geeft geen datum.</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>Ongewijzigd: geen wijzigingstijd om te nemen.</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>Ongewijzigd: geen zulke datum om te kopiëren.</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>Ongewijzigd: de foto heeft geen van de in te stellen datums.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message>
        <source>From</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Dagenteller</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 dag</numerusform>
            <numerusform>%1 dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>‘%1’ is alleen-lezen: %2</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>Een datum valt buiten de jaren 1 tot 9999.</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>Het sidecarbestand ‘%1’: %2</translation>
    </message>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>Het bestand is na het openen door een ander programma gewijzigd.</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>Deze datums passen niet in de tijdvelden van het bestand: %1. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>De al geschreven datums zijn teruggezet.</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>Deze datums hebben mogelijk hun nieuwe waarden: %1.</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>‘%1’ kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>De nieuwe datums van ‘%1’ zijn geschreven, maar konden niet op de schijf worden bevestigd.</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>de nieuwe datums zijn geschreven, maar konden niet op de schijf worden bevestigd</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Het bestand bestaat niet meer.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>De nieuwe datums zijn geschreven, maar konden niet op de schijf worden bevestigd.</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>%1 bestand kon niet worden opgeslagen.</numerusform>
            <numerusform>%1 bestanden konden niet worden opgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>Opgeslagen bestanden: %1</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>De nieuwe datums zijn geschreven, maar konden niet op de schijf worden bevestigd:</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>Hetzelfde bestand is ook geopend als ‘%1’, waarvan de datums in plaats daarvan zijn opgeslagen.</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>De datums zijn geschreven, maar het bestand kon niet opnieuw worden gelezen.</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [alleen-lezen]</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>Wilt u de wijzigingen in ‘%1’ opslaan?</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>Er is %n foto met niet-opgeslagen wijzigingen. Wilt u deze opslaan voordat u sluit?</numerusform>
            <numerusform>Er zijn %n foto’s met niet-opgeslagen wijzigingen. Wilt u ze opslaan voordat u sluit?</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Uw wijzigingen gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>Het klembord bevat geen datum en tijd om te plakken.</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>Plakken neemt een datum en tijd zoals ‘%1’ of ‘%2’ uit de jaren 0001 tot 9999, of de datums zoals Kopiëren ze geeft.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>Deze datums kunnen niet worden geschreven waar het bestand ze bevat: %1. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>Niet bewaard: het bewaren is vóór deze foto gestopt.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>Het bestand %1 kan niet worden gelezen om de ontbrekende datums toe te voegen.</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>De fracties van een seconde .%1 hebben meer cijfers nodig dan %2 bevat (.%3). Er is niets geschreven.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Bestand bestaat niet.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Het is een map.</translation>
    </message>
    <message>
        <source>Could not be opened.</source>
        <translation>‘%1’ kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>De bestanden konden niet worden geopend.</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>Het gebruikt een bestandsformaat dat Chronoscribe niet herkent.</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Onbekende oorzaak.</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>U opent %n bestand.</numerusform>
            <numerusform>U opent %n bestanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>Hoe wilt u ze openen?</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>In één venster openen</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>In aparte vensters openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>Het begint als een JPEG, maar het beeld is afgebroken of beschadigd.</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>Er is geen foto om te openen.</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>Niets in %1 is een foto of film die Chronoscribe opent.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>Foto’s bewaard</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>%Ln foto bewaard.</numerusform>
            <numerusform>%Ln foto’s bewaard.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>Foto’s geopend</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>%Ln foto geopend.</numerusform>
            <numerusform>%Ln foto’s geopend.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Synchroniseren met GPS…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>Alleen de verschuivingstags van de foto’s</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>Klokken lezen in zone:</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>Onbekende camera</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1: klokafwijking %2 (uit %3 van zijn %n foto)</numerusform>
            <numerusform>%1: klokafwijking %2 (uit %3 van zijn %n foto’s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1: klokafwijking onbekend (zijn %n foto heeft geen GPS-tijd en zone)</numerusform>
            <numerusform>%1: klokafwijking onbekend (geen van zijn %n foto’s heeft een GPS-tijd en een zone)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe-hulp</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>Over Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe-hulp</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2 bij opslaan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>Verschuiven met interval</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Opnamedatum:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Digitaliseringsdatum:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Wijzigingsdatum:</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n jaar</numerusform>
            <numerusform>%n jaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n maand</numerusform>
            <numerusform>%n maanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>Datums kunnen worden gewijzigd zodra elke foto is gelezen.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Bestanden openen</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>%1 bestand laden…</numerusform>
            <numerusform>%1 bestanden laden…</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Voorbereiden…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>A&amp;lles opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>Opgeslagen wijzigingen…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>Alle bestanden aanvinken</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>Alle bestanden uitvinken</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>Geselecteerde bestanden aanvinken</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>Geselecteerde bestanden uitvinken</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>Alleen geselecteerde foto’s aanvinken</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>Foto’s van dezelfde camera aanvinken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>Kleine lijst</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>Middelgrote lijst</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>Grote lijst</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Informatie tonen</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Voorbeeld tonen</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Contrast verhogen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Dagenteller</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Synchroniseren met referentiefoto…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>Tijdzone wijzigen…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Synchroniseren met GPS…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Tabbalk tonen</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>Vorig tabblad tonen</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>Volgend tabblad tonen</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>Tabblad naar nieuw venster verplaatsen</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>Alle vensters samenvoegen</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>Wijzigingstijd van het bestand</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>Tijd van het opslaan</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>Tijd van het bestand behouden</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>Datums uit bestandsnamen…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Datums uit wijzigingstijden…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Eén datum naar de andere kopiëren…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>Tijden verdelen…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>Wijziging toepassen</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>Alleen aangevinkte foto&apos;s tonen</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>&amp;Terugzetten naar opgeslagen</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>Alles terug&amp;zetten naar opgeslagen</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>Opnieuw la&amp;den van schijf</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Foto’s naar datums hernoemen…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>Meerdere waarden</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Datums uit wijzigingstijden…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruitzetten</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Tijd instellen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1 (%n foto)</numerusform>
            <numerusform>%1 (%n foto’s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Deze datum is geen geldige datum en is gelaten zoals hij is.</numerusform>
            <numerusform>Deze datums zijn geen geldige datums en zijn gelaten zoals ze zijn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>%1 van %n foto aangevinkt, %2 niet opgeslagen</numerusform>
            <numerusform>%1 van %n foto&apos;s aangevinkt, %2 niet opgeslagen</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>‘%1’ is geen datum met tijd. Typ er een als 2026:07:15 08:30:00.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>%n foto op&amp;slaan</numerusform>
            <numerusform>%n foto&apos;s op&amp;slaan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>A&amp;lle opslaan (%n foto)</numerusform>
            <numerusform>A&amp;lle %n foto&apos;s opslaan</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Terugzetten naar opgeslagen</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>Laatst toegepast: ingesteld op %1, op %n foto</numerusform>
            <numerusform>Laatst toegepast: ingesteld op %1, op %n foto’s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Laatst toegepast: %1 vooruit, op %n foto</numerusform>
            <numerusform>Laatst toegepast: %1 vooruit, op %n foto’s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Laatst toegepast: %1 terug, op %n foto</numerusform>
            <numerusform>Laatst toegepast: %1 terug, op %n foto’s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>%1 van %n foto getoond, %2 daarvan aangevinkt, %3 niet opgeslagen in het venster</numerusform>
            <numerusform>%1 van %n foto’s getoond, %2 daarvan aangevinkt, %3 niet opgeslagen in het venster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>Alle %n foto terug&amp;zetten naar opgeslagen</numerusform>
            <numerusform>Alle %n foto’s terug&amp;zetten naar opgeslagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>Aangeklikte foto &amp;terugzetten naar opgeslagen</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>%n foto &amp;terugzetten naar opgeslagen</numerusform>
            <numerusform>%n foto’s &amp;terugzetten naar opgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>De %n foto terugzetten naar de opgeslagen datums?</numerusform>
            <numerusform>Alle %n foto’s terugzetten naar hun opgeslagen datums?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>%n daarvan is verborgen door het filter. Bewerken &gt; Ongedaan maken brengt de wijzigingen terug.</numerusform>
            <numerusform>%n daarvan zijn verborgen door het filter. Bewerken &gt; Ongedaan maken brengt de wijzigingen terug.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Alles terugzetten</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>De foto&apos;s opnieuw laden van schijf?</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>De niet-opgeslagen wijzigingen van %n foto gaan verloren; dit kan niet ongedaan worden gemaakt.</numerusform>
            <numerusform>De niet-opgeslagen wijzigingen van %n foto’s gaan verloren; dit kan niet ongedaan worden gemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n foto kon niet opnieuw worden gelezen en houdt wat eerder was gelezen.</numerusform>
            <numerusform>%n foto’s konden niet opnieuw worden gelezen en houden wat eerder was gelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1: hernoemd, maar kan niet opnieuw worden gelezen.</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>Sommige foto’s zijn niet hernoemd.</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>Geen enkele foto is hernoemd.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>Datums uit bestandsnamen…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>Namen zoals camera’s, telefoons en berichtenapps ze geven worden gelezen, zoals IMG_20230714_150200.jpg of IMG-20230714-WA0003.jpg.</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>Lees de namen volgens mijn eigen patroon:</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y: jaar (4 cijfers); %m, %d, %H, %M, %S: maand, dag, uren, minuten, seconden (elk 2 cijfers); %f: delen van een seconde; *: alles; %%: een %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>Het patroon heeft %Y, %m en %d nodig en kent alleen %Y, %m, %d, %H, %M, %S, %f, * en %%.</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>De naam geeft alleen de dag: elke datum houdt zijn tijd, anders 00:00:00.</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>De naam geeft de tijd in UTC, gelezen op %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>Foto’s en films (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>Foto’s openen:</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>In één venster</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>In aparte vensters</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Bewerkt</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalisering</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Wijziging</translation>
    </message>
    <message>
        <source>Camera</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>Miniatuur van %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Geen niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>Alleen-lezen: de datums kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
Alleen-lezen: de datums kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Geen datum</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>Opgeslagen met deze datum:</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1: %2 (gelaten zoals hij is: kan de nieuwe datum niet bevatten)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Tijdzone wijzigen…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>De verschuivingstag van de foto</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>De klok van de camera stond op:</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>De foto is gemaakt in:</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>Nieuwe DateTimeOriginal: %1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>De verschuivingstags worden %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Aanpassen aan venster</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Werkelijke grootte</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Synchroniseren met referentiefoto…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>Referentiefoto:</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>Zijn klok geeft aan:</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Geen datum</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>Het juiste moment:</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>Alleen foto’s van de camera van de referentiefoto</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translatorcomment>Same in Dutch.</translatorcomment>
        <translation>Interval: %1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>Geen van de aangevinkte foto&apos;s is gemaakt met de camera van de referentiefoto. Vink de foto&apos;s van die camera aan, of zet ‘Alleen foto’s van de camera van de referentiefoto’ uit.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Foto’s naar datums hernoemen…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>Elke aangevinkte foto krijgt de naam van zijn opnamedatum. Bestanden met zijn naam en een andere extensie (RAW+JPEG-paren) en zijn XMP-bijbestanden worden mee hernoemd; de extensie blijft.</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y: jaar (4 cijfers); %m, %d, %H, %M, %S: maand, dag, uren, minuten, seconden (elk 2 cijfers); %f: delen van een seconde; %c: _2, _3 … voor foto’s die dezelfde naam zouden krijgen; %%: een %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Sjabloon:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nieuwe naam</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>Blijft ongewijzigd: sla eerst zijn nieuwe datums op.</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>Mee hernoemd met zijn foto.</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>Het heeft deze naam al.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n foto krijgt een nieuwe naam.</numerusform>
            <numerusform>%n foto’s krijgen nieuwe namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n foto krijgt er geen en blijft ongewijzigd.</numerusform>
            <numerusform>%n foto’s krijgen er geen en blijven ongewijzigd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>Opslaan</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>%n foto opslaan…</numerusform>
            <numerusform>%n foto’s opslaan…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>Stoppen na de foto die nu wordt geschreven…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>%n foto is bewaard, met al zijn nieuwe datums.</numerusform>
            <numerusform>%n foto’s zijn bewaard, elk met al zijn nieuwe datums.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n foto is niet bewaard en houdt zijn wijzigingen in dit venster: bewaar opnieuw om hem te schrijven.</numerusform>
            <numerusform>%n foto’s zijn niet bewaard en houden hun wijzigingen in dit venster: bewaar opnieuw om ze te schrijven.</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>Om de bewaarde foto’s terug te zetten, kiest u Opgeslagen wijzigingen… in het menu Bestand en maakt u deze bewaring ongedaan.</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>Het bewaren is gestopt.</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>Opnieuw laden leest de %n foto die een ander programma wijzigde opnieuw; de wijzigingen hier vervallen.</numerusform>
            <numerusform>Opnieuw laden leest de %n foto’s die andere programma’s wijzigden opnieuw; de wijzigingen hier vervallen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>%n gewijzigde foto opnieuw laden</numerusform>
            <numerusform>%n gewijzigde foto’s opnieuw laden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>Opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>De opslagen die foto’s van dit venster hebben gewijzigd. Als u er een ongedaan maakt, krijgt elke foto die nog bevat wat deze opsloeg, zijn oude datums terug.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijziging</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto’s</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>Opslag ongedaan maken</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1 (bezig)</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1 (onderbroken)</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>Dit venster bevat niet-opgeslagen wijzigingen.</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>Sla ze op of herstel de foto’s, en maak daarna de opslag ongedaan.</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>Opslag %1 is ongedaan gemaakt in %n foto; deze zijn gelaten zoals ze zijn:</numerusform>
            <numerusform>Opslag %1 is ongedaan gemaakt in %n foto’s; deze zijn gelaten zoals ze zijn:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>Opslag %1 is niet ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Waar</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>niets geschreven</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n (ongedaan gemaakt)</numerusform>
            <numerusform>%n (ongedaan gemaakt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>Opslag %1 ongedaan maken?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>De datums van %n foto worden teruggezet, als hij nog bevat wat de opslag schreef.</numerusform>
            <numerusform>De datums van %n foto&apos;s worden teruggezet, elk waar hij nog bevat wat de opslag schreef.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>Opslag %1 is ongedaan gemaakt: %n foto teruggezet.</numerusform>
            <numerusform>Opslag %1 is ongedaan gemaakt: %n foto&apos;s teruggezet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Opslag %1 heeft deze foto&apos;s later gewijzigd. Maak eerst opslag %1 ongedaan.</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>De naam van %n foto wordt teruggezet, als die nog de naam heeft die de opslag gaf.</numerusform>
            <numerusform>De namen van %n foto’s worden teruggezet, van elke foto die nog de naam heeft die de opslag gaf.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Date Time Original:</source>
        <translation>Opnamedatum:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Digitaliseringsdatum:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Wijzigingsdatum:</translation>
    </message>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>De foto in het voorbeeldvenster tonen</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>Verschuiven met interval…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>Terug naar de datums die het bestand bevat</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Digitaliseringsdatum</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>Alle datums en tijden koppelen</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Onbekende oorzaak.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Het bestand bestaat niet meer.</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Deze datum is geen geldige datum en is gelaten zoals hij is.</numerusform>
            <numerusform>Deze datums zijn geen geldige datums en zijn gelaten zoals ze zijn.</numerusform>
        </translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>De datums die deze foto mist tonen de tijd van het bestand; een datum die u instelt wordt bij het bewaren toegevoegd.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>Tijden verdelen…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Op naam</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>Zoals in de lijst</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>Eerste foto:</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>Laatste foto:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Volgorde:</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>Typ de eerste en de laatste tijd als YYYY:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>De laatste tijd ligt voor de eerste.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Tijdzone wijzigen…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>De verschuivingstag van elke foto</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>De klok van de camera stond op:</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>De foto’s zijn gemaakt in:</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>Kies de zone waarin de foto’s zijn gemaakt.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Tijdlijn</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>Tijdlijn exporteren…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>Tijdlijn exporteren</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>Tijdlijn.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>De tijdlijn kon niet naar ‘%1’ worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>Verschuiving van %1</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>Typ een verschuiving zoals +1:03:20 en druk op Enter om de foto&apos;s van deze baan ermee te verschuiven.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>Cameraklok verschuiven</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>Twee foto&apos;s gelijkzetten</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>Elke foto tonen (Home)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>Inzoomen (+ of het scrollwiel)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>Uitzoomen (- of het scrollwiel)</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Gelijkzetten</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>Klik op een foto en Ctrl+klik dan op de foto van een andere baan die hetzelfde moment toont: Gelijkzetten verschuift de tweede baan tot ze samenvallen.</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>Verschuiving toepassen</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>De foto&apos;s met de openstaande verschuivingen bewegen (Enter); Esc laat ze vallen.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>De tijdlijn als PNG of SVG exporteren</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Een datum zou buiten de jaren 1 tot 9999 vallen.</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 verschoven met %2.</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>Gelijkzetten verschuift %1 met %2.</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1: %2 openstaand (Enter past toe, Esc laat vallen).</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: van %2 naar %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>Timeline</source>
        <translation>Tijdlijn</translation>
    </message>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (nr. %2)</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1 (telefoon)</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>Films in %1</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>Films van %1</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>Geen camera, map %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foto&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n zonder datum</numerusform>
            <numerusform>%n zonder datum</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Tijdzone %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>Tijdzones %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Opname: %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>Gedigitaliseerd: %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Bewerkt: %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>Tijdzone: %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>GPS-tijd: %1 (klok %2)</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Verschuiving %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n dag zonder foto&apos;s</numerusform>
            <numerusform>%n dagen zonder foto&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 zonder foto&apos;s</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Tijdlijn</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Tabbalk verbergen</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Tabbalk tonen</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>‘%1’ is geen verschuiving: geef die op als +HH:MM, tot 18 uur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>‘%1’ is geen bekende tijdzone.</translation>
    </message>
</context>
</TS>
