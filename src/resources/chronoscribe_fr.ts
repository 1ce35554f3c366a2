<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>afficher cette liste</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>afficher l’usage et les options d’une commande</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE est un décalage comme +09:00 ou -05:30, ou un nom de fuseau comme Asia/Tokyo</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift, set, sync et zone affichent une ligne de résumé (-q : aucune ; -v : aussi chaque photo avec ses anciennes et nouvelles dates) et se terminent avec 0 quand tout a été fait, 1 quand quelque chose a échoué, 2 pour des arguments incorrects ; avec --dry-run -v, ils listent aussi chaque plage qu’ils écriraient (fichier, position, source, ancien et nouveau texte). --mtime fixe la date de modification d’une photo enregistrée : now (par défaut), keep (celle qu’elle avait) ou original (son nouveau DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>Chaque enregistrement est consigné dans $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) avant qu’une photo ne soit écrite. Tant qu’un enregistrement interrompu n’est pas résolu, shift, set, sync, zone et undo n’écrivent rien et se terminent avec 3 ; un enregistrement encore en cours ailleurs n’est pas un enregistrement interrompu.</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>chaque date que contient une photo, une par ligne : source, nom et texte</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>décaler vers des heures antérieures</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>ne modifier que les dates nommées, séparées par des virgules : original (DateTimeOriginal), digitized (DateTimeDigitized) et edited (DateTime) ; sans elle, les trois</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>la date de modification d’une photo enregistrée : now (par défaut), keep (celle qu’elle avait) ou original (son nouveau DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>vérifier et indiquer ce qui changerait, sans rien écrire ; avec -v, aussi chaque plage qui serait écrite (fichier, position, source, ancien et nouveau texte)</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>n’afficher aucune ligne de résumé</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>afficher aussi chaque photo avec ses anciennes et nouvelles dates</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>la photo dont le DateTimeOriginal doit devenir le moment indiqué</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>seulement les photos de l’appareil de PHOTO (Make, Model et numéro de série)</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>l’erreur médiane de l’horloge de chaque appareil par rapport à l’heure GPS de ses photos</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>le fuseau de l’horloge d’une photo sans balise de décalage</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>le fuseau sur lequel l’horloge de l’appareil était réglée (par défaut, l’OffsetTimeOriginal de chaque photo)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>le fuseau dans lequel les photos ont été prises</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>terminer l’enregistrement interrompu : chaque photo reçoit toutes ses nouvelles dates</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>remettre chaque photo de l’enregistrement interrompu comme elle était</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>lister DateTimeOriginal, DateTimeDigitized et DateTime des photos (--all : chaque date que contient une photo, une par ligne : source, nom et texte)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>lister les métadonnées d’une photo comme la fenêtre d’informations les montre</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>décaler les dates des photos d’un intervalle et les enregistrer sur place</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>fixer les dates des photos à une date et heure et les enregistrer sur place</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>décaler les photos de l’intervalle qui amène le DateTimeOriginal de PHOTO au moment indiqué (--camera : seulement les photos de l’appareil de PHOTO)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>décaler les photos de chaque appareil de l’erreur médiane de son horloge par rapport à leur heure GPS (l’horloge lue dans la balise de décalage de chaque photo, sinon dans ZONE)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>déplacer les dates du fuseau sur lequel l’horloge était réglée (par défaut, l’OffsetTimeOriginal de chaque photo) vers le fuseau des photos, et réécrire leurs balises de décalage</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>lister les enregistrements du journal, les plus récents d’abord : identifiant, date, commande, photos</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>décrire un enregistrement interrompu, le terminer ou remettre chacune de ses photos comme elle était ; un enregistrement encore en cours dans un autre processus est nommé et laissé tel quel, et le code de sortie est alors 4</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>aussi les chemins que FILE liste, un par ligne ; - les lit sur l’entrée standard</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>les chemins des listes sont séparés par des octets NUL, non par des lignes</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>aussi les fichiers et dossiers dont le nom commence par un point, que le parcours d’un dossier laisse de côté</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>seulement les photos d’un dossier nommé, aucune des dossiers qu’il contient</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>seulement les fichiers de ces extensions dans les dossiers, séparées par des virgules (jpg,cr2) ; un fichier nommé est toujours pris</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>afficher du JSON : un objet pour chaque photo ou enregistrement, chaque date avec sa source, son texte et son fuseau quand il est connu, et des nombres simples</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>afficher des valeurs séparées par des virgules sous une ligne de noms de colonnes</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>chaque photo reçoit la date et l&apos;heure que donne son nom de fichier, comme les appareils photo, téléphones et messageries nomment leurs fichiers (IMG_20230714_150200.jpg) ; un nom qui ne donne que le jour garde l&apos;heure de chaque date, sinon 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>lire les noms selon ce motif : %Y (4 chiffres), %m, %d, %H, %M, %S (2 chiffres chacun), %f (fractions de seconde), * (n&apos;importe quoi), %% (un %) ; il correspond au nom entier ou au nom sans son extension</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>chaque photo reçoit l&apos;heure de modification de son fichier</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>les autres dates de chaque photo reçoivent cette date de la photo (avec --targets : les dates nommées)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>l&apos;ordre des photos : name (par défaut : comme comptent les noms, IMG_2 avant IMG_10) ou given (l&apos;ordre des chemins)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>régler les dates de chaque photo sur la date que donne son nom de fichier ; une photo dont le nom n&apos;en donne aucune est nommée et laissée</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>régler les dates de chaque photo sur l&apos;heure de modification de son fichier</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>copier une date de chaque photo dans ses autres dates ; une photo sans cette date est nommée et laissée</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>donner aux photos des heures réparties également de START à END (YYYY:MM:DD HH:MM:SS), START à la première et END à la dernière, et les enregistrer sur place</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime attend now, keep ou original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>« %1 » n’est pas une liste de original, digitized et edited</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>une valeur</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 attend %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln photo définie</numerusform>
            <numerusform>%Ln photos définies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln photo décalée</numerusform>
            <numerusform>%Ln photos décalées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translatorcomment>Le même en français.</translatorcomment>
        <translation>
            <numerusform>(%Ln date)</numerusform>
            <numerusform>(%Ln dates)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln photo ne contient aucune date</numerusform>
            <numerusform>%Ln photos ne contiennent aucune date</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln photo ne contient aucune de ces dates</numerusform>
            <numerusform>%Ln photos ne contiennent aucune de ces dates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln date laissée telle quelle (date non valide)</numerusform>
            <numerusform>%Ln dates laissées telles quelles (dates non valides)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>balises de décalage mises à jour dans %Ln photo</numerusform>
            <numerusform>balises de décalage mises à jour dans %Ln photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln photo non enregistrée</numerusform>
            <numerusform>%Ln photos non enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln photo non confirmée sur le disque</numerusform>
            <numerusform>%Ln photos non confirmées sur le disque</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>rien n’a été écrit : %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>laissé tel quel : %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Aucun fichier ou dossier de ce nom.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>« %1 » n’est pas une date-heure YYYY:MM:DD HH:MM:SS des années 0001 à 9999</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>« %1 %2 » n’est pas un intervalle Y:M:D H:M:S de nombres entiers (années jusqu’à 9999, jours jusqu’à 3652058, les autres jusqu’à 99999)</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>rien n’a été annulé : %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>Un changement de fuseau garde chaque instant : les heures se déplacent de la différence des fuseaux, les balises de décalage et les décalages écrits dans les dates XMP et IPTC nomment le nouveau fuseau, et les dates en UTC restent telles quelles.</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>La date et l’heure sont l’heure locale de la photo. Les heures d’en-tête d’un film sont en UTC par leur format : elles reçoivent le même instant en UTC, la date et l’heure lues dans ZONE (par défaut le fuseau du système).</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>les heures d’en-tête des films sont l’horloge locale de l’appareil, comme certains appareils les écrivent, non l’UTC (aussi le réglage MovieTimesAreLocal)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln photo n’avait rien à déplacer</numerusform>
            <numerusform>%Ln photos n’avaient rien à déplacer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln date laissée</numerusform>
            <numerusform>%Ln dates laissées</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>abandonner un enregistrement endommagé qui se lit comme cet enregistrement, une fois ses photos vérifiées</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>remettre les dates du dernier enregistrement pas encore annulé, ou de celui nommé ; une photo modifiée depuis est nommée et laissée telle quelle</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>réécrire les dates du dernier enregistrement annulé, sauf si un enregistrement a suivi cette annulation</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>abandonner un enregistrement endommagé du journal, qui sinon bloque chaque enregistrement ; vérifiez d’abord les photos qu’il a pu écrire</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>%Ln date ajoutée</numerusform>
            <numerusform>%Ln dates ajoutées</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE nomme une photo d&apos;après sa DateTimeOriginal (sinon sa DateTimeDigitized, sinon sa DateTime) : %Y (4 chiffres), %m, %d, %H, %M, %S (2 chiffres chacun), %f (les chiffres de SubSecTimeOriginal, 0 sans eux), %c (_2, _3 ... pour les photos qui recevraient le même nom ; à la fin si le modèle n&apos;en a pas), %% (un %) ; l&apos;extension est gardée. Les fichiers du nom de la photo avec une autre extension (paires RAW+JPEG) et ses fichiers XMP annexes sont renommés avec elle. Un nouveau nom n&apos;est jamais celui d&apos;un fichier existant ; un nom qui sortirait du dossier ou qui dépasse 255 octets est refusé. Le renommage est un enregistrement du journal : undo rend les noms.</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename affiche une ligne de résumé (-q : aucune ; -v : aussi chaque fichier avec son ancien et son nouveau nom ; --dry-run : chaque renommage qu&apos;il ferait, sans rien renommer) et se termine par 0 si tout a été fait, 1 si quelque chose a échoué ou a été refusé, 2 pour des arguments incorrects et 3 tant qu&apos;un enregistrement interrompu n&apos;est pas résolu.</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>le nouveau nom de chaque photo, fait de sa date (voir plus bas)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>lister chaque renommage qu’il ferait (ancien et nouveau chemin), sans rien renommer</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>afficher aussi chaque fichier renommé avec son ancien et son nouveau chemin</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>renommer les photos d&apos;après leurs dates, avec leurs fichiers compagnons et annexes, en un seul enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln photo serait renommée</numerusform>
            <numerusform>%Ln photos seraient renommées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln photo renommée</numerusform>
            <numerusform>%Ln photos renommées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>(%Ln fichier)</numerusform>
            <numerusform>(%Ln fichiers)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln photo portait déjà ce nom</numerusform>
            <numerusform>%Ln photos portaient déjà ce nom</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage :</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>une liste comme original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now, keep ou original</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original, digitized ou edited</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name ou given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>« %1 » n’est pas une liste d’extensions de photos : %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>les photos ont été écrites, mais le journal n’a pas pu marquer l’enregistrement comme terminé : %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>rien n’a été écrit : pas de place pour la liste</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>rien n’a été écrit : ces dates sortiraient de la plage de 0001:01:01 00:00:00 à 9999:12:31 23:59:59 :</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1 « %2 » n’est pas une date valide et a été laissé tel quel</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>inachevé</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>rien d’écrit</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translatorcomment>Le même en français.</translatorcomment>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>, %1 octets conservés</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>le journal contient un enregistrement endommagé à l’octet %1 (il se lit comme l’enregistrement %2)</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>le journal contient un enregistrement endommagé à l’octet %1 (il se lit comme l’enregistrement %2) ; chronoscribe-cli recover indique que faire</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>rien n’a été écrit : l’enregistrement %1 (%2) a été interrompu et n’est pas résolu ; lancez chronoscribe-cli recover pour le voir, puis chronoscribe-cli recover --complete ou chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>(l’enregistrement reste inachevé : voir chronoscribe-cli recover)</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>l’enregistrement %1 (%2) est en cours dans un autre processus ; il est laissé de côté</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>aucun enregistrement interrompu</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete le termine ; chronoscribe-cli recover --roll-back remet chaque photo comme elle était</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>enregistrement %1 terminé : %n photo écrite</numerusform>
            <numerusform>enregistrement %1 terminé : %n photos écrites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>enregistrement %1 annulé : %n photo écrite</numerusform>
            <numerusform>enregistrement %1 annulé : %n photos écrites</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>l’enregistrement endommagé qui se lit comme l’enregistrement %1 a été oublié</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>dates en UTC : %1 en %2</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>le nom ne donne que le jour : chaque date garde son heure, sinon 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>l’heure du nom est en UTC : lue en %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>« %1 » n’est pas un modèle de nom : %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from attend original, digitized ou edited, pas « %1 »</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order attend name ou given, pas « %1 »</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>la fin %1 précède le début %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>le journal ne contient aucun enregistrement %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>le journal ne contient plus d’enregistrement à annuler</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>le journal ne contient aucun enregistrement</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>rien n’a été annulé : l’enregistrement %1 (%2) est en cours dans un autre processus</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>enregistrement %1 annulé : %n photo remise</numerusform>
            <numerusform>enregistrement %1 annulé : %n photos remises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>; %n photo laissée telle quelle</numerusform>
            <numerusform>; %n photos laissées telles quelles</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>rien n’a été rétabli : %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>il ne reste aucune annulation à rétablir</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>enregistrement %1 rétabli : %n photo réécrite</numerusform>
            <numerusform>enregistrement %1 rétabli : %n photos réécrites</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>Une date ciblée qui manque à une photo est ajoutée, et avec elle sa jumelle XMP là où la photo ou son fichier annexe a un paquet XMP. Les balises de décalage ne sont ajoutées qu’avec --zone : le fuseau de l’ordinateur serait une supposition. Aucune fraction de seconde n’est ajoutée, puisque la date-heure n’en a pas. Une photo avec des liens physiques n’est pas réécrite : copiez-la d’abord.</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>Une fraction de seconde (.FF) va dans la balise de sous-secondes de chaque date visée (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), avec le nombre de chiffres que contient la balise : .5 dans une balise à deux chiffres donne 50. Une photo dont la balise contient trop peu de chiffres pour la fraction est nommée et laissée ; une photo sans la balise n’en reçoit aucune.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>« %1 » n’est pas une date-heure YYYY:MM:DD HH:MM:SS[.fraction] des années 0001 à 9999</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>La structure de la photo n&apos;a pas pu être lue : aucune date ne peut donc lui être ajoutée.</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>Les dates ne tiennent pas : les métadonnées de la photo dépasseraient ce que son format peut contenir.</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>Les fichiers raw et les vidéos ne sont jamais réécrits : leurs dates ajoutées vont dans le fichier annexe XMP.</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>Impossible d&apos;ajouter des dates à ce HEIF sans déplacer ses données d&apos;image : elles vont dans le fichier annexe XMP.</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>Le paquet XMP du fichier annexe ne peut pas être complété proprement : aucune date n&apos;y est ajoutée.</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>Son dossier ne peut pas être listé : %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>Un fichier à renommer avec elle est introuvable : %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>Le dossier ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 ne peut pas être renommé en %2 : %3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>Le dossier n&apos;a pas pu être vidé sur le disque : %1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>son système de fichiers ne peut pas renommer sans risquer de remplacer un fichier</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>Un motif doit contenir au moins %Y, %m et %d.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>La photo a changé depuis sa lecture ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>propriétaire %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>droits d&apos;accès %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>attributs étendus</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>attribut étendu %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>Le nouveau fichier ne peut pas être créé à côté de la photo : %1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>Le nouveau fichier ne peut pas être écrit à côté de la photo : %1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>Le nouveau fichier ne peut pas être vidé sur le disque : %1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>Le nouveau fichier ne peut pas prendre la place de la photo : %1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>Le dossier de la photo ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>La photo a été réécrite, mais son dossier n&apos;a pas pu être vidé sur le disque : %1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>La photo n&apos;est pas un fichier ordinaire : elle n&apos;est donc pas réécrite.</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 a des liens physiques (nombre de liens : %2) : une réécriture le séparerait de ses autres noms, qui garderaient les anciens octets. Copiez-le d’abord.</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>Ordre des octets</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>Nouveau type de sous-fichier</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>Type de sous-fichier</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Largeur de l’image</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>Hauteur de l’image</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>Bits par échantillon</translation>
    </message>
    <message>
        <source>Compression</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>Interprétation photométrique</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>Seuillage</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>Largeur de cellule</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Hauteur de cellule</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>Ordre de remplissage</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>Nom du document</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>Description de l’image</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>Décalages des bandes</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>Échantillons par pixel</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>Lignes par bande</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>Octets par bande</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>Valeur d’échantillon minimale</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>Valeur d’échantillon maximale</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>Résolution horizontale</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Résolution verticale</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>Configuration des plans</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>Décalages des zones libres</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>Octets des zones libres</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>Unité de la courbe des gris</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>Courbe de réponse des gris</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>Options T4</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>Options T6</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>Unité de résolution</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Fonction de transfert</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Ordinateur hôte</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translation>Prédicteur</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>Chromaticités primaires</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>Indications de demi-teinte</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>Largeur des tuiles</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>Hauteur des tuiles</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>Décalages des tuiles</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>Octets par tuile</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>Jeu d’encres</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>Noms des encres</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>Nombre d’encres</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>Plage de points</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>Imprimante cible</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>Échantillons supplémentaires</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>Format d’échantillon</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>Valeur d’échantillon minimale (signée)</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>Valeur d’échantillon maximale (signée)</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>Plage de transfert</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>Procédé JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>Vignette JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>Longueur de la vignette JPEG</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>Intervalle de redémarrage JPEG</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>Prédicteurs JPEG sans perte</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>Transformations ponctuelles JPEG</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>Tables de quantification JPEG</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>Tables DC JPEG</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>Tables AC JPEG</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>Coefficients YCbCr</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>Sous-échantillonnage YCbCr</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>Positionnement YCbCr</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>Référence noir et blanc</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>Nombres de lignes des bandes</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>Données XMP</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>ID de l’image</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>Calque d’image</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>Décalage horaire</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>ID de norme TIFF/EP</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>Données source de l’image</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Print Image Matching</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>Sécurité des données du fabricant</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>Inconnu 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>Inconnu 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Temps d’exposition</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Programme d’exposition</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>Sensibilité spectrale</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>OECF</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>OECF</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>Type de sensibilité</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS (sensibilité de sortie standard)</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI (indice d’exposition recommandé)</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>Sensibilité ISO (valeur)</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>Latitude ISO yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>Latitude ISO zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Version Exif</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Date de numérisation</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Code d’envoi Google+</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>Fuseau de la date de modification</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>Fuseau de la date de prise de vue</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>Fuseau de la date de numérisation</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>Configuration des composantes</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>Bits compressés par pixel</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>Vitesse d’obturation (APEX)</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Valeur d’ouverture (APEX)</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>Correction d’exposition</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Ouverture maximale</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Distance du sujet</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Source lumineuse</translation>
    </message>
    <message>
        <source>Flash</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Zone du sujet</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>Données du fabricant</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Commentaire de l’utilisateur</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>Fractions de seconde de la modification</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>Fractions de seconde de la prise de vue</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>Fractions de seconde de la numérisation</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>Profondeur d’eau</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>Angle d’inclinaison de l’appareil</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Version Flashpix</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>Largeur en pixels</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>Hauteur en pixels</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>Fichier son associé</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>Données d’interopérabilité DCF</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>Puissance du flash</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>Réponse en fréquence spatiale</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>Résolution horizontale du capteur</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>Résolution verticale du capteur</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>Unité de résolution du capteur</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Position du sujet</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Indice d’exposition</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Type de capteur</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Source du fichier</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Type de scène</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>Matrice CFA</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>Traitement de l’image</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Mode d’exposition</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Rapport de zoom numérique</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Focale (équivalent 24×36)</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Type de prise de vue</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Contrôle du gain</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>Réglages de l’appareil</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>Plage de distance du sujet</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>ID unique de l’image</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Propriétaire de l’appareil</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Numéro de série du boîtier</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>Caractéristiques de l’objectif</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Fabricant de l’objectif</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Modèle d’objectif</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Numéro de série de l’objectif</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>Titre de l’image</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Photographe</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>Retoucheur</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>Micrologiciel de l’appareil</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>Logiciel de développement RAW</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>Logiciel de retouche</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>Logiciel d’édition des métadonnées</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>Image composite</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>Nombre d’images source</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>Temps d’exposition des images source</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>Indice d’interopérabilité</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Version d’interopérabilité</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>Format du fichier image associé</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>Largeur de l’image associée</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>Hauteur de l’image associée</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>Version GPS</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>Référence de latitude GPS</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>Latitude GPS</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>Référence de longitude GPS</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>Longitude GPS</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>Référence d’altitude GPS</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>Altitude GPS</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>Heure GPS</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>Satellites GPS</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>État du GPS</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>Mode de mesure GPS</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>Précision GPS (DOP)</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>Unité de vitesse GPS</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>Vitesse GPS</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>Référence du cap GPS</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>Cap GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>Référence de direction de l’image GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>Direction de l’image GPS</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>Système géodésique GPS</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>Référence de latitude de destination GPS</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>Latitude de destination GPS</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>Référence de longitude de destination GPS</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>Longitude de destination GPS</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>Référence de relèvement de destination GPS</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>Relèvement de destination GPS</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>Unité de distance de destination GPS</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>Distance de destination GPS</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>Méthode de localisation GPS</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>Nom de la zone GPS</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>Date GPS</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>Correction différentielle GPS</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>Erreur de position horizontale GPS</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Infini</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>Version JFIF</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>Unité de densité</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>Densité horizontale</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Densité verticale</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>Largeur de la vignette</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>Hauteur de la vignette</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>dpc</source>
        <translation>ppc</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>Sans unité</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>N</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>E</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>S</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>Petit-boutiste (Intel)</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>Gros-boutiste (Motorola)</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Non compressé</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>Compression JPEG</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>Couleurs indexées</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>Masque de transparence</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMJN</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 Haut gauche</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 Haut droite</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 Bas droite</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 Bas gauche</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 Gauche haut</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 Droite haut</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 Droite bas</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 Gauche bas</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>Co-situé</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>Programme normal</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Priorité à l’ouverture</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Priorité à la vitesse</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Programme créatif</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Programme sport</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Mode portrait</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Mode paysage</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>Pondérée centrale</translation>
    </message>
    <message>
        <source>Spot</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Multi-spot</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Matricielle</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Partielle</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstène</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>Beau temps</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>Temps nuageux</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>Fluorescent lumière du jour</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Lumière standard A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Lumière standard B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Lumière standard C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>Tungstène studio ISO</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>Autre source lumineuse</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>Fluorescent blanc neutre</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>Fluorescent blanc froid</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>Fluorescent blanc</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>Fluorescent blanc neutre</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>Fluorescent blanc froid</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>Fluorescent blanc</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>Fluorescent blanc chaud</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibré</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>Scanner de film</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>Scanner à plat</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>Appareil photo numérique</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>Image photographiée directement</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>Traitement normal</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>Traitement personnalisé</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>Bracketing automatique</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>Non déclenché</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Déclenché</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>Déclenché, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>Déclenché, retour de lumière détecté</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>Déclenché, flash forcé</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>Déclenché, flash forcé, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>Déclenché, flash forcé, retour de lumière détecté</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>Non déclenché, flash désactivé</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>Non déclenché, mode automatique</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>Déclenché, mode automatique</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>Déclenché, mode automatique, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>Déclenché, mode automatique, retour de lumière détecté</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>Pas de fonction flash</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>Déclenché, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Déclenché, réduction des yeux rouges, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Déclenché, réduction des yeux rouges, retour de lumière détecté</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>Déclenché, flash forcé, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Déclenché, flash forcé, réduction des yeux rouges, retour de lumière non détecté</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Déclenché, flash forcé, réduction des yeux rouges, retour de lumière détecté</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>Déclenché, mode automatique, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>Déclenché, mode automatique, retour de lumière non détecté, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>Déclenché, mode automatique, retour de lumière détecté, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>Capteur couleur matriciel à une puce</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>Capteur couleur matriciel à deux puces</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>Capteur couleur matriciel à trois puces</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>Capteur matriciel couleur séquentiel</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>Capteur trilinéaire</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>Capteur linéaire couleur séquentiel</translation>
    </message>
    <message>
        <source>Standard</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Scène de nuit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>Faible gain positif</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>Fort gain positif</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>Faible gain négatif</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>Fort gain négatif</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>Saturation faible</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>Saturation forte</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>Netteté faible</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>Netteté forte</translation>
    </message>
    <message>
        <source>Macro</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>Vue rapprochée</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>Vue éloignée</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>Au-dessus du niveau de la mer</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>Au-dessous du niveau de la mer</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>Au-dessus de l’ellipsoïde</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>Au-dessous de l’ellipsoïde</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>Paquet XMP à l’octet %1 laissé tel quel (illisible)</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>Texte PNG « %1 » à l’octet %2 laissé tel quel (aucune forme que ce programme sache réécrire)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 laissé tel quel (la nouvelle date n’a pas de texte de cette longueur)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 laissé tel quel (pas une date que ce programme sache réécrire)</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n date n’a pas pu suivre la modification et a été laissée telle quelle.</numerusform>
            <numerusform>%n dates n’ont pas pu suivre la modification et ont été laissées telles quelles.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>Les autres dates des photos ont été enregistrées. D’autres programmes peuvent afficher ces dates telles qu’elles étaient.</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>… et %n autre, listé sous Afficher les détails.</numerusform>
            <numerusform>… et %n autres, listés sous Afficher les détails.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>Le motif contient %1, qui n&apos;est pas un champ connu.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nom de fichier ne peut contenir ni « / » ni NUL, ni être vide, « . » ou « .. ».</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>Il n&apos;a pas été renommé : un renommage avant lui dans son dossier a échoué.</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>La photo n&apos;a aucune date d&apos;après laquelle la nommer.</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>Il ne reste aucun nom libre du modèle pour la photo.</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>Le nouveau nom dépasserait les 255 octets qu&apos;un nom de fichier peut avoir.</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>L’enregistrement %1 (%2), commencé le %3, n’a pas été terminé.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n photo contient les nouvelles dates.</numerusform>
            <numerusform>%n photos contiennent les nouvelles dates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n photo contient encore ses anciennes dates.</numerusform>
            <numerusform>%n photos contiennent encore leurs anciennes dates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n photo contient des dates anciennes et des dates nouvelles.</numerusform>
            <numerusform>%n photos contiennent des dates anciennes et des dates nouvelles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n photo restera inchangée dans tous les cas&#xa0;:</numerusform>
            <numerusform>%n photos resteront inchangées dans tous les cas&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>Le journal des enregistrements dans %1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>Le journal des enregistrements dans %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>Un autre fichier a pris sa place depuis l’enregistrement.</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>Sa taille a changé depuis l’enregistrement.</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>Un autre programme a modifié ses dates depuis l’enregistrement.</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>Il ne contient plus les dates écrites par cet enregistrement.</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>Il contient déjà ces dates.</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>Le journal en contient deux enregistrements différents.</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>Le journal ne contient aucun enregistrement %1.</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>Rien n’a été écrit : l’enregistrement %1 a été interrompu et n’est pas encore résolu. Terminez-le ou annulez-le d’abord, dans Chronoscribe ou avec chronoscribe-cli recover.</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>L’enregistrement %1 est encore en cours, dans une autre fenêtre ou un autre programme.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>d&apos;autres utilisateurs peuvent y écrire</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>Ce n’est ni une photo ni un fichier annexe d’un type que Chronoscribe lit.</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>Rien n’a été écrit : le journal contient un enregistrement endommagé (il se lit comme l’enregistrement %1) qui peut être un enregistrement interrompu dans ses photos. Annulez ce qui peut être lu avec chronoscribe-cli recover --roll-back ; une fois les photos vérifiées, chronoscribe-cli recover --forget %1 abandonne l’enregistrement.</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>Le journal ne contient aucun enregistrement endommagé qui se lit comme l’enregistrement %1.</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>L’enregistrement du journal y désigne des octets qui ne sont pas du type annoncé (une date, un décalage, une somme de contrôle) : il n’a pas été écrit par un enregistrement.</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>décalé en arrière de %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>décalé de %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>dates tirées des noms de fichier, motif %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>dates tirées d’une autre date : %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>réglé sur %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>heures réparties : %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>fuseau horaire %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>synchronisé sur la photo de référence %1</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>enregistré depuis une fenêtre</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>dates tirées des noms de fichier</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>dates tirées des heures de modification</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>synchronisé sur l’heure GPS, fuseau %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>synchronisé sur l’heure GPS</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>dates collées</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>retour aux dates enregistrées</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>annulation de l’enregistrement %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>rétablissement de l’enregistrement %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>achèvement de l’enregistrement interrompu %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>retour en arrière de l’enregistrement interrompu %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n fichier a son nouveau nom.</numerusform>
            <numerusform>%n fichiers ont leurs nouveaux noms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n fichier a encore son ancien nom.</numerusform>
            <numerusform>%n fichiers ont encore leurs anciens noms.</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>Il n&apos;a ni son ancien ni son nouveau nom : un autre programme l&apos;a renommé, déplacé ou supprimé depuis l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>Les noms d&apos;après les dates sont rendus tous ensemble ou pas du tout, dans l&apos;ordre des enregistrements.</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>L’enregistrement %1 a modifié ces photos ensuite. Annulez d’abord l’enregistrement %1.</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>Affiché en heure locale, %1 ; le fichier contient %2 UTC.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>À propos de Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>Corrige les dates et heures enregistrées des photos.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (non disponible)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Repose sur %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>Hide Information</source>
        <translation>Masquer les informations</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Afficher les informations</translation>
    </message>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>Un enregistrement a été interrompu avant la fin.</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>« Terminer » donne à chacune de ses photos ses nouvelles dates, « Revenir en arrière » remet les anciennes. D’ici là, rien n’est enregistré.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>Certaines photos de l’enregistrement interrompu ont été laissées telles quelles.</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>Dans %1 :</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>L’enregistrement interrompu a été terminé : %n photo écrite.</numerusform>
            <numerusform>L’enregistrement interrompu a été terminé : %n photos écrites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>L’enregistrement interrompu a été annulé : %n photo écrite.</numerusform>
            <numerusform>L’enregistrement interrompu a été annulé : %n photos écrites.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>Appa&amp;reil&#xa0;:</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>N’afficher que les photos d’un appareil</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>Appliquer et les commandes des menus Édition et Outils ne modifient que les photos affichées.</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>Tous les appareils (%n photo)</numerusform>
            <numerusform>Tous les appareils (%n photos)</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>Sans appareil indiqué</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, numéro de série %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translatorcomment>Le même en français.</translatorcomment>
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
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Régler l’heure</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>Reculer ou avancer les dates, ou les régler sur une date et une heure</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>Décaler les dates</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>de&#xa0;:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Dates visées&#xa0;:</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>Certaines dates sortiraient de la plage 0001-01-01 à 9999-12-31.</translation>
    </message>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>en arrière</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>en avant</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>Anné&amp;e</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mois</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>M&amp;inute</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>&amp;Seconde</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Prise de vue</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>N&amp;umérisation</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>Modifica&amp;tion</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Prise de vue</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>Nouvelle prise de vue</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Une date sortirait des années 1 à 9999.</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Les balises de décalage deviennent %1.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Aucune date</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>Aucune date ne changerait.</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>Aucune des photos cochées ne participe à cette correction.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>Aucune balise de fuseau à mettre à jour.</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>Une balise de fuseau ne peut pas être mise à jour sur place.</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>Inchangée&#xa0;: autre appareil.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>Inchangée&#xa0;: ni OffsetTimeOriginal ni --from.</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>Inchangée&#xa0;: pas de DateTimeOriginal.</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>Pas de date ni d’heure GPS.</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>Ni balise de fuseau ni --zone&#xa0;: l’écart de son horloge est inconnu.</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>Inchangée&#xa0;: aucune photo de cet appareil n’a d’heure GPS.</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>Inchangée&#xa0;: l’écart est trop grand.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>Inchangée&#xa0;: pas d’OffsetTimeOriginal, et aucun fuseau choisi sous «&#xa0;L’horloge de l’appareil était réglée sur&#xa0;».</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>Pas de balise de fuseau, et aucun fuseau choisi sous «&#xa0;Lire les horloges dans le fuseau&#xa0;»&#xa0;: l’écart de son horloge est inconnu.</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>Laissé tel quel : ses heures sont en UTC et désignent le même instant dans tout fuseau.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>Inchangée&#xa0;: ni OffsetTimeOriginal ni --from, et ses dates XMP et IPTC indiquent des fuseaux différents.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>Inchangée&#xa0;: pas d’OffsetTimeOriginal, aucun fuseau choisi sous «&#xa0;L’horloge de l’appareil était réglée sur&#xa0;», et ses dates XMP et IPTC indiquent des fuseaux différents.</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>Fuseau pris de ses dates XMP et IPTC&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>La photo de référence n’a pas de DateTimeOriginal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date et heure&#xa0;: indiquez-la sous la forme YYYY:MM:DD HH:MM:SS.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copier une date dans les autres…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Prise de vue</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Numérisation</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>Copier la date :</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>Aucune autre date n’est choisie pour être changée dans la fenêtre.</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>Les autres dates deviennent %1.</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Modification</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>Valeurs multiples</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>Fraction de seconde</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>Flèches de réglage</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>Flèches de réglage de %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n photo reçoit de nouvelles dates.</numerusform>
            <numerusform>%n photos reçoivent de nouvelles dates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n photo n’en reçoit aucune et reste inchangée.</numerusform>
            <numerusform>%n photos n’en reçoivent aucune et restent inchangées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>Inchangée&#xa0;: son nom ne donne aucune date.</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>Inchangée&#xa0;: aucune heure de modification à prendre.</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>Inchangée&#xa0;: pas de telle date à copier.</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>Inchangée&#xa0;: elle n’a aucune des dates à régler.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message>
        <source>From:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au&#xa0;:</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Calculateur de jours</translation>
    </message>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Date de fin</translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>Le fichier a été modifié par un autre programme après son ouverture.</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>Les dates déjà écrites ont été restaurées.</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>Ces dates ont peut-être leurs nouvelles valeurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>Les nouvelles dates de «&#xa0;%1&#xa0;» ont été écrites, mais n’ont pas pu être confirmées sur le disque.</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>les nouvelles dates ont été écrites, mais n’ont pas pu être confirmées sur le disque</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Le fichier n’existe plus.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>Les nouvelles dates ont été écrites, mais n’ont pas pu être confirmées sur le disque.</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>%1 fichier n’a pas pu être enregistré.</numerusform>
            <numerusform>%1 fichiers n’ont pas pu être enregistrés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>Fichiers enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>Les nouvelles dates ont été écrites, mais n’ont pas pu être confirmées sur le disque&#xa0;:</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>Le même fichier est aussi ouvert sous le nom «&#xa0;%1&#xa0;», dont les dates ont été enregistrées à la place.</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>Les dates ont été écrites, mais le fichier n’a pas pu être relu.</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>Une date se trouve en dehors des années 1 à 9999.</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [lecture seule]</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>Voulez-vous enregistrer les modifications apportées à «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>«&#xa0;%1&#xa0;» est en lecture seule&#xa0;: %2</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>Le fichier annexe « %1 » : %2</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>Ces dates ne tiennent pas dans les champs d’heure du fichier : %1. Rien n’a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>%n photo a des modifications non enregistrées. Voulez-vous l’enregistrer avant de fermer&#x202f;?</numerusform>
            <numerusform>%n photos ont des modifications non enregistrées. Voulez-vous les enregistrer avant de fermer&#x202f;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>Le presse-papiers ne contient aucune date et heure à coller.</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>Coller accepte une date et heure comme «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» des années 0001 à 9999, ou les dates telles que Copier les donne.</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>Ces dates ne peuvent pas être écrites là où le fichier les contient : %1. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>Non enregistrée : l’enregistrement a été arrêté avant cette photo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>Le fichier %1 ne peut pas être lu pour lui ajouter les dates qui lui manquent.</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>Les fractions de seconde .%1 demandent plus de chiffres que %2 n’en contient (.%3). Rien n’a été écrit.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>Could not be opened.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>Les fichiers n’ont pas pu être ouverts.</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>Son format de fichier n’est pas reconnu par Chronoscribe.</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Cause inconnue.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission refusée.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C’est un dossier.</translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>Comment voulez-vous les ouvrir&#x202f;?</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>Ouvrir dans une seule fenêtre</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>Ouvrir dans des fenêtres séparées</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>Vous ouvrez %n fichier.</numerusform>
            <numerusform>Vous ouvrez %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>Il commence comme un JPEG, mais son image est tronquée ou endommagée.</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>Il n’y a aucune photo à ouvrir.</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>Rien dans %1 n’est une photo ou une vidéo que Chronoscribe ouvre.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>Photos enregistrées</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>%Ln photo enregistrée.</numerusform>
            <numerusform>%Ln photos enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>Photos ouvertes</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>%Ln photo ouverte.</numerusform>
            <numerusform>%Ln photos ouvertes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Synchroniser avec le GPS…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>Seulement les balises de décalage des photos</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>Lire les horloges dans le fuseau :</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>Appareil inconnu</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1 : écart d’horloge %2 (d’après %3 de sa %n photo)</numerusform>
            <numerusform>%1 : écart d’horloge %2 (d’après %3 de ses %n photos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1 : écart d’horloge inconnu (sa %n photo n’a pas d’heure GPS et de fuseau)</numerusform>
            <numerusform>%1 : écart d’horloge inconnu (aucune de ses %n photos n’a d’heure GPS et de fuseau)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Aide de Chronoscribe</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>À propos de Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Aide de Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2 à l’enregistrement</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>Décaler d’un intervalle</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Date de prise de vue&#xa0;:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Date de numérisation&#xa0;:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Date de modification&#xa0;:</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>Les dates pourront être modifiées une fois toutes les photos lues.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Open Files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation…</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>Chargement de %1 fichier…</numerusform>
            <numerusform>Chargement de %1 fichiers…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Enregistrer &amp;tout</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>Cocher tous les fichiers</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>Décocher tous les fichiers</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>Cocher les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>Décocher les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>Petite liste</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>Liste moyenne</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>Grande liste</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Afficher les informations</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Augmenter le contraste</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Calculateur de jours</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Afficher la barre d’onglets</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>Onglet précédent</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>Onglet suivant</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>Déplacer l’onglet dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>Fusionner toutes les fenêtres</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>Date de modification du fichier</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>Heure de l’enregistrement</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>Conserver l’heure du fichier</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>Cocher seulement les photos sélectionnées</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>Cocher les photos du même appareil</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Synchroniser avec une photo de référence…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>Changer de fuseau horaire…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Synchroniser avec le GPS…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>Modifications enregistrées…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>Dates depuis les noms de fichier…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Dates depuis les heures de modification…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copier une date dans les autres…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>Répartir les heures…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>Appliquer la modification</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>N’afficher que les photos cochées</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Re&amp;venir à la version enregistrée</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>Tout rame&amp;ner à la version enregistrée</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>Rechar&amp;ger depuis le disque</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Renommer les photos d’après leurs dates…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>Valeurs multiples</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Dates depuis les heures de modification…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Régler l’heure</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Cette date n’est pas valide et a été laissée telle quelle.</numerusform>
            <numerusform>Ces dates ne sont pas valides et ont été laissées telles quelles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>
            <numerusform>%1 (%n photo)</numerusform>
            <numerusform>%1 (%n photos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>%1 sur %n photo cochées, %2 non enregistrées</numerusform>
            <numerusform>%1 sur %n photos cochées, %2 non enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>« %1 » n’est pas une date avec une heure. Tapez-en une comme 2026:07:15 08:30:00.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>&amp;Enregistrer %n photo</numerusform>
            <numerusform>&amp;Enregistrer %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>Enregistrer &amp;tout (%n photo)</numerusform>
            <numerusform>Enregistrer &amp;toutes les %n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Revenir à la version enregistrée</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>Dernier appliqué&#xa0;: réglé sur %1, à %n photo</numerusform>
            <numerusform>Dernier appliqué&#xa0;: réglé sur %1, à %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Dernier appliqué&#xa0;: avancé de %1, à %n photo</numerusform>
            <numerusform>Dernier appliqué&#xa0;: avancé de %1, à %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Dernier appliqué&#xa0;: reculé de %1, à %n photo</numerusform>
            <numerusform>Dernier appliqué&#xa0;: reculé de %1, à %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>%1 sur %n photo affichées, dont %2 cochées, %3 non enregistrées dans la fenêtre</numerusform>
            <numerusform>%1 sur %n photos affichées, dont %2 cochées, %3 non enregistrées dans la fenêtre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>Rame&amp;ner les %n photo à la version enregistrée</numerusform>
            <numerusform>Rame&amp;ner les %n photos à la version enregistrée</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>Re&amp;venir à la version enregistrée de la photo cliquée</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>Re&amp;venir à la version enregistrée de %n photo</numerusform>
            <numerusform>Re&amp;venir à la version enregistrée de %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>Ramener la %n photo à ses dates enregistrées&#xa0;?</numerusform>
            <numerusform>Ramener les %n photos à leurs dates enregistrées&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>%n d’entre elles est masquée par le filtre. Édition &gt; Annuler rétablit les modifications.</numerusform>
            <numerusform>%n d’entre elles sont masquées par le filtre. Édition &gt; Annuler rétablit les modifications.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Tout ramener</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>Recharger les photos depuis le disque&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>Les modifications non enregistrées de %n photo sont perdues&#xa0;; c’est irréversible.</numerusform>
            <numerusform>Les modifications non enregistrées de %n photos sont perdues&#xa0;; c’est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n photo n’a pas pu être relue et garde ce qui avait été lu.</numerusform>
            <numerusform>%n photos n’ont pas pu être relues et gardent ce qui avait été lu.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1 : renommée, mais impossible à relire.</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>Certaines photos n’ont pas été renommées.</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>Aucune photo n’a été renommée.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>Dates depuis les noms de fichier…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>Les noms que donnent les appareils photo, téléphones et messageries sont lus, comme IMG_20230714_150200.jpg ou IMG-20230714-WA0003.jpg.</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>Lire les noms selon mon propre motif :</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y : année (4 chiffres) ; %m, %d, %H, %M, %S : mois, jour, heures, minutes, secondes (2 chiffres chacun) ; %f : fractions de seconde ; * : n’importe quoi ; %% : un %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>Le motif doit contenir %Y, %m et %d, et ne connaît que %Y, %m, %d, %H, %M, %S, %f, * et %%.</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>Le nom ne donne que le jour : chaque date garde son heure, sinon 00:00:00.</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>Le nom donne l’heure en UTC, lue à %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>Ouvrir les photos&#xa0;:</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>Dans une seule fenêtre</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>Dans des fenêtres séparées</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>Photos et vidéos (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>À corriger</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Prise de vue</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Numérisation</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
Lecture seule&#xa0;: ses dates ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Pas de date</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>Enregistré avec cette date :</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1 : %2 (laissé tel quel : il ne peut pas contenir la nouvelle date)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1 : de %2 à %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>Vignette de %1</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Aucune modification non enregistrée</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>Lecture seule&#xa0;: ses dates ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Changer de fuseau horaire…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>La balise de décalage de la photo</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>L’horloge de l’appareil était réglée sur :</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>La photo a été prise en :</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>Nouvelle date de prise de vue : %1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Les balises de décalage deviennent %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>Same in French.</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Synchroniser avec une photo de référence…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>Photo de référence :</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>Son horloge indique :</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Aucune date</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>Le bon moment :</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>Seulement les photos de l’appareil de la photo de référence</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>Intervalle : %1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>Aucune des photos cochées n’a été prise avec l’appareil de la photo de référence. Cochez les photos de cet appareil, ou décochez « Seulement les photos de l’appareil de la photo de référence ».</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Renommer les photos d’après leurs dates…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>Chaque photo cochée est nommée d’après sa date de prise de vue. Les fichiers de son nom avec une autre extension (paires RAW+JPEG) et ses fichiers XMP annexes sont renommés avec elle ; l’extension est gardée.</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y : année (4 chiffres) ; %m, %d, %H, %M, %S : mois, jour, heures, minutes, secondes (2 chiffres chacun) ; %f : fractions de seconde ; %c : _2, _3 … pour les photos qui recevraient le même nom ; %% : un %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>Laissée telle quelle : enregistrez d’abord ses nouvelles dates.</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>Renommé avec sa photo.</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>Elle porte déjà ce nom.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n photo reçoit un nouveau nom.</numerusform>
            <numerusform>%n photos reçoivent de nouveaux noms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n photo n’en reçoit aucun et reste inchangée.</numerusform>
            <numerusform>%n photos n’en reçoivent aucun et restent inchangées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>Enregistrement de %n photo…</numerusform>
            <numerusform>Enregistrement de %n photos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>Arrêt après la photo en cours d’écriture…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>%n photo a été enregistrée, avec toutes ses nouvelles dates.</numerusform>
            <numerusform>%n photos ont été enregistrées, chacune avec toutes ses nouvelles dates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n photo n’a pas été enregistrée et garde ses modifications dans cette fenêtre : enregistrez à nouveau pour l’écrire.</numerusform>
            <numerusform>%n photos n’ont pas été enregistrées et gardent leurs modifications dans cette fenêtre : enregistrez à nouveau pour les écrire.</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>Pour rétablir les photos enregistrées, choisissez Modifications enregistrées… dans le menu Fichier et annulez cet enregistrement.</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>L’enregistrement a été arrêté.</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>« Recharger » relit la %n photo qu’un autre programme a modifiée&#xa0;; ses modifications ici sont abandonnées.</numerusform>
            <numerusform>« Recharger » relit les %n photos que d’autres programmes ont modifiées&#xa0;; leurs modifications ici sont abandonnées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>Recharger %n photo modifiée</numerusform>
            <numerusform>Recharger %n photos modifiées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>Les enregistrements qui ont modifié des photos de cette fenêtre. En annuler un remet les dates de chaque photo qui contient encore ce qu’il a enregistré.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Photos</source>
        <translatorcomment>The same in French.</translatorcomment>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>Annuler l’enregistrement</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1 (interrompu)</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>Cette fenêtre contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>Enregistrez-les ou restaurez les photos, puis annulez l’enregistrement.</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>L’enregistrement %1 a été annulé sur %n photo ; celles-ci ont été laissées telles quelles :</numerusform>
            <numerusform>L’enregistrement %1 a été annulé sur %n photos ; celles-ci ont été laissées telles quelles :</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>L’enregistrement %1 n’a pas été annulé.</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1 (en cours)</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>rien d’écrit</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n (annulé)</numerusform>
            <numerusform>%n (annulés)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>Annuler l’enregistrement %1 ?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>Les dates de %n photo sont remises, si elle contient encore ce que l’enregistrement a écrit.</numerusform>
            <numerusform>Les dates de %n photos sont remises, chacune si elle contient encore ce que l’enregistrement a écrit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>L’enregistrement %1 a été annulé : %n photo remise.</numerusform>
            <numerusform>L’enregistrement %1 a été annulé : %n photos remises.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>L’enregistrement %1 a modifié ces photos ensuite. Annulez d’abord l’enregistrement %1.</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>Le nom de %n photo est rendu, si elle porte encore le nom que l’enregistrement lui a donné.</numerusform>
            <numerusform>Les noms de %n photos sont rendus, pour chacune qui porte encore le nom que l’enregistrement lui a donné.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>Afficher la photo dans la fenêtre d’aperçu</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>Décaler d’un intervalle…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>Revenir aux dates que contient le fichier</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Date de prise de vue&#xa0;:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Date de numérisation&#xa0;:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Date de modification&#xa0;:</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>Lier toutes les dates et heures</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Cause inconnue.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Le fichier n’existe plus.</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Cette date n’est pas valide et a été laissée telle quelle.</numerusform>
            <numerusform>Ces dates ne sont pas valides et ont été laissées telles quelles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Date de numérisation</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>Les dates qui manquent à cette photo montrent l’heure de son fichier ; une date que vous réglez est ajoutée à l’enregistrement.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>Répartir les heures…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>Comme dans la liste</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>Première photo :</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>Dernière photo :</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>Saisissez la première et la dernière heure sous la forme YYYY:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>La dernière heure précède la première.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Changer de fuseau horaire…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>La balise de décalage de chaque photo</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>L’horloge de l’appareil était réglée sur :</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>Les photos ont été prises en :</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>Choisissez le fuseau où les photos ont été prises.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>Exporter la chronologie…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>Exporter la chronologie</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>Chronologie.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>La chronologie n’a pas pu être écrite dans « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>Décalage de %1</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>Saisissez un décalage comme +1:03:20 puis appuyez sur Entrée pour décaler les photos de cette piste d’autant.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>Décaler l’horloge de l’appareil</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>Aligner deux photos</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>Afficher toutes les photos (Origine)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>Zoom avant (+ ou molette)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>Zoom arrière (- ou molette)</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>Cliquez sur une photo, puis Ctrl+clic sur la photo d’une autre piste qui montre le même instant : Aligner décale la seconde piste pour qu’elles coïncident.</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>Appliquer le décalage</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>Décaler les photos des décalages en attente (Entrée) ; Échap les abandonne.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>Exporter la chronologie en PNG ou SVG</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Une date sortirait des années 1 à 9999.</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 décalé de %2.</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>Aligner décale %1 de %2.</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1 : %2 en attente (Entrée applique, Échap abandonne).</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1 : de %2 à %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (n° %2)</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1 (téléphone)</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>Vidéos dans %1</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>Vidéos de %1</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>Aucun appareil, dossier %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n sans date</numerusform>
            <numerusform>%n sans date</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Fuseau %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>Fuseaux %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Date originale : %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>Numérisé : %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Modifié : %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>Fuseau : %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>Heure GPS : %1 (horloge %2)</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Décaler de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n jour sans photos</numerusform>
            <numerusform>%n jours sans photos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 sans photos</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>n° %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Masquer la barre d’onglets</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Afficher la barre d’onglets</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un décalage&#xa0;: indiquez-le sous la forme +HH:MM, jusqu’à 18 heures.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fuseau horaire connu.</translation>
    </message>
</context>
</TS>
