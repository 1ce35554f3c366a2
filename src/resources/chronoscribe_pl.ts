<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>wypisz tę listę</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>wypisz sposób użycia i opcje jednego polecenia</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>wypisz wersję</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE to przesunięcie, np. +09:00 lub -05:30, albo nazwa strefy, np. Asia/Tokyo</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift, set, sync i zone wypisują jeden wiersz podsumowania (-q: żadnego; -v: także każde zdjęcie z jego starymi i nowymi datami) i kończą z kodem 0, gdy wszystko się udało, 1, gdy coś się nie udało, 2 przy błędnych argumentach; z --dry-run -v wypisują też każdy fragment, który by zapisały (plik, przesunięcie, źródło, stary i nowy tekst). --mtime ustawia czas modyfikacji zapisanego zdjęcia: now (domyślnie), keep (czas, który miało) lub original (jego nowa DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>Każdy zapis jest odnotowywany w $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe), zanim zdjęcie zostanie zapisane. Dopóki przerwany zapis nie jest rozstrzygnięty, shift, set, sync, zone i undo niczego nie zapisują i kończą z kodem 3; zapis, który wciąż trwa gdzie indziej, nie jest przerwany.</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>każda data zdjęcia, jedna w wierszu: źródło, nazwa i tekst</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>przesuń na wcześniejszy czas</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>zmień tylko wymienione daty, rozdzielone przecinkami: original (DateTimeOriginal), digitized (DateTimeDigitized) i edited (DateTime); bez tego wszystkie trzy</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>czas modyfikacji zapisanego zdjęcia: now (domyślnie), keep (czas, który miało) lub original (jego nowa DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>sprawdź i podaj, co by się zmieniło, niczego nie zapisując; z -v także każdy fragment, który by zapisał (plik, przesunięcie, źródło, stary i nowy tekst)</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>nie wypisuj wiersza podsumowania</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>wypisz też każde zdjęcie z jego starymi i nowymi datami</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>zdjęcie, którego DateTimeOriginal ma się stać podaną chwilą</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>tylko zdjęcia z aparatu zdjęcia PHOTO (Make, Model i numer seryjny)</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>medianowy błąd zegara każdego aparatu względem czasu GPS jego zdjęć</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>strefa zegara zdjęcia bez znacznika przesunięcia</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>strefa, na którą był ustawiony zegar aparatu (domyślnie OffsetTimeOriginal każdego zdjęcia)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>strefa, w której zrobiono zdjęcia</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>dokończ przerwany zapis: każde zdjęcie dostaje wszystkie swoje nowe daty</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>przywróć każde zdjęcie przerwanego zapisu do stanu sprzed zapisu</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>wypisz tę pomoc</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>wypisz DateTimeOriginal, DateTimeDigitized i DateTime zdjęć (--all: każda data zdjęcia, jedna w wierszu: źródło, nazwa i tekst)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>wypisz metadane zdjęcia tak, jak pokazuje je okno informacji</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>przesuń daty zdjęć o odstęp czasu i zapisz je w miejscu</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>ustaw daty zdjęć na jedną datę i godzinę i zapisz je w miejscu</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>przesuń zdjęcia o odstęp, który zmienia DateTimeOriginal zdjęcia PHOTO na podaną chwilę (--camera: tylko zdjęcia z aparatu zdjęcia PHOTO)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>przesuń zdjęcia każdego aparatu o medianowy błąd jego zegara względem ich czasu GPS (zegar odczytany w znaczniku przesunięcia każdego zdjęcia, inaczej w ZONE)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>przenieś daty ze strefy, na którą był ustawiony zegar (domyślnie OffsetTimeOriginal każdego zdjęcia), do strefy zdjęć i przepisz ich znaczniki przesunięcia</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>wypisz zapisy z dziennika, od najnowszych: id, kiedy, polecenie, zdjęcia</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>opisz przerwany zapis, dokończ go lub przywróć każde jego zdjęcie do stanu sprzed zapisu; zapis wciąż trwający w innym procesie zostaje wymieniony i pozostawiony, a kod wyjścia wynosi wtedy 4</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>także ścieżki wymienione w FILE, jedna w wierszu; - czyta je ze standardowego wejścia</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>ścieżki list są rozdzielone bajtami NUL, nie wierszami</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>także pliki i foldery, których nazwy zaczynają się kropką, pomijane przy przeglądaniu folderu</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>tylko zdjęcia we wskazanym folderze, bez folderów poniżej</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>tylko pliki o tych rozszerzeniach w folderach, rozdzielonych przecinkami (jpg,cr2); wskazany plik jest zawsze brany</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>wypisz JSON: jeden obiekt na każde zdjęcie lub zapis, każda data ze źródłem, tekstem i strefą, gdy jest znana, oraz zwykłe liczby</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>wypisz wartości rozdzielone przecinkami pod wierszem nazw kolumn</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>każde zdjęcie otrzymuje datę i godzinę z nazwy swojego pliku, tak jak nazywają pliki aparaty, telefony i komunikatory (IMG_20230714_150200.jpg); nazwa podająca tylko dzień zachowuje godzinę każdej daty, w przeciwnym razie 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>odczytuj nazwy według tego wzorca: %Y (4 cyfry), %m, %d, %H, %M, %S (po 2 cyfry), %f (ułamki sekundy), * (cokolwiek), %% (znak %); pasuje do całej nazwy lub nazwy bez rozszerzenia</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>każde zdjęcie otrzymuje czas modyfikacji swojego pliku</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>pozostałe daty każdego zdjęcia otrzymują tę jego datę (z --targets: wymienione daty)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>kolejność zdjęć: name (domyślnie: tak jak liczą nazwy, IMG_2 przed IMG_10) lub given (kolejność ścieżek)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>ustaw daty każdego zdjęcia na datę z nazwy jego pliku; zdjęcie, którego nazwa nie podaje daty, jest wymieniane i pozostawiane</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>ustaw daty każdego zdjęcia na czas modyfikacji jego pliku</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>skopiuj jedną datę każdego zdjęcia do jego pozostałych dat; zdjęcie bez tej daty jest wymieniane i pozostawiane</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>nadaj zdjęciom czasy rozłożone równo od START do END (YYYY:MM:DD HH:MM:SS), pierwszemu START, ostatniemu END, i zapisz je w miejscu</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime wymaga now, keep lub original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>„%1” nie jest listą z original, digitized i edited</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>wartości</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 wymaga %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>ustawiono %Ln zdjęcie</numerusform>
            <numerusform>ustawiono %Ln zdjęcia</numerusform>
            <numerusform>ustawiono %Ln zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>przesunięto %Ln zdjęcie</numerusform>
            <numerusform>przesunięto %Ln zdjęcia</numerusform>
            <numerusform>przesunięto %Ln zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>(%Ln data)</numerusform>
            <numerusform>(%Ln daty)</numerusform>
            <numerusform>(%Ln dat)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln zdjęcie nie zawiera dat</numerusform>
            <numerusform>%Ln zdjęcia nie zawierają dat</numerusform>
            <numerusform>%Ln zdjęć nie zawiera dat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln zdjęcie nie zawiera żadnej z tych dat</numerusform>
            <numerusform>%Ln zdjęcia nie zawierają żadnej z tych dat</numerusform>
            <numerusform>%Ln zdjęć nie zawiera żadnej z tych dat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln data pozostawiona bez zmian (nieprawidłowa data)</numerusform>
            <numerusform>%Ln daty pozostawione bez zmian (nieprawidłowe daty)</numerusform>
            <numerusform>%Ln dat pozostawionych bez zmian (nieprawidłowe daty)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>zaktualizowano znaczniki przesunięcia w %Ln zdjęciu</numerusform>
            <numerusform>zaktualizowano znaczniki przesunięcia w %Ln zdjęciach</numerusform>
            <numerusform>zaktualizowano znaczniki przesunięcia w %Ln zdjęciach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln zdjęcie niezapisane</numerusform>
            <numerusform>%Ln zdjęcia niezapisane</numerusform>
            <numerusform>%Ln zdjęć niezapisanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln zdjęcie niepotwierdzone na dysku</numerusform>
            <numerusform>%Ln zdjęcia niepotwierdzone na dysku</numerusform>
            <numerusform>%Ln zdjęć niepotwierdzonych na dysku</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>pozostawiono bez zmian: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Nie ma takiego pliku ani folderu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>„%1” nie jest datą i godziną YYYY:MM:DD HH:MM:SS z lat 0001–9999</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>„%1 %2” nie jest odstępem Y:M:D H:M:S z liczb całkowitych (lata do 9999, dni do 3652058, pozostałe do 99999)</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>nic nie cofnięto: %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>Zmiana strefy zachowuje każdą chwilę: godziny przesuwają się o różnicę stref, znaczniki przesunięcia i przesunięcia zapisane w datach XMP i IPTC wskazują nową strefę, a daty w UTC zostają bez zmian.</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>Data i godzina to czas lokalny zdjęcia. Czasy nagłówka filmu są z racji formatu w UTC: dostają tę samą chwilę w UTC, przy dacie i godzinie odczytanej w strefie ZONE (domyślnie strefie systemu).</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>czasy nagłówków filmów to lokalny zegar aparatu, jak zapisują je niektóre aparaty, a nie UTC (także ustawienie MovieTimesAreLocal)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln zdjęcie nie miało nic do przesunięcia</numerusform>
            <numerusform>%Ln zdjęcia nie miały nic do przesunięcia</numerusform>
            <numerusform>%Ln zdjęć nie miało nic do przesunięcia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln data pozostawiona</numerusform>
            <numerusform>%Ln daty pozostawione</numerusform>
            <numerusform>%Ln dat pozostawionych</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>zwolnij uszkodzony wpis, który odczytuje się jako ten zapis, po sprawdzeniu jego zdjęć</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>przywróć daty ostatniego jeszcze niecofniętego zapisu lub wskazanego; zdjęcie zmienione od tego czasu zostaje wymienione i pozostawione bez zmian</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>zapisz ponownie daty ostatnio cofniętego zapisu, chyba że po tym cofnięciu był zapis</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>zwolnij uszkodzony wpis dziennika, który inaczej wstrzymuje każdy zapis; najpierw sprawdź zdjęcia, które mógł zapisać</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>dodano %Ln datę</numerusform>
            <numerusform>dodano %Ln daty</numerusform>
            <numerusform>dodano %Ln dat</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE nadaje zdjęciu nazwę według jego DateTimeOriginal (w przeciwnym razie DateTimeDigitized, a dalej DateTime): %Y (4 cyfry), %m, %d, %H, %M, %S (po 2 cyfry), %f (cyfry SubSecTimeOriginal, bez nich 0), %c (_2, _3 ... dla zdjęć, które dostałyby tę samą nazwę; na końcu, gdy szablon go nie ma), %% (znak %); rozszerzenie zostaje. Pliki o nazwie zdjęcia z innym rozszerzeniem (pary RAW+JPEG) i jego pliki XMP zmieniają nazwę razem z nim. Nowa nazwa nigdy nie jest nazwą istniejącego pliku; nazwa, która wychodziłaby poza folder lub ma ponad 255 bajtów, jest odrzucana. Zmiana nazw to jeden zapis w dzienniku: undo przywraca nazwy.</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename wypisuje jeden wiersz podsumowania (-q: żaden; -v: także każdy plik ze starą i nową nazwą; --dry-run: każdą zmianę nazwy, którą by wykonał, niczego nie zmieniając) i kończy się kodem 0, gdy wszystko zrobiono, 1, gdy coś się nie udało lub zostało odrzucone, 2 przy błędnych argumentach i 3, dopóki przerwany zapis nie jest rozstrzygnięty.</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>nowa nazwa każdego zdjęcia, utworzona z jego daty (zob. niżej)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>wypisać każdą zmianę nazwy, którą by wykonał (stara i nowa ścieżka), niczego nie zmieniając</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>wypisać też każdy plik o zmienionej nazwie ze starą i nową ścieżką</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>zmienić nazwy zdjęć według ich dat, razem z plikami towarzyszącymi i XMP, jako jeden zapis</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>zmieniono by nazwę %Ln zdjęcia</numerusform>
            <numerusform>zmieniono by nazwy %Ln zdjęć</numerusform>
            <numerusform>zmieniono by nazwy %Ln zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>zmieniono nazwę %Ln zdjęcia</numerusform>
            <numerusform>zmieniono nazwy %Ln zdjęć</numerusform>
            <numerusform>zmieniono nazwy %Ln zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>(%Ln plik)</numerusform>
            <numerusform>(%Ln pliki)</numerusform>
            <numerusform>(%Ln plików)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln zdjęcie miało już tę nazwę</numerusform>
            <numerusform>%Ln zdjęcia miały już tę nazwę</numerusform>
            <numerusform>%Ln zdjęć miało już tę nazwę</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>użycie:</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>listy takiej jak original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now, keep lub original</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original, digitized lub edited</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name lub given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>„%1” nie jest listą rozszerzeń zdjęć: %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>odczyt</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>zdjęcia zapisano, ale dziennik nie mógł oznaczyć zapisu jako zakończonego: %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>nic nie zapisano: brak miejsca na listę</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>nic nie zapisano: te daty wyszłyby poza zakres od 0001:01:01 00:00:00 do 9999:12:31 23:59:59:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1 „%2” nie jest prawidłową datą i pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>niedokończony</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>cofnięty</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nic nie zapisano</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n zdjęcie</numerusform>
            <numerusform>%n zdjęcia</numerusform>
            <numerusform>%n zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>, zachowano bajtów: %1</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>dziennik zawiera uszkodzony wpis w bajcie %1 (odczytuje się jako zapis %2)</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>dziennik zawiera uszkodzony wpis w bajcie %1 (odczytuje się jako zapis %2); chronoscribe-cli recover podpowie, co zrobić</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>nic nie zapisano: zapis %1 (%2) został przerwany i nie jest rozstrzygnięty; uruchom chronoscribe-cli recover, aby go zobaczyć, a potem chronoscribe-cli recover --complete lub chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>(zapis pozostaje niedokończony: zobacz chronoscribe-cli recover)</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>zapis %1 (%2) trwa w innym procesie; pozostaje nietknięty</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>brak przerwanego zapisu</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete go kończy; chronoscribe-cli recover --roll-back przywraca każde zdjęcie do stanu sprzed zapisu</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>ukończono zapis %1: zapisano %n zdjęcie</numerusform>
            <numerusform>ukończono zapis %1: zapisano %n zdjęcia</numerusform>
            <numerusform>ukończono zapis %1: zapisano %n zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>wycofano zapis %1: zapisano %n zdjęcie</numerusform>
            <numerusform>wycofano zapis %1: zapisano %n zdjęcia</numerusform>
            <numerusform>wycofano zapis %1: zapisano %n zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>zapomniano uszkodzony wpis odczytywany jako zapis %1</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>daty w UTC: %1 w %2</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>nazwa podaje tylko dzień: każda data zachowuje swoją godzinę, w przeciwnym razie 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>czas w nazwie jest w UTC: odczytany w %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>„%1” nie jest wzorcem nazwy: %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from wymaga original, digitized lub edited, a nie „%1”</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order wymaga name lub given, a nie „%1”</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>koniec %1 przypada przed początkiem %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>dziennik nie zawiera zapisu %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>dziennik nie zawiera już zapisu do cofnięcia</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>dziennik nie zawiera żadnego zapisu</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>nic nie cofnięto: zapis %1 (%2) trwa w innym procesie</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>cofnięto zapis %1: przywrócono %n zdjęcie</numerusform>
            <numerusform>cofnięto zapis %1: przywrócono %n zdjęcia</numerusform>
            <numerusform>cofnięto zapis %1: przywrócono %n zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>; %n zdjęcie pozostawiono bez zmian</numerusform>
            <numerusform>; %n zdjęcia pozostawiono bez zmian</numerusform>
            <numerusform>; %n zdjęć pozostawiono bez zmian</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>nic nie przywrócono: %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>nie pozostało żadne cofnięcie do przywrócenia</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>przywrócono zapis %1: ponownie zapisano %n zdjęcie</numerusform>
            <numerusform>przywrócono zapis %1: ponownie zapisano %n zdjęcia</numerusform>
            <numerusform>przywrócono zapis %1: ponownie zapisano %n zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>Docelowa data, której brakuje zdjęciu, zostaje dodana, a wraz z nią jej bliźniak XMP tam, gdzie zdjęcie lub jego plik towarzyszący ma pakiet XMP. Znaczniki przesunięcia są dodawane tylko z --zone: strefa komputera byłaby zgadywaniem. Ułamki sekund nie są dodawane, ponieważ data i godzina ich nie ma. Zdjęcie z twardymi dowiązaniami nie jest przepisywane: najpierw je skopiuj.</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>Ułamek sekundy (.FF) trafia do znacznika części sekundy każdej docelowej daty (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), w tylu cyfrach, ile mieści znacznik: .5 w znaczniku dwucyfrowym to 50. Zdjęcie, którego znacznik mieści za mało cyfr na ten ułamek, jest wymieniane i pomijane; zdjęcie bez znacznika go nie otrzymuje.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>„%1” nie jest datą i godziną YYYY:MM:DD HH:MM:SS[.ułamek] z lat 0001–9999</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>Nie udało się odczytać budowy zdjęcia, więc nie można dodać do niego daty.</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>Daty się nie mieszczą: metadane zdjęcia przekroczyłyby to, co mieści jego format.</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>Pliki RAW i filmy nigdy nie są przepisywane: dodane daty trafiają do pliku towarzyszącego XMP.</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>Do tego pliku HEIF nie można dodać dat bez przesuwania danych obrazu: trafiają do pliku towarzyszącego XMP.</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>Pakietu XMP pliku towarzyszącego nie można czysto rozszerzyć, więc nie dodano do niego daty.</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>Nie można wylistować jego folderu: %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>Nie można znaleźć pliku, który ma zmienić nazwę razem z nim: %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>Nie można otworzyć folderu: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>Nie można zmienić nazwy %1 na %2: %3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>Nie udało się zapisać folderu na dysk: %1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>jego system plików nie potrafi zmienić nazwy bez ryzyka zastąpienia pliku</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>Wzorzec wymaga co najmniej %Y, %m i %d.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>Zdjęcie zmieniło się od odczytu; nic nie zapisano.</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>właściciel %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>uprawnienia %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>atrybuty rozszerzone</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>atrybut rozszerzony %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>Nie można utworzyć nowego pliku obok zdjęcia: %1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>Nie można zapisać nowego pliku obok zdjęcia: %1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>Nie można zapisać nowego pliku na dysk: %1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>Nowy plik nie może zająć miejsca zdjęcia: %1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>Nie można otworzyć folderu zdjęcia: %1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>Zdjęcie przepisano, ale jego folderu nie udało się zapisać na dysk: %1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>Zdjęcie nie jest zwykłym plikiem, więc nie zostaje przepisane.</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 ma twarde dowiązania (liczba dowiązań: %2): przepisanie oddzieliłoby go od pozostałych nazw, które zachowałyby stare bajty. Najpierw go skopiuj.</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>Kolejność bajtów</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>Typ nowego podpliku</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>Typ podpliku</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Szerokość obrazu</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>Wysokość obrazu</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>Bity na próbkę</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Kompresja</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>Interpretacja fotometryczna</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>Progowanie</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>Szerokość komórki</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Wysokość komórki</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>Kolejność wypełniania</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>Nazwa dokumentu</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>Opis obrazu</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>Model</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>Przesunięcia pasów</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>Próbki na piksel</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>Wiersze na pas</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>Liczby bajtów pasów</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>Min. wartość próbki</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>Maks. wartość próbki</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>Rozdzielczość X</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Rozdzielczość Y</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>Konfiguracja płaszczyzn</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nazwa strony</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Położenie X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Położenie Y</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>Przesunięcia wolnych obszarów</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>Liczby bajtów wolnych obszarów</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>Jednostka krzywej szarości</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>Krzywa odpowiedzi szarości</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>Opcje T4</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>Opcje T6</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>Jednostka rozdzielczości</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Numer strony</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Funkcja przejścia</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Data i czas</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translation>Predyktor</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punkt bieli</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>Chromatyczności podstawowe</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>Mapa kolorów</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>Wskazówki półtonów</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>Szerokość kafelka</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>Wysokość kafelka</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>Przesunięcia kafelków</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>Liczby bajtów kafelków</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>Zestaw farb</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>Nazwy farb</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>Liczba farb</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>Zakres punktów</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>Drukarka docelowa</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>Dodatkowe próbki</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>Format próbki</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>Min. wartość próbki (ze znakiem)</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>Maks. wartość próbki (ze znakiem)</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>Zakres przejścia</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>Proces JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>Format wymiany JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>Długość formatu wymiany JPEG</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>Interwał restartu JPEG</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>Predyktory bezstratnego JPEG</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>Przekształcenia punktowe JPEG</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>Tablice kwantyzacji JPEG</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>Tablice DC JPEG</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>Tablice AC JPEG</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>Współczynniki YCbCr</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>Podpróbkowanie YCbCr</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>Pozycjonowanie YCbCr</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>Czerń i biel odniesienia</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>Liczby wierszy pasów</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>Dane XMP</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>ID obrazu</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>Warstwa obrazu</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>Przesunięcie strefy czasowej</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>ID standardu TIFF/EP</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>Dane źródłowe obrazu</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>Print Image Matching</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>Bezpieczeństwo notatki producenta</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>Nieznany 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>Nieznany 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>Czułość ISO</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Czas naświetlania</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Liczba przysłony</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Program ekspozycji</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>Czułość widmowa</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>Czułość fotograficzna</translation>
    </message>
    <message>
        <source>OECF</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>OECF</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>Tryb samowyzwalacza</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>Typ czułości</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS (standardowa czułość wyjściowa)</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI (zalecany indeks ekspozycji)</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>Szybkość ISO</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>Tolerancja ISO yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>Tolerancja ISO zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Wersja Exif</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Data i czas wykonania</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Data i czas digitalizacji</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Kod wysyłania Google Plus</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>Przesunięcie czasu</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>Przesunięcie czasu wykonania</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>Przesunięcie czasu digitalizacji</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>Konfiguracja składowych</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>Skompresowane bity na piksel</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>Wartość czasu naświetlania</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Wartość przysłony</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>Wartość jasności</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>Korekta ekspozycji</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Maks. wartość przysłony</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Odległość od obiektu</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Tryb pomiaru</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Źródło światła</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Lampa błyskowa</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Ogniskowa</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Obszar obiektu</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>Notatka producenta</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Komentarz użytkownika</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>Ułamek sekundy</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>Ułamek sekundy wykonania</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>Ułamek sekundy digitalizacji</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>Głębokość wody</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>Kąt nachylenia aparatu</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Wersja Flashpix</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Przestrzeń kolorów</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>Wymiar X w pikselach</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>Wymiar Y w pikselach</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>Powiązany plik dźwiękowy</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>Dane zgodności DCF</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>Energia błysku</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>Odpowiedź częstotliwości przestrzennej</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>Rozdzielczość X płaszczyzny ogniskowej</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>Rozdzielczość Y płaszczyzny ogniskowej</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>Jednostka rozdzielczości płaszczyzny ogniskowej</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Położenie obiektu</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Indeks ekspozycji</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Metoda rejestracji</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Źródło pliku</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Typ sceny</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>Wzór CFA</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>Przetwarzanie niestandardowe</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Tryb ekspozycji</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balans bieli</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Współczynnik zoomu cyfrowego</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Ogniskowa dla filmu 35 mm</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Typ ujęcia sceny</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Regulacja wzmocnienia</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>Opis ustawień urządzenia</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>Zakres odległości od obiektu</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>Unikalny ID obrazu</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Właściciel aparatu</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Numer seryjny korpusu</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>Specyfikacja obiektywu</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Producent obiektywu</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Model obiektywu</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Numer seryjny obiektywu</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>Tytuł obrazu</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotograf</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>Edytor obrazu</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>Oprogramowanie aparatu</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>Program do wywoływania RAW</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>Program do edycji obrazu</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>Program do edycji metadanych</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>Obraz złożony</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>Liczba obrazów źródłowych obrazu złożonego</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>Czasy naświetlania obrazów źródłowych obrazu złożonego</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>Indeks zgodności</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Wersja zgodności</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>Format powiązanego pliku obrazu</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>Szerokość powiązanego obrazu</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>Wysokość powiązanego obrazu</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>Wersja GPS</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>GPS: półkula szerokości</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>GPS: szerokość geograficzna</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>GPS: półkula długości</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>GPS: długość geograficzna</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>GPS: odniesienie wysokości</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>GPS: wysokość</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>GPS: znacznik czasu</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>GPS: satelity</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>GPS: stan</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>GPS: tryb pomiaru</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>GPS: DOP</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>GPS: jednostka prędkości</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>GPS: prędkość</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>GPS: odniesienie kierunku ruchu</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>GPS: kierunek ruchu</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>GPS: odniesienie kierunku zdjęcia</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>GPS: kierunek zdjęcia</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>GPS: układ odniesienia</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>GPS: półkula szerokości celu</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>GPS: szerokość celu</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>GPS: półkula długości celu</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>GPS: długość celu</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>GPS: odniesienie azymutu celu</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>GPS: azymut celu</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>GPS: jednostka odległości celu</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>GPS: odległość celu</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>GPS: metoda przetwarzania</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>GPS: informacje o obszarze</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>GPS: znacznik daty</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>GPS: korekcja różnicowa</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>GPS: błąd poziomy</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>Wersja JFIF</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>Jednostka gęstości</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>Gęstość X</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Gęstość Y</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>Szerokość miniatury</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>Wysokość miniatury</translation>
    </message>
    <message>
        <source>dpi</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>dpi</translation>
    </message>
    <message>
        <source>dpc</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>dpc</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>Bez jednostek</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>N</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>E</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>S</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>W</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Little-endian</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Big-endian</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Nieskończoność</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Bez kompresji</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>Kompresja JPEG</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>RGB</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>Paleta kolorów</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>Maska przezroczystości</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 Góra-lewo</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 Góra-prawo</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 Dół-prawo</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 Dół-lewo</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 Lewo-góra</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 Prawo-góra</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 Prawo-dół</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 Lewo-dół</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>cale</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centymetry</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Wyśrodkowane</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>Współpołożone</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Nieokreślony</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>Program normalny</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Priorytet przysłony</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Priorytet migawki</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Program kreatywny</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Program akcji</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Tryb portretowy</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Tryb krajobrazowy</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>Centralnie ważony</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Punktowy</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Wielopunktowy</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Matrycowy</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Częściowy</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Światło dzienne</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Świetlówka</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Żarówka</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>Dobra pogoda</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>Pochmurno</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Cień</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>Świetlówka dzienna</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Światło standardowe A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Światło standardowe B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Światło standardowe C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>Żarówka studyjna ISO</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>Inne źródło światła</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>Świetlówka dzienna biała</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>Świetlówka zimna biała</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>Świetlówka biała</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>Świetlówka dzienna biała 0230</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>Świetlówka zimna biała 0230</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>Świetlówka biała 0230</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>Świetlówka ciepła biała</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Nieskalibrowany</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>Skaner do materiałów przezroczystych</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>Skaner do materiałów odbitych</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>Aparat cyfrowy</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>Obraz sfotografowany bezpośrednio</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>Przetwarzanie normalne</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>Przetwarzanie niestandardowe</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatyczna ekspozycja</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>Ręczna ekspozycja</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>Automatyczny bracketing</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Ręczny balans bieli</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>Nie błysnęła</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Błysnęła</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>Błysnęła, światło powrotne niewykryte</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>Błysnęła, światło powrotne wykryte</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>Błysnęła, tryb wymuszony</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>Błysnęła, tryb wymuszony, światło powrotne niewykryte</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>Błysnęła, tryb wymuszony, światło powrotne wykryte</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>Nie błysnęła, wymuszone wyłączenie</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>Nie błysnęła, tryb automatyczny</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>Błysnęła, tryb automatyczny</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>Błysnęła, tryb automatyczny, światło powrotne niewykryte</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>Błysnęła, tryb automatyczny, światło powrotne wykryte</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>Brak funkcji błysku</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>Błysnęła, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Błysnęła, redukcja czerwonych oczu, światło powrotne niewykryte</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Błysnęła, redukcja czerwonych oczu, światło powrotne wykryte</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>Błysnęła, tryb wymuszony, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Błysnęła, tryb wymuszony, redukcja czerwonych oczu, światło powrotne niewykryte</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Błysnęła, tryb wymuszony, redukcja czerwonych oczu, światło powrotne wykryte</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>Błysnęła, tryb automatyczny, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>Błysnęła, tryb automatyczny, światło powrotne niewykryte, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>Błysnęła, tryb automatyczny, światło powrotne wykryte, redukcja czerwonych oczu</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>Jednoukładowy czujnik kolorowy</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>Dwuukładowy czujnik kolorowy</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>Trójukładowy czujnik kolorowy</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>Sekwencyjny czujnik kolorowy obszarowy</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>Czujnik trójliniowy</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>Sekwencyjny czujnik kolorowy liniowy</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Krajobraz</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Scena nocna</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>Niskie wzmocnienie w górę</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>Wysokie wzmocnienie w górę</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>Niskie wzmocnienie w dół</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>Wysokie wzmocnienie w dół</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Miękki</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Twardy</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>Niskie nasycenie</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>Wysokie nasycenie</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>Miękka ostrość</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>Twarda ostrość</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>Widok z bliska</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>Widok z daleka</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>Nad poziomem morza</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>Pod poziomem morza</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>Nad powierzchnią elipsoidy</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>Pod powierzchnią elipsoidy</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>Pakiet XMP w bajcie %1 pozostawiono bez zmian (nie daje się odczytać)</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>Tekst PNG „%1” w bajcie %2 pozostawiono bez zmian (w formie, której ten program nie potrafi zapisać)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 pozostawiono bez zmian (nowej daty nie da się zapisać tekstem tej długości)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 pozostawiono bez zmian (to nie jest data, którą ten program potrafi zapisać)</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n data nie mogła podążyć za zmianą i pozostała bez zmian.</numerusform>
            <numerusform>%n daty nie mogły podążyć za zmianą i pozostały bez zmian.</numerusform>
            <numerusform>%n dat nie mogło podążyć za zmianą i pozostało bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>Pozostałe daty zdjęć zapisano. Inne programy mogą pokazywać te daty tak, jak były.</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>… i jeszcze %n, wymienione w Pokaż szczegóły.</numerusform>
            <numerusform>… i jeszcze %n, wymienione w Pokaż szczegóły.</numerusform>
            <numerusform>… i jeszcze %n, wymienionych w Pokaż szczegóły.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>Wzorzec zawiera %1, którego nie zna jako pola.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Nazwa pliku nie może zawierać „/” ani NUL ani być pusta, „.” lub „..”.</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>Nazwa nie została zmieniona: wcześniejsza zmiana nazwy w jego folderze się nie udała.</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>Zdjęcie nie ma daty, według której można je nazwać.</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>Dla zdjęcia nie została żadna wolna nazwa według szablonu.</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>Nowa nazwa byłaby dłuższa niż 255 bajtów, które może mieć nazwa pliku.</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>Zapis %1 (%2), rozpoczęty %3, nie został dokończony.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n zdjęcie ma nowe daty.</numerusform>
            <numerusform>%n zdjęcia mają nowe daty.</numerusform>
            <numerusform>%n zdjęć ma nowe daty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n zdjęcie ma jeszcze stare daty.</numerusform>
            <numerusform>%n zdjęcia mają jeszcze stare daty.</numerusform>
            <numerusform>%n zdjęć ma jeszcze stare daty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n zdjęcie ma część starych i część nowych dat.</numerusform>
            <numerusform>%n zdjęcia mają część starych i część nowych dat.</numerusform>
            <numerusform>%n zdjęć ma część starych i część nowych dat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n zdjęcie zostanie w obu przypadkach bez zmian:</numerusform>
            <numerusform>%n zdjęcia zostaną w obu przypadkach bez zmian:</numerusform>
            <numerusform>%n zdjęć zostanie w obu przypadkach bez zmian:</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>Nie można zapisać dziennika zapisów w %1: %2</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>Od czasu zapisu jego miejsce zajął inny plik.</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>Od czasu zapisu zmienił się jego rozmiar.</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>Od czasu zapisu inny program zmienił jego daty.</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>Nie ma już dat zapisanych przez ten zapis.</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>Ma już te daty.</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>Dziennik zawiera dwa różne wpisy o nim.</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>Dziennik nie zawiera zapisu %1.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>Nie można odczytać dziennika zapisów w %1: %2</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>Nic nie zapisano: zapis %1 został przerwany i nie jest jeszcze rozstrzygnięty. Najpierw go dokończ lub wycofaj, w Chronoscribe albo poleceniem chronoscribe-cli recover.</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>Zapis %1 wciąż trwa, w innym oknie lub innym programie.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>inni użytkownicy mogą do niego zapisywać</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>To nie jest zdjęcie ani plik towarzyszący rodzaju, który czyta Chronoscribe.</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>Nic nie zapisano: dziennik zawiera uszkodzony wpis (odczytuje się jako zapis %1), który może być zapisem przerwanym w trakcie zdjęć. Cofnij to, co da się odczytać, poleceniem chronoscribe-cli recover --roll-back; po sprawdzeniu zdjęć polecenie chronoscribe-cli recover --forget %1 zwalnia wpis.</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>Dziennik nie zawiera uszkodzonego wpisu, który odczytuje się jako zapis %1.</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>Wpis dziennika wskazuje w nim bajty, które nie są podanego rodzaju (data, przesunięcie, suma kontrolna): nie zapisał go żaden zapis.</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>przesunięcie wstecz o %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>przesunięcie o %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>daty z nazw plików, wzorzec %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>daty z innej daty: %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>ustawienie na %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>czasy rozłożone: %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>strefa czasowa %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>synchronizacja ze zdjęciem wzorcowym %1</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>zapisano z okna</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>daty z nazw plików</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>daty z czasów modyfikacji</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>synchronizacja z czasem GPS, strefa %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>synchronizacja z czasem GPS</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>wklejone daty</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>powrót do zapisanych dat</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>cofnięcie zapisu %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>ponowienie zapisu %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>dokończenie przerwanego zapisu %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>wycofanie przerwanego zapisu %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n plik ma nową nazwę.</numerusform>
            <numerusform>%n pliki mają nowe nazwy.</numerusform>
            <numerusform>%n plików ma nowe nazwy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n plik ma jeszcze starą nazwę.</numerusform>
            <numerusform>%n pliki mają jeszcze stare nazwy.</numerusform>
            <numerusform>%n plików ma jeszcze stare nazwy.</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>Nie ma ani starej, ani nowej nazwy: inny program zmienił jego nazwę, przeniósł go lub usunął po zapisie.</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>Nazwy według dat są przywracane wszystkie razem albo wcale, w kolejności, w jakiej wykonano zapisy.</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Zapis %1 zmienił później te zdjęcia. Najpierw cofnij zapis %1.</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>Pokazano w czasie lokalnym, %1; plik zawiera %2 UTC.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>O programie Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>Poprawia zapisane daty i godziny zdjęć.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencja: %1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (niedostępne)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Oparty na %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>Hide Information</source>
        <translation>Ukryj informacje</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>Zapis został przerwany przed zakończeniem.</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>„Dokończ” nadaje każdemu jego zdjęciu nowe daty, „Wycofaj” przywraca stare. Do tego czasu nic nie jest zapisywane.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokończ</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Wycofaj</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>Niektóre zdjęcia przerwanego zapisu pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>W %1:</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>Przerwany zapis dokończono: zapisano %n zdjęcie.</numerusform>
            <numerusform>Przerwany zapis dokończono: zapisano %n zdjęcia.</numerusform>
            <numerusform>Przerwany zapis dokończono: zapisano %n zdjęć.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>Przerwany zapis cofnięto: zapisano %n zdjęcie.</numerusform>
            <numerusform>Przerwany zapis cofnięto: zapisano %n zdjęcia.</numerusform>
            <numerusform>Przerwany zapis cofnięto: zapisano %n zdjęć.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>&amp;Aparat:</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>Pokaż tylko zdjęcia z jednego aparatu</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>Zastosuj oraz polecenia menu Edycja i Narzędzia zmieniają tylko pokazane zdjęcia.</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>Wszystkie aparaty (%n zdjęcie)</numerusform>
            <numerusform>Wszystkie aparaty (%n zdjęcia)</numerusform>
            <numerusform>Wszystkie aparaty (%n zdjęć)</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>Bez nazwy aparatu</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, numer seryjny %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1 (%n zdjęcie)</numerusform>
            <numerusform>%1 (%n zdjęcia)</numerusform>
            <numerusform>%1 (%n zdjęć)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <translation>Przesuń wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Przesuń naprzód</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Ustaw czas</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>Przesuń daty wstecz lub naprzód albo ustaw je na jedną datę i godzinę</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>Przesuń daty</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>o:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Lata</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Miesiące</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Zmień:</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>Niektóre daty wyszłyby poza zakres od 0001-01-01 do 9999-12-31.</translation>
    </message>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>naprzód</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Rok</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Miesiąc</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Dzień</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>&amp;Godzina</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>M&amp;inuta</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>&amp;Sekunda</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>W&amp;ykonanie</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>Digi&amp;talizacja</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>Edyc&amp;ja</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Wykonanie</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>Nowe wykonanie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Data wyszłaby poza lata od 1 do 9999.</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Znaczniki przesunięcia będą mieć %1.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Brak daty</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>Żadna data by się nie zmieniła.</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>Żadne z zaznaczonych zdjęć nie bierze udziału w tej korekcie.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>Brak znacznika przesunięcia do zaktualizowania.</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>Znacznika przesunięcia nie można zaktualizować w miejscu.</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>Bez zmian: inny aparat.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>Bez zmian: brak OffsetTimeOriginal i --from.</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>Bez zmian: brak DateTimeOriginal.</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>Brak daty i czasu GPS.</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>Brak znacznika przesunięcia i --zone: błąd zegara nieznany.</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>Bez zmian: żadne zdjęcie z tego aparatu nie ma czasu GPS.</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>Bez zmian: odstęp jest za duży.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>Bez zmian: brak OffsetTimeOriginal i nie wybrano strefy w „Zegar aparatu był ustawiony na”.</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>Brak znacznika przesunięcia i nie wybrano strefy w „Odczytaj zegary w strefie”: błąd zegara nieznany.</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>Bez zmian: jego czasy są w UTC i wskazują tę samą chwilę w każdej strefie.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>Bez zmian: brak OffsetTimeOriginal i --from, a jego daty XMP i IPTC podają różne strefy.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>Bez zmian: brak OffsetTimeOriginal, nie wybrano strefy w „Zegar aparatu był ustawiony na”, a jego daty XMP i IPTC podają różne strefy.</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>Strefa wzięta z jego dat XMP i IPTC: %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>Zdjęcie wzorcowe nie ma DateTimeOriginal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>„%1” nie jest datą i godziną: podaj ją jako RRRR:MM:DD GG:MM:SS.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Kopiuj jedną datę do pozostałych…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Wykonanie</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalizacja</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>Kopiuj datę:</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>W oknie nie wybrano żadnej innej daty do zmiany.</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>Pozostałe daty zmienią się na %1.</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Edycja</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>Różne wartości</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunda</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>Ułamek sekundy</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>Strzałki (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n zdjęcie otrzyma nowe daty.</numerusform>
            <numerusform>%n zdjęcia otrzymają nowe daty.</numerusform>
            <numerusform>%n zdjęć otrzyma nowe daty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n zdjęcie nie otrzyma żadnej i pozostanie bez zmian.</numerusform>
            <numerusform>%n zdjęcia nie otrzymają żadnej i pozostaną bez zmian.</numerusform>
            <numerusform>%n zdjęć nie otrzyma żadnej i pozostanie bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>Bez zmian: nazwa nie podaje daty.</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>Bez zmian: brak czasu modyfikacji.</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>Bez zmian: brak takiej daty do skopiowania.</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>Bez zmian: nie ma żadnej z dat do ustawienia.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Kalkulator dni</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>Plik został zmieniony przez inny program po otwarciu.</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>Nie można zapisać „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>Nie można zapisać %1 pliku.</numerusform>
            <numerusform>Nie można zapisać %1 plików.</numerusform>
            <numerusform>Nie można zapisać %1 plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>Zapisane pliki: %1</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>Daty zostały zapisane, ale pliku nie można było ponownie odczytać.</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>Data leży poza latami od 1 do 9999.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>Czy zapisać zmiany wprowadzone w „%1”?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Jeśli ich nie zapiszesz, zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>„%1” jest tylko do odczytu: %2</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [tylko do odczytu]</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>Już zapisane daty zostały przywrócone.</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>Te daty mogą mieć nowe wartości: %1.</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>Nowe daty „%1” zostały zapisane, ale nie można ich było potwierdzić na dysku.</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>nowe daty zostały zapisane, ale nie można ich było potwierdzić na dysku</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Plik już nie istnieje.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>Nowe daty zostały zapisane, ale nie można ich było potwierdzić na dysku.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>Nowe daty zostały zapisane, ale nie można ich było potwierdzić na dysku:</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>Ten sam plik jest też otwarty jako „%1” i zapisano zamiast tego jego daty.</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>Plik towarzyszący „%1”: %2</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>Te daty nie mieszczą się w polach czasu pliku: %1. Nic nie zapisano.</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>Jest %n zdjęcie z niezapisanymi zmianami. Czy zapisać je przed zamknięciem?</numerusform>
            <numerusform>Są %n zdjęcia z niezapisanymi zmianami. Czy zapisać je przed zamknięciem?</numerusform>
            <numerusform>Jest %n zdjęć z niezapisanymi zmianami. Czy zapisać je przed zamknięciem?</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>Schowek nie zawiera daty i godziny do wklejenia.</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>Wklejanie przyjmuje datę i godzinę, np. „%1” lub „%2”, z lat od 0001 do 9999, albo daty w postaci, w jakiej podaje je Kopiuj.</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>Tych dat nie można zapisać tam, gdzie plik je przechowuje: %1. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>Nie zapisano: zapis zatrzymano przed tym zdjęciem.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>Nie można odczytać pliku %1, aby dodać brakujące daty.</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>Ułamki sekundy .%1 wymagają więcej cyfr, niż mieści %2 (.%3). Nic nie zostało zapisane.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>Could not be opened.</source>
        <translation>Nie można otworzyć „%1”.</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>Nie można otworzyć plików.</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>Ma format pliku, którego Chronoscribe nie rozpoznaje.</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Nieznana przyczyna.</translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>Jak je otworzyć?</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>Otwórz w jednym oknie</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>Otwórz w osobnych oknach</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Brak uprawnień.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>To jest folder.</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>Otwierasz %n plik.</numerusform>
            <numerusform>Otwierasz %n pliki.</numerusform>
            <numerusform>Otwierasz %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>Zaczyna się jak JPEG, ale jego obraz jest ucięty lub uszkodzony.</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>Nie ma żadnego zdjęcia do otwarcia.</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>Nic w %1 nie jest zdjęciem ani filmem, które otwiera Chronoscribe.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>Zapisano zdjęcia</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>Zapisano %Ln zdjęcie.</numerusform>
            <numerusform>Zapisano %Ln zdjęcia.</numerusform>
            <numerusform>Zapisano %Ln zdjęć.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>Otwarto zdjęcia</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>Otwarto %Ln zdjęcie.</numerusform>
            <numerusform>Otwarto %Ln zdjęcia.</numerusform>
            <numerusform>Otwarto %Ln zdjęć.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Synchronizuj z GPS…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>Tylko znaczniki przesunięcia zdjęć</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>Odczytaj zegary w strefie:</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>Nieznany aparat</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1: błąd zegara %2 (z %3 z jego %n zdjęcia)</numerusform>
            <numerusform>%1: błąd zegara %2 (z %3 z jego %n zdjęć)</numerusform>
            <numerusform>%1: błąd zegara %2 (z %3 z jego %n zdjęć)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1: błąd zegara nieznany (jego %n zdjęcie nie ma czasu GPS i strefy)</numerusform>
            <numerusform>%1: błąd zegara nieznany (żadne z jego %n zdjęć nie ma czasu GPS i strefy)</numerusform>
            <numerusform>%1: błąd zegara nieznany (żadne z jego %n zdjęć nie ma czasu GPS i strefy)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Pomoc programu Chronoscribe</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>O programie Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Pomoc programu Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2 po zapisaniu</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>Przesuń o odstęp</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Data wykonania:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Data digitalizacji:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Data edycji:</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n miesiąc</numerusform>
            <numerusform>%n miesiące</numerusform>
            <numerusform>%n miesięcy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>Daty można zmieniać, gdy wszystkie zdjęcia zostaną odczytane.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Open Files</source>
        <translation>Otwieranie plików</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Przygotowywanie...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>Wczytywanie %1 pliku...</numerusform>
            <numerusform>Wczytywanie %1 plików...</numerusform>
            <numerusform>Wczytywanie %1 plików...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ostatnio otwie&amp;rane</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Zapi&amp;sz</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Zapisz &amp;wszystkie</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz j&amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>Zaznacz wszystkie pliki</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>Odznacz wszystkie pliki</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>Zaznacz wybrane pliki</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>Odznacz wybrane pliki</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>Mała lista</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>Średnia lista</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>Duża lista</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Kalkulator dni</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Wyczyść menu</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Zwiększ kontrast</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Pokaż pasek kart</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>Poprzednia karta</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>Następna karta</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>Przenieś kartę do nowego okna</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>Scal wszystkie okna</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>Czas modyfikacji pliku</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>Czas zapisu</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>Zachowaj czas pliku</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>Zaznacz tylko wybrane zdjęcia</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>Zaznacz zdjęcia z tego samego aparatu</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Synchronizuj ze zdjęciem wzorcowym…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>Zmień strefę czasową…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Synchronizuj z GPS…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>Zapisane zmiany…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>Daty z nazw plików…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Daty z czasów modyfikacji…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Kopiuj jedną datę do pozostałych…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>Rozłóż czasy…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>Zastosuj zmianę</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>Pokaż tylko zaznaczone zdjęcia</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>&amp;Przywróć zapisane</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>Przywróć wszys&amp;tkie zapisane</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>Wczytaj ponownie z &amp;dysku</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Zmień nazwy zdjęć według dat…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>Różne wartości</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Daty z czasów modyfikacji…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>Przesuń wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Przesuń naprzód</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Ustaw czas</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Ta data jest nieprawidłowa i pozostała bez zmian.</numerusform>
            <numerusform>Te daty są nieprawidłowe i pozostały bez zmian.</numerusform>
            <numerusform>Te daty są nieprawidłowe i pozostały bez zmian.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1 (%n zdjęcie)</numerusform>
            <numerusform>%1 (%n zdjęcia)</numerusform>
            <numerusform>%1 (%n zdjęć)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>%1 z %n zdjęcia zaznaczone, %2 niezapisane</numerusform>
            <numerusform>%1 z %n zdjęć zaznaczone, %2 niezapisane</numerusform>
            <numerusform>%1 z %n zdjęć zaznaczone, %2 niezapisane</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>„%1” nie jest datą z godziną. Wpisz ją jak 2026:07:15 08:30:00.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>Zapi&amp;sz %n zdjęcie</numerusform>
            <numerusform>Zapi&amp;sz %n zdjęcia</numerusform>
            <numerusform>Zapi&amp;sz %n zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>Zapisz &amp;wszystkie (%n zdjęcie)</numerusform>
            <numerusform>Zapisz &amp;wszystkie %n zdjęcia</numerusform>
            <numerusform>Zapisz &amp;wszystkie %n zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Przywróć zapisane</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>Ostatnio zastosowano: ustawiono %1, dla %n zdjęcia</numerusform>
            <numerusform>Ostatnio zastosowano: ustawiono %1, dla %n zdjęć</numerusform>
            <numerusform>Ostatnio zastosowano: ustawiono %1, dla %n zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Ostatnio zastosowano: naprzód o %1, dla %n zdjęcia</numerusform>
            <numerusform>Ostatnio zastosowano: naprzód o %1, dla %n zdjęć</numerusform>
            <numerusform>Ostatnio zastosowano: naprzód o %1, dla %n zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Ostatnio zastosowano: wstecz o %1, dla %n zdjęcia</numerusform>
            <numerusform>Ostatnio zastosowano: wstecz o %1, dla %n zdjęć</numerusform>
            <numerusform>Ostatnio zastosowano: wstecz o %1, dla %n zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>%1 z %n zdjęcia pokazane, %2 z nich zaznaczone, %3 niezapisane w oknie</numerusform>
            <numerusform>%1 z %n zdjęć pokazane, %2 z nich zaznaczone, %3 niezapisane w oknie</numerusform>
            <numerusform>%1 z %n zdjęć pokazane, %2 z nich zaznaczone, %3 niezapisane w oknie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>Przywróć zapisane dla wszys&amp;tkich %n zdjęcia</numerusform>
            <numerusform>Przywróć zapisane dla wszys&amp;tkich %n zdjęć</numerusform>
            <numerusform>Przywróć zapisane dla wszys&amp;tkich %n zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>&amp;Przywróć zapisane dla klikniętego zdjęcia</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>&amp;Przywróć zapisane dla %n zdjęcia</numerusform>
            <numerusform>&amp;Przywróć zapisane dla %n zdjęć</numerusform>
            <numerusform>&amp;Przywróć zapisane dla %n zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>Przywrócić zapisane daty %n zdjęcia?</numerusform>
            <numerusform>Przywrócić zapisane daty wszystkich %n zdjęć?</numerusform>
            <numerusform>Przywrócić zapisane daty wszystkich %n zdjęć?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>%n z nich jest ukryte przez filtr. Edycja &gt; Cofnij przywraca zmiany.</numerusform>
            <numerusform>%n z nich są ukryte przez filtr. Edycja &gt; Cofnij przywraca zmiany.</numerusform>
            <numerusform>%n z nich jest ukrytych przez filtr. Edycja &gt; Cofnij przywraca zmiany.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Przywróć wszystkie</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>Wczytać zdjęcia ponownie z dysku?</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>Niezapisane zmiany %n zdjęcia zostaną utracone; nie można tego cofnąć.</numerusform>
            <numerusform>Niezapisane zmiany %n zdjęć zostaną utracone; nie można tego cofnąć.</numerusform>
            <numerusform>Niezapisane zmiany %n zdjęć zostaną utracone; nie można tego cofnąć.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>Nie udało się ponownie odczytać %n zdjęcia; zachowuje ono wcześniej odczytane dane.</numerusform>
            <numerusform>Nie udało się ponownie odczytać %n zdjęć; zachowują one wcześniej odczytane dane.</numerusform>
            <numerusform>Nie udało się ponownie odczytać %n zdjęć; zachowują one wcześniej odczytane dane.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1: nazwę zmieniono, ale nie można go odczytać ponownie.</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>Nazw niektórych zdjęć nie zmieniono.</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>Nie zmieniono nazwy żadnego zdjęcia.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>Daty z nazw plików…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>Odczytywane są nazwy nadawane przez aparaty, telefony i komunikatory, np. IMG_20230714_150200.jpg lub IMG-20230714-WA0003.jpg.</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>Odczytuj nazwy według mojego wzorca:</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y: rok (4 cyfry); %m, %d, %H, %M, %S: miesiąc, dzień, godziny, minuty, sekundy (po 2 cyfry); %f: ułamki sekundy; *: cokolwiek; %%: znak %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>Wzorzec musi zawierać %Y, %m i %d i zna tylko %Y, %m, %d, %H, %M, %S, %f, * oraz %%.</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>Nazwa podaje tylko dzień: każda data zachowuje swoją godzinę, w przeciwnym razie 00:00:00.</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>Nazwa podaje czas UTC, odczytany jako %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>Otwórz zdjęcia:</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>W jednym oknie</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>W osobnych oknach</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>Zdjęcia i filmy (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Zmienione</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Wykonanie</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalizacja</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Brak daty</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
Tylko do odczytu: jego dat nie można zapisać.</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>Zapisane z tą datą:</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1: %2 (bez zmian: nie może przyjąć nowej daty)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>Miniatura %1</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Brak niezapisanych zmian</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>Tylko do odczytu: jego dat nie można zapisać.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Zmień strefę czasową…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>Znacznik przesunięcia zdjęcia</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>Zegar aparatu był ustawiony na:</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>Zdjęcie zrobiono w:</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>Nowa DateTimeOriginal: %1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Znaczniki przesunięcia będą mieć %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>Same in Polish.</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Synchronizuj ze zdjęciem wzorcowym…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>Zdjęcie wzorcowe:</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>Jego zegar wskazuje:</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Brak daty</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>Właściwa chwila:</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>Tylko zdjęcia z aparatu zdjęcia wzorcowego</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>Odstęp: %1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>Żadne z zaznaczonych zdjęć nie zostało zrobione aparatem zdjęcia wzorcowego. Zaznacz zdjęcia z tego aparatu albo wyłącz „Tylko zdjęcia z aparatu zdjęcia wzorcowego”.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Zmień nazwy zdjęć według dat…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>Każde zaznaczone zdjęcie dostaje nazwę według daty wykonania. Pliki o jego nazwie z innym rozszerzeniem (pary RAW+JPEG) i jego pliki XMP zmieniają nazwę razem z nim; rozszerzenie zostaje.</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y: rok (4 cyfry); %m, %d, %H, %M, %S: miesiąc, dzień, godziny, minuty, sekundy (po 2 cyfry); %f: ułamki sekundy; %c: _2, _3 … dla zdjęć, które dostałyby tę samą nazwę; %%: znak %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Szablon:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nowa nazwa</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwy</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>Bez zmian: najpierw zapisz jego nowe daty.</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>Zmienia nazwę razem ze swoim zdjęciem.</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>Ma już tę nazwę.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n zdjęcie dostanie nową nazwę.</numerusform>
            <numerusform>%n zdjęcia dostaną nowe nazwy.</numerusform>
            <numerusform>%n zdjęć dostanie nowe nazwy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n zdjęcie nie dostanie żadnej i pozostanie bez zmian.</numerusform>
            <numerusform>%n zdjęcia nie dostaną żadnej i pozostaną bez zmian.</numerusform>
            <numerusform>%n zdjęć nie dostanie żadnej i pozostanie bez zmian.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>Zapisywanie</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>Zapisywanie %n zdjęcia...</numerusform>
            <numerusform>Zapisywanie %n zdjęć...</numerusform>
            <numerusform>Zapisywanie %n zdjęć...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>Zatrzymywanie po zapisywanym zdjęciu…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>Zapisano %n zdjęcie ze wszystkimi nowymi datami.</numerusform>
            <numerusform>Zapisano %n zdjęcia, każde ze wszystkimi nowymi datami.</numerusform>
            <numerusform>Zapisano %n zdjęć, każde ze wszystkimi nowymi datami.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n zdjęcie nie zostało zapisane i zachowuje zmiany w tym oknie: zapisz ponownie, aby je zapisać.</numerusform>
            <numerusform>%n zdjęcia nie zostały zapisane i zachowują zmiany w tym oknie: zapisz ponownie, aby je zapisać.</numerusform>
            <numerusform>%n zdjęć nie zostało zapisanych i zachowują zmiany w tym oknie: zapisz ponownie, aby je zapisać.</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>Aby przywrócić zapisane zdjęcia, wybierz Zapisane zmiany… w menu Plik i cofnij ten zapis.</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>Zapis został zatrzymany.</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>„Wczytaj ponownie” odczytuje ponownie %n zdjęcie zmienione przez inny program; jego zmiany tutaj zostaną odrzucone.</numerusform>
            <numerusform>„Wczytaj ponownie” odczytuje ponownie %n zdjęcia zmienione przez inne programy; ich zmiany tutaj zostaną odrzucone.</numerusform>
            <numerusform>„Wczytaj ponownie” odczytuje ponownie %n zdjęć zmienionych przez inne programy; ich zmiany tutaj zostaną odrzucone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>Wczytaj ponownie %n zmienione zdjęcie</numerusform>
            <numerusform>Wczytaj ponownie %n zmienione zdjęcia</numerusform>
            <numerusform>Wczytaj ponownie %n zmienionych zdjęć</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>Zapisane zmiany</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>Zapisy, które zmieniły zdjęcia tego okna. Cofnięcie zapisu przywraca daty każdego zdjęcia, które wciąż ma daty z tego zapisu.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>Cofnij zapis</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1 (przerwany)</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>To okno ma niezapisane zmiany.</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>Zapisz je lub przywróć zdjęcia, a potem cofnij zapis.</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>Zapis %1 cofnięto w %n zdjęciu; te pozostały bez zmian:</numerusform>
            <numerusform>Zapis %1 cofnięto w %n zdjęciach; te pozostały bez zmian:</numerusform>
            <numerusform>Zapis %1 cofnięto w %n zdjęciach; te pozostały bez zmian:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>Zapisu %1 nie cofnięto.</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1 (w toku)</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Gdzie</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nic nie zapisano</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n (cofnięty)</numerusform>
            <numerusform>%n (cofnięty)</numerusform>
            <numerusform>%n (cofnięty)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>Cofnąć zapis %1?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>Daty %n zdjęcia zostaną przywrócone, jeśli nadal zawiera to, co zapisał zapis.</numerusform>
            <numerusform>Daty %n zdjęć zostaną przywrócone, każdego tam, gdzie nadal zawiera to, co zapisał zapis.</numerusform>
            <numerusform>Daty %n zdjęć zostaną przywrócone, każdego tam, gdzie nadal zawiera to, co zapisał zapis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>Zapis %1 cofnięto: przywrócono %n zdjęcie.</numerusform>
            <numerusform>Zapis %1 cofnięto: przywrócono %n zdjęcia.</numerusform>
            <numerusform>Zapis %1 cofnięto: przywrócono %n zdjęć.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Zapis %1 zmienił później te zdjęcia. Najpierw cofnij zapis %1.</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>Nazwa %n zdjęcia zostanie przywrócona, jeśli ma ono jeszcze nazwę nadaną przy zapisie.</numerusform>
            <numerusform>Nazwy %n zdjęć zostaną przywrócone, każdego, które ma jeszcze nazwę nadaną przy zapisie.</numerusform>
            <numerusform>Nazwy %n zdjęć zostaną przywrócone, każdego, które ma jeszcze nazwę nadaną przy zapisie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>Pokaż zdjęcie w oknie podglądu</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>Przesuń o odstęp...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>Wróć do dat zapisanych w pliku</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Data wykonania:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Data digitalizacji:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Data edycji:</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>Połącz wszystkie daty i godziny</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Nieznana przyczyna.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Plik już nie istnieje.</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Ta data jest nieprawidłowa i pozostała bez zmian.</numerusform>
            <numerusform>Te daty są nieprawidłowe i pozostały bez zmian.</numerusform>
            <numerusform>Te daty są nieprawidłowe i pozostały bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Data digitalizacji</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>Data edycji</translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>Daty, których brakuje w tym zdjęciu, pokazują czas jego pliku; ustawiona data zostanie dodana przy zapisie.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>Rozłóż czasy…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Według nazwy</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>Jak na liście</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>Pierwsze zdjęcie:</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>Ostatnie zdjęcie:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Kolejność:</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>Wpisz pierwszy i ostatni czas jako YYYY:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>Ostatni czas jest wcześniejszy niż pierwszy.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Zmień strefę czasową…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>Znacznik przesunięcia każdego zdjęcia</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>Zegar aparatu był ustawiony na:</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>Zdjęcia zrobiono w:</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>Wybierz strefę, w której zrobiono zdjęcia.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>Eksportuj oś czasu…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Rysunek SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>Eksportuj oś czasu</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>Oś czasu.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>Nie udało się zapisać osi czasu do „%1”: %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>Przesunięcie %1</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>Wpisz przesunięcie, np. +1:03:20, i naciśnij Enter, aby przesunąć o nie zdjęcia tego toru.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>Przesuń zegar aparatu</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>Wyrównaj dwa zdjęcia</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>Pokaż każde zdjęcie (Home)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>Powiększ (+ lub kółko)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>Pomniejsz (- lub kółko)</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Wyrównaj</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>Kliknij zdjęcie, a potem z Ctrl zdjęcie z innego toru, które pokazuje tę samą chwilę: Wyrównaj przesuwa drugi tor, aż oba się pokryją.</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>Zastosuj przesunięcie</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>Przesuń zdjęcia o oczekujące przesunięcia (Enter); Esc je odrzuca.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>Eksportuj oś czasu jako PNG lub SVG</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Data wyszłaby poza lata od 1 do 9999.</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 przesunięto o %2.</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>Wyrównaj przesuwa %1 o %2.</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1: %2 oczekuje (Enter stosuje, Esc odrzuca).</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: z %2 na %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (nr %2)</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1 (telefon)</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>Filmy w %1</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>Filmy z %1</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>Bez aparatu, folder %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n zdjęcie</numerusform>
            <numerusform>%n zdjęcia</numerusform>
            <numerusform>%n zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>Nr %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n bez daty</numerusform>
            <numerusform>%n bez daty</numerusform>
            <numerusform>%n bez daty</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Strefa %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>Strefy %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Wykonanie: %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>Digitalizacja: %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Edycja: %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>Strefa: %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>Czas GPS: %1 (zegar %2)</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Przesunięcie %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n dzień bez zdjęć</numerusform>
            <numerusform>%n dni bez zdjęć</numerusform>
            <numerusform>%n dni bez zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 bez zdjęć</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Ukryj pasek kart</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Pokaż pasek kart</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Zakończ pełny ekran</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>„%1” nie jest przesunięciem: podaj je jako +GG:MM, do 18 godzin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>„%1” nie jest znaną strefą czasową.</translation>
    </message>
</context>
</TS>
