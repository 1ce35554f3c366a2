<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>stampa questo elenco</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>stampa l’uso e le opzioni di un comando</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>stampa la versione</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE è uno scarto come +09:00 o -05:30, o un nome di fuso come Asia/Tokyo</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift, set, sync e zone stampano una riga di riepilogo (-q: nessuna; -v: anche ogni foto con le sue date vecchie e nuove) ed escono con 0 quando tutto è stato fatto, 1 quando qualcosa non è riuscito, 2 per argomenti errati; con --dry-run -v elencano anche ogni tratto che scriverebbero (file, posizione, origine, testo vecchio e nuovo). --mtime imposta l’ora di modifica di una foto salvata: now (il predefinito), keep (l’ora che aveva) o original (il suo nuovo DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>Ogni salvataggio è registrato in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) prima che una foto venga scritta. Finché un salvataggio interrotto non è risolto, shift, set, sync, zone e undo non scrivono nulla ed escono con 3; un salvataggio ancora in corso altrove non è un salvataggio interrotto.</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>ogni data contenuta in una foto, una per riga: origine, nome e testo</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>sposta a orari precedenti</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>cambia solo le date nominate, separate da virgole: original (DateTimeOriginal), digitized (DateTimeDigitized) ed edited (DateTime); senza, tutte e tre</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>l’ora di modifica di una foto salvata: now (il predefinito), keep (l’ora che aveva) o original (il suo nuovo DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>controlla e riferisci cosa cambierebbe, senza scrivere nulla; con -v anche ogni tratto che scriverebbe (file, posizione, origine, testo vecchio e nuovo)</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>non stampare la riga di riepilogo</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>stampa anche ogni foto con le sue date vecchie e nuove</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>la foto il cui DateTimeOriginal deve diventare il momento indicato</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>solo le foto della fotocamera di PHOTO (Make, Model e numero di serie)</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>l’errore mediano dell’orologio di ogni fotocamera rispetto all’ora GPS delle sue foto</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>il fuso dell’orologio di una foto senza tag di scarto</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>il fuso su cui era impostato l’orologio della fotocamera (per impostazione predefinita l’OffsetTimeOriginal di ogni foto)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>il fuso in cui sono state scattate le foto</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>anche i percorsi elencati in FILE, uno per riga; - li legge dallo standard input</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>i percorsi degli elenchi sono separati da byte NUL, non da righe</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>anche i file e le cartelle il cui nome inizia con un punto, che la visita di una cartella tralascia</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>solo le foto di una cartella nominata, nessuna delle cartelle sottostanti</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>solo i file con queste estensioni nelle cartelle, separate da virgole (jpg,cr2); un file nominato è sempre preso</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>stampa JSON: un oggetto per ogni foto o salvataggio, ogni data con origine, testo e fuso dove noto, e numeri semplici</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>stampa valori separati da virgole sotto una riga di nomi di colonna</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>completa il salvataggio interrotto: ogni foto riceve tutte le sue nuove date</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>riporta ogni foto del salvataggio interrotto com’era</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>stampa questo aiuto</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>elenca DateTimeOriginal, DateTimeDigitized e DateTime delle foto (--all: ogni data contenuta in una foto, una per riga: origine, nome e testo)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>elenca i metadati di una foto come li mostra la finestra delle informazioni</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>sposta le date delle foto di un intervallo e le salva sul posto</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>imposta le date delle foto a una data e ora e le salva sul posto</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>sposta le foto dell’intervallo che porta il DateTimeOriginal di PHOTO al momento indicato (--camera: solo le foto della fotocamera di PHOTO)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>sposta le foto di ogni fotocamera del suo errore mediano dell’orologio rispetto alla loro ora GPS (l’orologio letto nel tag di scarto di ogni foto, altrimenti in ZONE)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>sposta le date dal fuso su cui era impostato l’orologio (per impostazione predefinita l’OffsetTimeOriginal di ogni foto) al fuso delle foto, e riscrive i loro tag di scarto</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>elenca i salvataggi nel registro, dal più recente: id, quando, comando, foto</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>descrive un salvataggio interrotto, lo completa o riporta ogni sua foto com’era; un salvataggio ancora in corso in un altro processo viene nominato e lasciato stare, e lo stato d’uscita è allora 4</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>ogni foto riceve la data e l&apos;ora date dal nome del suo file, come fotocamere, telefoni e app di messaggistica chiamano i loro file (IMG_20230714_150200.jpg); un nome che dà solo il giorno mantiene l&apos;ora di ogni data, altrimenti 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>leggi i nomi con questo modello: %Y (4 cifre), %m, %d, %H, %M, %S (2 cifre ciascuno), %f (frazioni di secondo), * (qualsiasi cosa), %% (un %); corrisponde al nome intero o al nome senza estensione</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>ogni foto riceve l&apos;ora di modifica del suo file</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>le altre date di ogni foto ricevono questa sua data (con --targets: le date indicate)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>l&apos;ordine delle foto: name (predefinito: come contano i nomi, IMG_2 prima di IMG_10) o given (l&apos;ordine dei percorsi)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>imposta le date di ogni foto alla data data dal nome del suo file; una foto il cui nome non ne dà nessuna viene indicata e lasciata</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>imposta le date di ogni foto all&apos;ora di modifica del suo file</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>copia una data di ogni foto nelle sue altre date; una foto senza quella data viene indicata e lasciata</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>dai alle foto orari distribuiti in modo uniforme da START a END (YYYY:MM:DD HH:MM:SS), START alla prima e END all&apos;ultima, e salvale sul posto</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime richiede now, keep o original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>«%1» non è un elenco di original, digitized ed edited</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>un valore</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 richiede %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto impostata</numerusform>
            <numerusform>%Ln foto impostate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto spostata</numerusform>
            <numerusform>%Ln foto spostate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>(%Ln data)</numerusform>
            <numerusform>(%Ln date)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln foto non contiene date</numerusform>
            <numerusform>%Ln foto non contengono date</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln foto non contiene nessuna di queste date</numerusform>
            <numerusform>%Ln foto non contengono nessuna di queste date</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln data lasciata com&apos;è (data non valida)</numerusform>
            <numerusform>%Ln date lasciate come sono (date non valide)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>tag di fuso aggiornati in %Ln foto</numerusform>
            <numerusform>tag di fuso aggiornati in %Ln foto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln foto non salvata</numerusform>
            <numerusform>%Ln foto non salvate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln foto non confermata sul disco</numerusform>
            <numerusform>%Ln foto non confermate sul disco</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>lasciato com’è: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>File o cartella inesistente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>«%1» non è una data e ora YYYY:MM:DD HH:MM:SS degli anni da 0001 a 9999</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>«%1 %2» non è un intervallo Y:M:D H:M:S di numeri interi (anni fino a 9999, giorni fino a 3652058, gli altri fino a 99999)</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>non è stato annullato nulla: %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>Un cambio di fuso conserva ogni momento: gli orari si spostano della differenza tra i fusi, i tag di scarto e gli scarti scritti nelle date XMP e IPTC indicano il nuovo fuso, e le date in UTC restano come sono.</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>La data e ora è l&apos;ora locale della foto. Gli orari d&apos;intestazione di un filmato sono UTC per formato: ricevono lo stesso momento in UTC, con la data e ora letta in ZONE (per impostazione predefinita il fuso del sistema).</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>gli orari d&apos;intestazione dei filmati sono l&apos;orologio locale della fotocamera, come alcune fotocamere li scrivono, non UTC (anche l&apos;impostazione MovieTimesAreLocal)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln foto non aveva nulla da spostare</numerusform>
            <numerusform>%Ln foto non avevano nulla da spostare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln data lasciata</numerusform>
            <numerusform>%Ln date lasciate</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>rilascia un record danneggiato che si legge come questo salvataggio, dopo averne controllato le foto</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>ripristina le date del salvataggio più recente non ancora annullato, o di quello indicato; una foto cambiata da allora viene nominata e lasciata com&apos;è</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>riscrive le date dell&apos;ultimo salvataggio annullato, a meno che dopo l&apos;annullamento ci sia stato un salvataggio</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>rilascia un record danneggiato del registro, che altrimenti blocca ogni salvataggio; controlla prima le foto che può aver scritto</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>%Ln data aggiunta</numerusform>
            <numerusform>%Ln date aggiunte</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE dà a una foto il nome della sua DateTimeOriginal (altrimenti della sua DateTimeDigitized, altrimenti della sua DateTime): %Y (4 cifre), %m, %d, %H, %M, %S (2 cifre ciascuno), %f (le cifre di SubSecTimeOriginal, 0 senza), %c (_2, _3 ... per le foto che avrebbero lo stesso nome; alla fine se il modello non lo ha), %% (un %); l&apos;estensione resta. I file con il nome della foto e un&apos;altra estensione (coppie RAW+JPEG) e i suoi file XMP collegati vengono rinominati con essa. Un nome nuovo non è mai quello di un file esistente; un nome che uscirebbe dalla cartella o supera 255 byte viene rifiutato. La rinomina è un salvataggio nel registro: undo rimette i nomi.</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename stampa una riga di riepilogo (-q: nessuna; -v: anche ogni file con il nome vecchio e quello nuovo; --dry-run: ogni rinomina che farebbe, senza rinominare nulla) ed esce con 0 se tutto è stato fatto, 1 se qualcosa non è riuscito o è stato rifiutato, 2 per argomenti errati e 3 finché un salvataggio interrotto non è risolto.</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>il nome nuovo di ogni foto, fatto della sua data (vedi sotto)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>elencare ogni rinomina che farebbe (percorso vecchio e nuovo), senza rinominare nulla</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>stampare anche ogni file rinominato con il percorso vecchio e quello nuovo</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>rinominare le foto secondo le loro date, con i file compagni e collegati, come un solo salvataggio</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto verrebbe rinominata</numerusform>
            <numerusform>%Ln foto verrebbero rinominate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto rinominata</numerusform>
            <numerusform>%Ln foto rinominate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translatorcomment>Same in Italian: &quot;file&quot; does not change in the plural.</translatorcomment>
        <translation>
            <numerusform>(%Ln file)</numerusform>
            <numerusform>(%Ln file)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln foto aveva già questo nome</numerusform>
            <numerusform>%Ln foto avevano già questo nome</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>un elenco come original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now, keep o original</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original, digitized o edited</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name o given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>«%1» non è un elenco di estensioni di foto: %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>lettura</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>le foto sono state scritte, ma il registro non ha potuto segnare il salvataggio come concluso: %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>non è stato scritto nulla: non c’è spazio per l’elenco</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>non è stato scritto nulla: queste date uscirebbero dall’intervallo da 0001:01:01 00:00:00 a 9999:12:31 23:59:59:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1 «%2» non è una data valida ed è stato lasciato com’era</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>incompiuto</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nulla di scritto</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foto</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>, %1 byte conservati</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>il registro contiene una voce danneggiata al byte %1 (si legge come il salvataggio %2)</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>il registro contiene una voce danneggiata al byte %1 (si legge come il salvataggio %2); chronoscribe-cli recover indica cosa fare</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>non è stato scritto nulla: il salvataggio %1 (%2) è stato interrotto e non è risolto; esegui chronoscribe-cli recover per vederlo, poi chronoscribe-cli recover --complete o chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>(il salvataggio resta incompiuto: vedi chronoscribe-cli recover)</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>il salvataggio %1 (%2) è in corso in un altro processo; viene lasciato stare</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>nessun salvataggio interrotto</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete lo completa; chronoscribe-cli recover --roll-back riporta ogni foto com’era</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>salvataggio %1 completato: %n foto scritta</numerusform>
            <numerusform>salvataggio %1 completato: %n foto scritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>salvataggio %1 ripristinato: %n foto scritta</numerusform>
            <numerusform>salvataggio %1 ripristinato: %n foto scritte</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>dimenticata la voce danneggiata che si legge come il salvataggio %1</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>date in UTC: %1 in %2</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>il nome indica solo il giorno: ogni data mantiene la sua ora, altrimenti 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>l’ora del nome è UTC: letta in %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>«%1» non è un modello di nome: %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from richiede original, digitized o edited, non «%1»</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order richiede name o given, non «%1»</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>la fine %1 viene prima dell’inizio %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>il registro non contiene il salvataggio %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>il registro non contiene più salvataggi da annullare</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>il registro non contiene salvataggi</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>non è stato annullato nulla: il salvataggio %1 (%2) è in corso in un altro processo</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>salvataggio %1 annullato: %n foto ripristinata</numerusform>
            <numerusform>salvataggio %1 annullato: %n foto ripristinate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>; %n foto lasciata com’è</numerusform>
            <numerusform>; %n foto lasciate come sono</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>non è stato ripristinato nulla: %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>non resta alcun annullamento da ripristinare</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>salvataggio %1 rifatto: %n foto riscritta</numerusform>
            <numerusform>salvataggio %1 rifatto: %n foto riscritte</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>Una data di destinazione che manca a una foto viene aggiunta, e con essa il suo gemello XMP dove la foto o il suo file collaterale ha un pacchetto XMP. I tag di scostamento vengono aggiunti solo con --zone: il fuso del computer sarebbe un’ipotesi. Non vengono aggiunte frazioni di secondo, poiché la data e ora non ne ha. Una foto con collegamenti fisici non viene riscritta: copiala prima.</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>Una frazione di secondo (.FF) va nel tag dei sottosecondi di ogni data interessata (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), con le cifre che il tag contiene: .5 in un tag di due cifre è 50. Una foto il cui tag contiene troppo poche cifre per la frazione viene nominata e lasciata; una foto senza il tag non ne riceve alcuno.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>«%1» non è una data e ora YYYY:MM:DD HH:MM:SS[.frazione] degli anni da 0001 a 9999</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>Non è stato possibile leggere la struttura della foto, quindi non le si può aggiungere alcuna data.</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>Le date non entrano: i metadati della foto supererebbero ciò che il suo formato può contenere.</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>I file raw e i filmati non vengono mai riscritti: le date aggiunte vanno nel file XMP affiancato.</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>A questo HEIF non si possono aggiungere date senza spostarne i dati dell&apos;immagine: vanno nel file XMP affiancato.</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>Il pacchetto XMP del file affiancato non si può estendere in modo pulito, quindi non vi si aggiunge alcuna data.</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>La sua cartella non può essere elencata: %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>Un file da rinominare con essa non si trova: %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>Impossibile aprire la cartella: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>Impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>Impossibile scrivere la cartella su disco: %1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>il suo file system non può rinominare senza il rischio di sostituire un file</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>Un modello richiede almeno %Y, %m e %d.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>La foto è cambiata dopo la lettura; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>proprietario %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>permessi %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>attributi estesi</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>attributo esteso %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>Impossibile creare il nuovo file accanto alla foto: %1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>Impossibile scrivere il nuovo file accanto alla foto: %1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>Impossibile scrivere il nuovo file su disco: %1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>Il nuovo file non può prendere il posto della foto: %1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>Impossibile aprire la cartella della foto: %1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>La foto è stata riscritta, ma non è stato possibile scrivere la sua cartella su disco: %1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>La foto non è un file normale, quindi non viene riscritta.</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 ha collegamenti fisici (numero di collegamenti: %2): riscriverlo lo separerebbe dagli altri nomi, che manterrebbero i vecchi byte. Copialo prima.</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>Ordine dei byte</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>Nuovo tipo di sottofile</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>Tipo di sottofile</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Larghezza immagine</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>Altezza immagine</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>Bit per campione</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>Interpretazione fotometrica</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>Sogliatura</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>Larghezza cella</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Altezza cella</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>Ordine di riempimento</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>Nome documento</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>Descrizione immagine</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>Offset delle strisce</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>Campioni per pixel</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>Righe per striscia</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>Byte per striscia</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>Valore minimo del campione</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>Valore massimo del campione</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>Risoluzione orizzontale</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Risoluzione verticale</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>Configurazione planare</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nome pagina</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>Offset delle aree libere</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>Byte delle aree libere</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>Unità della curva dei grigi</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>Curva di risposta dei grigi</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>Opzioni T4</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>Opzioni T6</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>Unità di risoluzione</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Numero di pagina</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Funzione di trasferimento</translation>
    </message>
    <message>
        <source>Software</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Computer host</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translation>Predittore</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto di bianco</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>Cromaticità primarie</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>Tavolozza colori</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>Indicazioni mezzitoni</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>Larghezza tessere</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>Altezza tessere</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>Offset delle tessere</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>Byte per tessera</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>Set di inchiostri</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>Nomi degli inchiostri</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>Numero di inchiostri</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>Intervallo dei punti</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>Stampante di destinazione</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>Campioni aggiuntivi</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>Formato del campione</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>Valore minimo del campione (con segno)</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>Valore massimo del campione (con segno)</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>Intervallo di trasferimento</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>Procedimento JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>Miniatura JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>Lunghezza della miniatura JPEG</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>Intervallo di riavvio JPEG</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>Predittori JPEG senza perdita</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>Trasformazioni puntuali JPEG</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>Tabelle di quantizzazione JPEG</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>Tabelle DC JPEG</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>Tabelle AC JPEG</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>Coefficienti YCbCr</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>Sottocampionamento YCbCr</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>Posizionamento YCbCr</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>Riferimento bianco e nero</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>Numero di righe delle strisce</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>Dati XMP</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>ID immagine</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profilo ICC</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>Livello immagine</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>Scarto del fuso orario</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>ID standard TIFF/EP</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>Dati sorgente dell’immagine</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Print Image Matching</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>Sicurezza dei dati del produttore</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>Sconosciuto 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>Sconosciuto 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>Sensibilità ISO</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Programma di esposizione</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>Sensibilità spettrale</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>Sensibilità fotografica</translation>
    </message>
    <message>
        <source>OECF</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>OECF</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>Autoscatto</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>Tipo di sensibilità</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS (sensibilità di uscita standard)</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI (indice di esposizione consigliato)</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>Valore ISO</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>Latitudine ISO yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>Latitudine ISO zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Versione Exif</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Data di digitalizzazione</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Codice di caricamento Google+</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>Fuso della data di modifica</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>Fuso della data di scatto</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>Fuso della data di digitalizzazione</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>Configurazione dei componenti</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>Bit compressi per pixel</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>Tempo di scatto (APEX)</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Valore di apertura (APEX)</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>Compensazione dell’esposizione</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Apertura massima</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Distanza del soggetto</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Modalità di misurazione</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Sorgente luminosa</translation>
    </message>
    <message>
        <source>Flash</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Area del soggetto</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>Dati del produttore</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Commento dell’utente</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>Frazioni di secondo della modifica</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>Frazioni di secondo dello scatto</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>Frazioni di secondo della digitalizzazione</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>Profondità dell’acqua</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>Angolo di elevazione della fotocamera</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Versione Flashpix</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>Larghezza in pixel</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>Altezza in pixel</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>File audio associato</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>Dati di interoperabilità DCF</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>Potenza del flash</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>Risposta in frequenza spaziale</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>Risoluzione orizzontale del sensore</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>Risoluzione verticale del sensore</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>Unità di risoluzione del sensore</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Posizione del soggetto</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Indice di esposizione</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Tipo di sensore</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Origine del file</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Tipo di scena</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>Matrice CFA</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>Elaborazione dell’immagine</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Modalità di esposizione</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Rapporto dello zoom digitale</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Focale (equivalente 35 mm)</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Tipo di acquisizione della scena</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Controllo del guadagno</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>Impostazioni del dispositivo</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>Intervallo di distanza del soggetto</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>ID univoco dell’immagine</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Proprietario della fotocamera</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Numero di serie del corpo</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>Specifiche dell’obiettivo</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Marca dell’obiettivo</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Modello dell’obiettivo</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Numero di serie dell’obiettivo</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>Titolo dell’immagine</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotografo</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>Autore del ritocco</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>Firmware della fotocamera</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>Software di sviluppo RAW</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>Software di fotoritocco</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>Software di modifica dei metadati</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>Immagine composita</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>Numero di immagini sorgente</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>Tempi di esposizione delle immagini sorgente</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>Indice di interoperabilità</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Versione di interoperabilità</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>Formato del file immagine associato</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>Larghezza dell’immagine associata</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>Altezza dell’immagine associata</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>Versione GPS</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>Riferimento della latitudine GPS</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>Latitudine GPS</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>Riferimento della longitudine GPS</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>Longitudine GPS</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>Riferimento dell’altitudine GPS</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>Altitudine GPS</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>Ora GPS</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>Satelliti GPS</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>Stato GPS</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>Modalità di misura GPS</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>Precisione GPS (DOP)</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>Unità di velocità GPS</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>Velocità GPS</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>Riferimento della direzione di moto GPS</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>Direzione di moto GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>Riferimento della direzione dell’immagine GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>Direzione dell’immagine GPS</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>Datum geodetico GPS</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>Riferimento della latitudine di destinazione GPS</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>Latitudine di destinazione GPS</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>Riferimento della longitudine di destinazione GPS</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>Longitudine di destinazione GPS</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>Riferimento del rilevamento di destinazione GPS</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>Rilevamento di destinazione GPS</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>Unità della distanza di destinazione GPS</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>Distanza di destinazione GPS</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>Metodo di localizzazione GPS</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>Nome dell’area GPS</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>Data GPS</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>Correzione differenziale GPS</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>Errore di posizione orizzontale GPS</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Infinito</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>Versione JFIF</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>Unità di densità</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>Densità orizzontale</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Densità verticale</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>Larghezza della miniatura</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>Altezza della miniatura</translation>
    </message>
    <message>
        <source>dpi</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>dpi</translation>
    </message>
    <message>
        <source>dpc</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>dpc</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>Senza unità</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>N</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>E</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>S</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translatorcomment>Same in Italian.</translatorcomment>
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
        <translation>Non compresso</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>Compressione JPEG</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>RGB</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>Colori indicizzati</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>Maschera di trasparenza</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 In alto a sinistra</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 In alto a destra</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 In basso a destra</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 In basso a sinistra</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 A sinistra in alto</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 A destra in alto</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 A destra in basso</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 A sinistra in basso</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimetri</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrato</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>Co-situato</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>Programma normale</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Priorità di diaframma</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Priorità di tempi</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Programma creativo</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Programma sport</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Modalità ritratto</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Modalità paesaggio</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>Media ponderata al centro</translation>
    </message>
    <message>
        <source>Spot</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Multi-spot</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parziale</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luce diurna</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsteno</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>Bel tempo</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>Fluorescente luce diurna</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Luce standard A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Luce standard B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Luce standard C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>Tungsteno da studio ISO</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>Altra sorgente luminosa</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>Fluorescente bianco diurno</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>Fluorescente bianco freddo</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>Fluorescente bianco</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>Fluorescente bianco diurno</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>Fluorescente bianco freddo</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>Fluorescente bianco</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>Fluorescente bianco caldo</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibrato</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>Scanner per trasparenti</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>Scanner per riflessione</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>Fotocamera digitale</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>Immagine fotografata direttamente</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>Elaborazione normale</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>Elaborazione personalizzata</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>Esposizione manuale</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>Bracketing automatico</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Bilanciamento del bianco manuale</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>Non scattato</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Scattato</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>Scattato, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>Scattato, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>Scattato, flash forzato</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>Scattato, flash forzato, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>Scattato, flash forzato, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>Non scattato, flash disattivato</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>Non scattato, modalità automatica</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>Scattato, modalità automatica</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>Scattato, modalità automatica, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>Scattato, modalità automatica, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>Nessuna funzione flash</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>Scattato, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Scattato, riduzione occhi rossi, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Scattato, riduzione occhi rossi, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>Scattato, flash forzato, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Scattato, flash forzato, riduzione occhi rossi, luce di ritorno non rilevata</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Scattato, flash forzato, riduzione occhi rossi, luce di ritorno rilevata</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>Scattato, modalità automatica, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>Scattato, modalità automatica, luce di ritorno non rilevata, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>Scattato, modalità automatica, luce di ritorno rilevata, riduzione occhi rossi</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>Sensore d’area a colori a un chip</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>Sensore d’area a colori a due chip</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>Sensore d’area a colori a tre chip</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>Sensore d’area a colori sequenziale</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>Sensore trilineare</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>Sensore lineare a colori sequenziale</translation>
    </message>
    <message>
        <source>Standard</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Scena notturna</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>Guadagno basso in aumento</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>Guadagno alto in aumento</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>Guadagno basso in diminuzione</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>Guadagno alto in diminuzione</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Duro</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>Saturazione bassa</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>Saturazione alta</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>Nitidezza bassa</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>Nitidezza alta</translation>
    </message>
    <message>
        <source>Macro</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>Vista ravvicinata</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>Vista distante</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>Sopra il livello del mare</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>Sotto il livello del mare</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>Sopra l’ellissoide</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>Sotto l’ellissoide</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>Pacchetto XMP al byte %1 lasciato com’è (non è leggibile)</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>Testo PNG «%1» al byte %2 lasciato com’è (nessuna forma che questo programma sappia riscrivere)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 lasciato com’è (la nuova data non ha un testo di questa lunghezza)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 lasciato com’è (non è una data che questo programma sappia riscrivere)</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n data non ha potuto seguire la modifica ed è stata lasciata com’era.</numerusform>
            <numerusform>%n date non hanno potuto seguire la modifica e sono state lasciate com’erano.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>Le altre date delle foto sono state salvate. Altri programmi potrebbero mostrare queste date com’erano.</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>… e %n altro, elencato in Mostra dettagli.</numerusform>
            <numerusform>… e altri %n, elencati in Mostra dettagli.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>Il modello contiene %1, che non è un campo che conosce.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nome di file non può contenere «/» o NUL, né essere vuoto, «.» o «..».</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>Non è stato rinominato: una rinomina precedente nella sua cartella non è riuscita.</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>La foto non ha una data da cui prendere il nome.</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>Per la foto non rimane alcun nome libero del modello.</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>Il nome nuovo supererebbe i 255 byte che un nome di file può avere.</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>Il salvataggio %1 (%2), iniziato %3, non è stato completato.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n foto contiene le nuove date.</numerusform>
            <numerusform>%n foto contengono le nuove date.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n foto contiene ancora le sue vecchie date.</numerusform>
            <numerusform>%n foto contengono ancora le loro vecchie date.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n foto contiene date in parte vecchie e in parte nuove.</numerusform>
            <numerusform>%n foto contengono date in parte vecchie e in parte nuove.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n foto resterà com’è in ogni caso:</numerusform>
            <numerusform>%n foto resteranno come sono in ogni caso:</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>Il registro dei salvataggi in %1 non può essere scritto: %2</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>Il registro dei salvataggi in %1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>altri utenti possono scriverci</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>Un altro file ha preso il suo posto dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>La sua dimensione è cambiata dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>Un altro programma ne ha cambiato le date dopo il salvataggio.</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>Non contiene più le date scritte da questo salvataggio.</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>Contiene già queste date.</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>Il registro ne contiene due voci diverse.</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>Il registro non contiene il salvataggio %1.</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>Non è stato scritto nulla: il salvataggio %1 è stato interrotto e non è ancora risolto. Prima completalo o riportalo indietro, in Chronoscribe o con chronoscribe-cli recover.</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>Il salvataggio %1 è ancora in corso, in un’altra finestra o in un altro programma.</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>Non è una foto né un file affiancato di un tipo che Chronoscribe legge.</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>Non è stato scritto nulla: il registro contiene un record danneggiato (si legge come salvataggio %1) che può essere un salvataggio interrotto nelle sue foto. Ripristina ciò che si può leggere con chronoscribe-cli recover --roll-back; dopo aver controllato le foto, chronoscribe-cli recover --forget %1 rilascia il record.</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>Il registro non contiene alcun record danneggiato che si legga come salvataggio %1.</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>La voce del registro vi indica byte che non sono del tipo dichiarato (una data, uno scostamento, un checksum): non è stata scritta da un salvataggio.</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>spostato indietro di %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>spostato di %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>date dai nomi dei file, schema %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>date da un’altra data: %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>impostato a %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>orari distribuiti: %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>fuso orario %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>sincronizzato con la foto di riferimento %1</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>salvato da una finestra</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>date dai nomi dei file</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>date dagli orari di modifica</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>sincronizzato con l’ora GPS, fuso %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>sincronizzato con l’ora GPS</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>date incollate</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>ritorno alle date salvate</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>annullamento del salvataggio %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>ripristino del salvataggio %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>completamento del salvataggio interrotto %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>annullamento del salvataggio interrotto %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n file ha il suo nome nuovo.</numerusform>
            <numerusform>%n file hanno i loro nomi nuovi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n file ha ancora il suo nome vecchio.</numerusform>
            <numerusform>%n file hanno ancora i loro nomi vecchi.</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>Non ha né il nome vecchio né quello nuovo: un altro programma lo ha rinominato, spostato o rimosso dopo il salvataggio.</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>I nomi secondo le date vengono rimessi tutti insieme o per niente, nell&apos;ordine in cui sono stati fatti i salvataggi.</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Il salvataggio %1 ha cambiato queste foto in seguito. Annulla prima il salvataggio %1.</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>Mostrato nell&apos;ora locale, %1; il file contiene %2 UTC.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>Informazioni su Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>Corregge le date e gli orari registrati delle fotografie.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licenza: %1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (non disponibile)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Basato su %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>Un salvataggio è stato interrotto prima di finire.</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>Completa dà a ogni sua foto le nuove date, Riporta indietro rimette le vecchie date. Fino ad allora non si salva nulla.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Riporta indietro</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>Alcune foto del salvataggio interrotto sono state lasciate come sono.</translation>
    </message>
    <message>
        <source>Hide Information</source>
        <translation>Nascondi informazioni</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>Nella cartella %1:</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>Il salvataggio interrotto è stato completato: %n foto scritta.</numerusform>
            <numerusform>Il salvataggio interrotto è stato completato: %n foto scritte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>Il salvataggio interrotto è stato annullato: %n foto scritta.</numerusform>
            <numerusform>Il salvataggio interrotto è stato annullato: %n foto scritte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>Fi&amp;ltro fotocamera:</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>Mostra solo le foto di una fotocamera</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>Applica e i comandi dei menu Modifica e Strumenti cambiano solo le foto mostrate.</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>Tutte le fotocamere (%n foto)</numerusform>
            <numerusform>Tutte le fotocamere (%n foto)</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>Senza fotocamera indicata</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, numero di serie %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1 (%n foto)</numerusform>
            <numerusform>%1 (%n foto)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>indietro</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>avanti</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Imposta ora</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>Sposta le date indietro o avanti, o impostale a una data e ora</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>Sposta le date</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>di:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anni</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Cambia:</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>Alcune date uscirebbero dall’intervallo da 0001-01-01 a 9999-12-31.</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>Ann&amp;o</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>M&amp;ese</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Giorno</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>O&amp;ra</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>M&amp;inuto</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>&amp;Secondo</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>S&amp;catto</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>&amp;Digitalizzazione</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>Nuovo scatto</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Una data uscirebbe dagli anni da 1 a 9999.</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>I tag di scarto diventano %1.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>Nessuna data cambierebbe.</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>Nessuna delle foto spuntate partecipa a questa correzione.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>Nessun tag di scarto da aggiornare.</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>Un tag di scarto non può essere aggiornato sul posto.</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>Lasciata com’è: altra fotocamera.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>Lasciata com’è: né OffsetTimeOriginal né --from.</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>Lasciata com’è: nessun DateTimeOriginal.</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>Nessuna data e ora GPS.</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>Né tag di scarto né --zone: l’errore del suo orologio è sconosciuto.</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>Lasciata com’è: nessuna foto di questa fotocamera ha un’ora GPS.</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>Lasciata com’è: l’intervallo è troppo grande.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>Lasciata com’è: nessun OffsetTimeOriginal e nessun fuso scelto sotto “L’orologio della fotocamera era impostato su”.</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>Nessun tag di scarto e nessun fuso scelto sotto “Leggi gli orologi nel fuso”: l’errore del suo orologio è sconosciuto.</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>Lasciato com&apos;è: i suoi orari sono UTC e indicano lo stesso momento in qualsiasi fuso.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>Lasciata com’è: né OffsetTimeOriginal né --from, e le sue date XMP e IPTC indicano fusi diversi.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>Lasciata com’è: nessun OffsetTimeOriginal, nessun fuso scelto sotto “L’orologio della fotocamera era impostato su” e le sue date XMP e IPTC indicano fusi diversi.</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>Fuso preso dalle sue date XMP e IPTC: %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>La foto di riferimento non ha DateTimeOriginal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>“%1” non è una data e ora: indicala come YYYY:MM:DD HH:MM:SS.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copia una data nelle altre…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalizzazione</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>Copia la data:</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>Nella finestra non è scelta nessun’altra data da cambiare.</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>Le altre date diventano %1.</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>Valori multipli</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>Frazione di secondo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>Regolatore su/giù</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>Regolatore su/giù di %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n foto riceve nuove date.</numerusform>
            <numerusform>%n foto ricevono nuove date.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n foto non ne riceve nessuna e resta com’è.</numerusform>
            <numerusform>%n foto non ne ricevono nessuna e restano come sono.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>Lasciata com’è: il suo nome non dà nessuna data.</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>Lasciata com’è: nessun orario di modifica da prendere.</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>Lasciata com’è: nessuna data simile da copiare.</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>Lasciata com’è: non ha nessuna delle date da impostare.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message>
        <source>From</source>
        <translation>Data iniziale</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Data finale</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Calcolatore di giorni</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 giorno</numerusform>
            <numerusform>%1 giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>“%1” è di sola lettura: %2</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>Una data cade fuori dagli anni da 1 a 9999.</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>Il file collaterale “%1”: %2</translation>
    </message>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>Il file è stato cambiato da un altro programma dopo l’apertura.</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>Queste date non entrano nei campi orari del file: %1. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>Le date già scritte sono state ripristinate.</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>Queste date potrebbero avere i loro nuovi valori: %1.</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>Impossibile salvare “%1”.</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>Le nuove date di “%1” sono state scritte ma non è stato possibile confermarle sul disco.</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>le nuove date sono state scritte ma non è stato possibile confermarle sul disco</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Il file non esiste più.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>Le nuove date sono state scritte ma non è stato possibile confermarle sul disco.</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>Impossibile salvare %1 file.</numerusform>
            <numerusform>Impossibile salvare %1 file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>File salvati: %1</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>Le nuove date sono state scritte ma non è stato possibile confermarle sul disco:</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>Lo stesso file è aperto anche come “%1”, le cui date sono state salvate al suo posto.</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>Le date sono state scritte, ma non è stato possibile rileggere il file.</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [sola lettura]</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>Vuoi salvare le modifiche apportate a “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>C’è %n foto con modifiche non salvate. Vuoi salvarla prima di chiudere?</numerusform>
            <numerusform>Ci sono %n foto con modifiche non salvate. Vuoi salvarle prima di chiudere?</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Le modifiche andranno perse se non le salvi.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>Gli appunti non contengono una data e ora da incollare.</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>Incolla accetta una data e ora come “%1” o “%2” degli anni da 0001 a 9999, o le date come le fornisce Copia.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>Queste date non possono essere scritte dove il file le contiene: %1. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>Non salvata: il salvataggio è stato interrotto prima di questa foto.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>Il file %1 non può essere letto per aggiungervi le date mancanti.</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>Le frazioni di secondo .%1 richiedono più cifre di quante ne contenga %2 (.%3). Non è stato scritto nulla.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>File inesistente.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>Could not be opened.</source>
        <translation>Impossibile aprire “%1”.</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>Impossibile aprire i file.</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>Usa un formato di file che Chronoscribe non riconosce.</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Causa sconosciuta.</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>Stai aprendo %n file.</numerusform>
            <numerusform>Stai aprendo %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>Come vuoi aprirli?</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>Apri in una finestra</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>Apri in finestre separate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>Inizia come un JPEG, ma la sua immagine è troncata o danneggiata.</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>Non c&apos;è nessuna foto da aprire.</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>Niente in %1 è una foto o un filmato che Chronoscribe apre.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>Foto salvate</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>%Ln foto salvata.</numerusform>
            <numerusform>%Ln foto salvate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>Foto aperte</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>%Ln foto aperta.</numerusform>
            <numerusform>%Ln foto aperte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Sincronizza con il GPS…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>Solo i tag di scarto delle foto</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>Leggi gli orologi nel fuso:</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>Fotocamera sconosciuta</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1: errore dell’orologio %2 (da %3 della sua %n foto)</numerusform>
            <numerusform>%1: errore dell’orologio %2 (da %3 delle sue %n foto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1: errore dell’orologio sconosciuto (la sua %n foto non ha ora GPS e fuso)</numerusform>
            <numerusform>%1: errore dell’orologio sconosciuto (nessuna delle sue %n foto ha ora GPS e fuso)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Guida di Chronoscribe</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>Informazioni su Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Guida di Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2 al salvataggio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>Sposta di un intervallo</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Data di scatto:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Data di digitalizzazione:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Data di modifica:</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>Le date si possono cambiare quando tutte le foto sono state lette.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Apri file</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>Caricamento di %1 file…</numerusform>
            <numerusform>Caricamento di %1 file…</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Salva t&amp;utto</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva co&amp;me…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>Modifiche salvate…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>Spunta tutti i file</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>Togli la spunta a tutti i file</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>Spunta i file selezionati</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>Togli la spunta ai file selezionati</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>Spunta solo le foto selezionate</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>Spunta le foto della stessa fotocamera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>Elenco piccolo</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>Elenco medio</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>Elenco grande</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Aumenta il contrasto</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Calcolatore di giorni</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Sincronizza con una foto di riferimento…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>Cambia fuso orario…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Sincronizza con il GPS…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostra barra delle schede</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>Mostra scheda precedente</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>Mostra scheda successiva</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>Sposta scheda in una nuova finestra</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>Unisci tutte le finestre</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>Ora di modifica del file</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>Ora del salvataggio</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>Mantieni l’ora del file</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>Date dai nomi dei file…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Date dagli orari di modifica…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copia una data nelle altre…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>Distribuisci orari…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>Applica modifica</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>Mostra solo le foto spuntate</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Ri&amp;pristina il salvato</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>Ripristina tutto al sal&amp;vato</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>Ricarica &amp;dal disco</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Rinomina foto secondo le date…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>Valori multipli</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Date dagli orari di modifica…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Imposta ora</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1 (%n foto)</numerusform>
            <numerusform>%1 (%n foto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Questa data non è valida ed è stata lasciata com’è.</numerusform>
            <numerusform>Queste date non sono valide e sono state lasciate come sono.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>%1 di %n foto spuntate, %2 non salvate</numerusform>
            <numerusform>%1 di %n foto spuntate, %2 non salvate</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>«%1» non è una data con ora. Scrivine una come 2026:07:15 08:30:00.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>&amp;Salva %n foto</numerusform>
            <numerusform>&amp;Salva %n foto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>Salva t&amp;utte le foto (%n)</numerusform>
            <numerusform>Salva t&amp;utte le %n foto</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Ripristina il salvato</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>Ultima applicata: impostata a %1, su %n foto</numerusform>
            <numerusform>Ultima applicata: impostata a %1, su %n foto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Ultima applicata: avanti di %1, su %n foto</numerusform>
            <numerusform>Ultima applicata: avanti di %1, su %n foto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Ultima applicata: indietro di %1, su %n foto</numerusform>
            <numerusform>Ultima applicata: indietro di %1, su %n foto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>%1 di %n foto mostrate, %2 spuntate, %3 non salvate nella finestra</numerusform>
            <numerusform>%1 di %n foto mostrate, %2 spuntate, %3 non salvate nella finestra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>Ripristina tutte le %n foto al sal&amp;vato</numerusform>
            <numerusform>Ripristina tutte le %n foto al sal&amp;vato</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>Ri&amp;pristina il salvato della foto cliccata</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>Ri&amp;pristina il salvato di %n foto</numerusform>
            <numerusform>Ri&amp;pristina il salvato di %n foto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>Riportare la %n foto alle date salvate?</numerusform>
            <numerusform>Riportare tutte le %n foto alle date salvate?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>%n di esse è nascosta dal filtro. Modifica &gt; Annulla riporta le modifiche.</numerusform>
            <numerusform>%n di esse sono nascoste dal filtro. Modifica &gt; Annulla riporta le modifiche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>Ricaricare le foto dal disco?</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>Le modifiche non salvate di %n foto vanno perse; non si può annullare.</numerusform>
            <numerusform>Le modifiche non salvate di %n foto vanno perse; non si può annullare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n foto non si è potuta rileggere e mantiene quanto letto prima.</numerusform>
            <numerusform>%n foto non si sono potute rileggere e mantengono quanto letto prima.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1: rinominata, ma non può essere riletta.</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>Alcune foto non sono state rinominate.</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>Nessuna foto è stata rinominata.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>Date dai nomi dei file…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>Vengono letti i nomi dati da fotocamere, telefoni e app di messaggistica, come IMG_20230714_150200.jpg o IMG-20230714-WA0003.jpg.</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>Leggi i nomi con il mio modello:</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y: anno (4 cifre); %m, %d, %H, %M, %S: mese, giorno, ore, minuti, secondi (2 cifre ciascuno); %f: frazioni di secondo; *: qualsiasi cosa; %%: un %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>Il modello deve avere %Y, %m e %d, e conosce solo %Y, %m, %d, %H, %M, %S, %f, * e %%.</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>Il nome dà solo il giorno: ogni data mantiene la sua ora, altrimenti 00:00:00.</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>Il nome dà l’ora in UTC, letta a %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>Foto e filmati (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>Apri le foto:</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>In una finestra</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>In finestre separate</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Cambiata</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Digitalizzazione</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>Miniatura di %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Nessuna modifica non salvata</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>Sola lettura: le sue date non possono essere salvate.</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
Sola lettura: le sue date non possono essere salvate.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>Salvata con questa data:</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1: %2 (lasciata com’è: non può contenere la nuova data)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvata: %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Cambia fuso orario…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>Il tag di scarto della foto</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>L’orologio della fotocamera era impostato su:</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>La foto è stata scattata in:</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>Nuovo DateTimeOriginal: %1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>I tag di scarto diventano %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>Same in Italian.</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensione reale</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Sincronizza con una foto di riferimento…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>Foto di riferimento:</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>Il suo orologio segna:</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>Il momento giusto:</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>Solo le foto della fotocamera della foto di riferimento</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>Intervallo: %1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>Nessuna delle foto spuntate è stata scattata con la fotocamera della foto di riferimento. Spunta le foto di quella fotocamera, o disattiva «Solo le foto della fotocamera della foto di riferimento».</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Rinomina foto secondo le date…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>Ogni foto selezionata prende il nome della sua data di scatto. I file con il suo nome e un’altra estensione (coppie RAW+JPEG) e i suoi file XMP collegati vengono rinominati con essa; l’estensione resta.</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y: anno (4 cifre); %m, %d, %H, %M, %S: mese, giorno, ore, minuti, secondi (2 cifre ciascuno); %f: frazioni di secondo; %c: _2, _3 … per le foto che avrebbero lo stesso nome; %%: un %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Modello:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nome nuovo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>Lasciata com’è: salva prima le sue nuove date.</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>Rinominato con la sua foto.</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>Ha già questo nome.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n foto riceve un nome nuovo.</numerusform>
            <numerusform>%n foto ricevono nomi nuovi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n foto non ne riceve nessuno e resta com’è.</numerusform>
            <numerusform>%n foto non ne ricevono nessuno e restano come sono.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>Salvataggio di %n foto…</numerusform>
            <numerusform>Salvataggio di %n foto…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>Interruzione dopo la foto in scrittura…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>%n foto è stata salvata, con tutte le sue nuove date.</numerusform>
            <numerusform>%n foto sono state salvate, ciascuna con tutte le sue nuove date.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n foto non è stata salvata e mantiene le modifiche in questa finestra: salva di nuovo per scriverla.</numerusform>
            <numerusform>%n foto non sono state salvate e mantengono le modifiche in questa finestra: salva di nuovo per scriverle.</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>Per ripristinare le foto salvate, scegli Modifiche salvate… nel menu File e annulla questo salvataggio.</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>Il salvataggio è stato interrotto.</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>«Ricarica» rilegge la %n foto che un altro programma ha cambiato; le sue modifiche qui vanno perse.</numerusform>
            <numerusform>«Ricarica» rilegge le %n foto che altri programmi hanno cambiato; le loro modifiche qui vanno perse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>Ricarica %n foto cambiata</numerusform>
            <numerusform>Ricarica %n foto cambiate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>Modifiche salvate</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>I salvataggi che hanno cambiato foto di questa finestra. Annullarne uno rimette le date di ogni foto che contiene ancora ciò che ha salvato.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>Annulla salvataggio</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1 (in corso)</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1 (interrotto)</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>Questa finestra contiene modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>Salvale o ripristina le foto, poi annulla il salvataggio.</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>Il salvataggio %1 è stato annullato in %n foto; queste sono state lasciate come sono:</numerusform>
            <numerusform>Il salvataggio %1 è stato annullato in %n foto; queste sono state lasciate come sono:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>Il salvataggio %1 non è stato annullato.</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nulla scritto</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n (annullato)</numerusform>
            <numerusform>%n (annullato)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>Annullare il salvataggio %1?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>Le date di %n foto vengono ripristinate, se contiene ancora ciò che il salvataggio ha scritto.</numerusform>
            <numerusform>Le date di %n foto vengono ripristinate, ciascuna dove contiene ancora ciò che il salvataggio ha scritto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>Il salvataggio %1 è stato annullato: %n foto ripristinata.</numerusform>
            <numerusform>Il salvataggio %1 è stato annullato: %n foto ripristinate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Il salvataggio %1 ha cambiato queste foto in seguito. Annulla prima il salvataggio %1.</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>Il nome di %n foto viene rimesso, se ha ancora il nome che il salvataggio le ha dato.</numerusform>
            <numerusform>I nomi di %n foto vengono rimessi, per ognuna che ha ancora il nome che il salvataggio le ha dato.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Date Time Original:</source>
        <translation>Data di scatto:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Data di digitalizzazione:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Data di modifica:</translation>
    </message>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>Mostra la foto nella finestra di anteprima</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>Sposta di un intervallo…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>Torna alle date contenute nel file</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Data di digitalizzazione</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>Collega tutte le date e gli orari</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Causa sconosciuta.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Il file non esiste più.</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Questa data non è valida ed è stata lasciata com’è.</numerusform>
            <numerusform>Queste date non sono valide e sono state lasciate come sono.</numerusform>
        </translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>Le date che mancano a questa foto mostrano l’ora del suo file; una data che imposti viene aggiunta al salvataggio.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>Distribuisci orari…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>Come in elenco</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>Prima foto:</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>Ultima foto:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordine:</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>Scrivi il primo e l’ultimo orario come YYYY:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>L’ultimo orario viene prima del primo.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Cambia fuso orario…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>Il tag di scarto di ogni foto</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>L’orologio della fotocamera era impostato su:</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>Le foto sono state scattate in:</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>Scegli il fuso in cui sono state scattate le foto.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Linea del tempo</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>Esporta linea del tempo…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>Esporta linea del tempo</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>Linea del tempo.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>Impossibile scrivere la linea del tempo in «%1»: %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>Scarto di %1</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>Digita uno scarto come +1:03:20 e premi Invio per spostarne le foto di questa corsia.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>Sposta orologio della fotocamera</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>Allinea due foto</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>Mostra ogni foto (Home)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>Ingrandisci (+ o la rotella)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>Riduci (- o la rotella)</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>Fai clic su una foto, poi Ctrl+clic sulla foto di un&apos;altra corsia che mostra lo stesso momento: Allinea sposta la seconda corsia finché coincidono.</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>Applica spostamento</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>Sposta le foto degli spostamenti in sospeso (Invio); Esc li scarta.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>Esporta la linea del tempo come PNG o SVG</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Una data uscirebbe dagli anni da 1 a 9999.</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 spostata di %2.</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>Allinea sposta %1 di %2.</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1: %2 in sospeso (Invio applica, Esc scarta).</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: da %2 a %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>Timeline</source>
        <translation>Linea del tempo</translation>
    </message>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (n. %2)</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1 (telefono)</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>Filmati in %1</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>Filmati di %1</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>Nessuna fotocamera, cartella %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n foto</numerusform>
        </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>N. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n senza data</numerusform>
            <numerusform>%n senza data</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Fuso %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>Fusi %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Scatto: %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>Digitalizzazione: %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Modifica: %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>Fuso: %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>Ora GPS: %1 (orologio %2)</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Spostamento %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n giorno senza foto</numerusform>
            <numerusform>%n giorni senza foto</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 senza foto</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Linea del tempo</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Nascondi barra delle schede</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostra barra delle schede</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>“%1” non è uno scarto: indicalo come +HH:MM, fino a 18 ore.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>“%1” non è un fuso orario noto.</translation>
    </message>
</context>
</TS>
