<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>mostrar esta lista</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>mostrar el uso y las opciones de una orden</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE es un desfase como +09:00 o -05:30, o un nombre de zona como Asia/Tokyo</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift, set, sync y zone muestran una línea de resumen (-q: ninguna; -v: también cada foto con sus fechas antiguas y nuevas) y terminan con 0 cuando todo se hizo, 1 cuando algo falló, 2 si los argumentos son incorrectos; con --dry-run -v también listan cada tramo que escribirían (archivo, posición, origen, texto antiguo y nuevo). --mtime fija la hora de modificación de una foto guardada: now (la predeterminada), keep (la que tenía) u original (su nuevo DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>Cada guardado se registra en $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) antes de escribir ninguna foto. Mientras un guardado interrumpido no se resuelva, shift, set, sync, zone y undo no escriben nada y terminan con 3; un guardado que sigue en curso en otro lugar no es un guardado interrumpido.</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>cada fecha que contiene una foto, una por línea: origen, nombre y texto</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>desplazar a horas anteriores</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>cambiar solo las fechas nombradas, separadas por comas: original (DateTimeOriginal), digitized (DateTimeDigitized) y edited (DateTime); sin ella, las tres</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>la hora de modificación de una foto guardada: now (la predeterminada), keep (la que tenía) u original (su nuevo DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>comprobar e informar de lo que cambiaría, sin escribir nada; con -v también cada tramo que escribiría (archivo, posición, origen, texto antiguo y nuevo)</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>no mostrar la línea de resumen</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>mostrar también cada foto con sus fechas antiguas y nuevas</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>la foto cuyo DateTimeOriginal debe pasar a ser el momento indicado</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>solo las fotos de la cámara de PHOTO (Make, Model y número de serie)</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>el error mediano del reloj de cada cámara frente a la hora GPS de sus fotos</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>la zona del reloj de una foto sin etiqueta de desfase</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>la zona para la que estaba ajustado el reloj de la cámara (por omisión, el OffsetTimeOriginal de cada foto)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>la zona en la que se tomaron las fotos</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>terminar el guardado interrumpido: cada foto recibe todas sus fechas nuevas</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>devolver cada foto del guardado interrumpido a como estaba</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>listar DateTimeOriginal, DateTimeDigitized y DateTime de las fotos (--all: cada fecha que contiene una foto, una por línea: origen, nombre y texto)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>listar los metadatos de una foto tal como los muestra la ventana de información</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>desplazar las fechas de las fotos un intervalo y guardarlas en su sitio</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>fijar las fechas de las fotos en una fecha y hora y guardarlas en su sitio</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>desplazar las fotos el intervalo que lleva el DateTimeOriginal de PHOTO al momento indicado (--camera: solo las fotos de la cámara de PHOTO)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>desplazar las fotos de cada cámara su error mediano de reloj frente a su hora GPS (el reloj leído en la etiqueta de desfase de cada foto, o si no en ZONE)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>mover las fechas de la zona para la que estaba ajustado el reloj (por omisión, el OffsetTimeOriginal de cada foto) a la zona de las fotos, y reescribir sus etiquetas de desfase</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>listar los guardados del diario, del más reciente al más antiguo: id, cuándo, orden, fotos</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>describir un guardado interrumpido, terminarlo o devolver cada una de sus fotos a como estaba; un guardado aún en curso en otro proceso se nombra y se deja, y el estado de salida es entonces 4</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>también las rutas que lista FILE, una por línea; - las lee de la entrada estándar</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>las rutas de las listas se separan con bytes NUL, no con líneas</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>también los archivos y carpetas cuyo nombre empieza por un punto, que el recorrido de una carpeta omite</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>solo las fotos de una carpeta nombrada, ninguna de las carpetas que contiene</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>solo los archivos de estas extensiones en las carpetas, separadas por comas (jpg,cr2); un archivo nombrado se toma siempre</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>mostrar JSON: un objeto por cada foto o guardado, cada fecha con su origen, texto y zona cuando se conoce, y números simples</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>mostrar valores separados por comas bajo una línea con los nombres de las columnas</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>cada foto recibe la fecha y hora que da su nombre de archivo, como nombran sus archivos las cámaras, los teléfonos y las aplicaciones de mensajería (IMG_20230714_150200.jpg); un nombre que solo da el día conserva la hora de cada fecha, si no 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>leer los nombres con este patrón: %Y (4 dígitos), %m, %d, %H, %M, %S (2 dígitos cada uno), %f (fracciones de segundo), * (cualquier cosa), %% (un %); coincide con el nombre entero o con el nombre sin extensión</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>cada foto recibe la hora de modificación de su archivo</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>las demás fechas de cada foto reciben esta fecha suya (con --targets: las fechas nombradas)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>el orden de las fotos: name (por omisión: como cuentan los nombres, IMG_2 antes de IMG_10) o given (el orden de las rutas)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>poner las fechas de cada foto en la fecha que da su nombre de archivo; una foto cuyo nombre no da ninguna se nombra y se deja</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>poner las fechas de cada foto en la hora de modificación de su archivo</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>copiar una fecha de cada foto a sus demás fechas; una foto sin esa fecha se nombra y se deja</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>dar a las fotos horas repartidas por igual de START a END (YYYY:MM:DD HH:MM:SS), a la primera START y a la última END, y guardarlas en su sitio</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime necesita now, keep u original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>«%1» no es una lista de original, digitized y edited</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>un valor</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto establecida</numerusform>
            <numerusform>%Ln fotos establecidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto desplazada</numerusform>
            <numerusform>%Ln fotos desplazadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>(%Ln fecha)</numerusform>
            <numerusform>(%Ln fechas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln foto no contiene fechas</numerusform>
            <numerusform>%Ln fotos no contienen fechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln foto no contiene ninguna de estas fechas</numerusform>
            <numerusform>%Ln fotos no contienen ninguna de estas fechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln fecha se deja como está (no es una fecha válida)</numerusform>
            <numerusform>%Ln fechas se dejan como están (no son fechas válidas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>etiquetas de desfase actualizadas en %Ln foto</numerusform>
            <numerusform>etiquetas de desfase actualizadas en %Ln fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln foto no guardada</numerusform>
            <numerusform>%Ln fotos no guardadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln foto no confirmada en el disco</numerusform>
            <numerusform>%Ln fotos no confirmadas en el disco</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>no se escribió nada: %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>se deja como está: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>No existe el archivo o la carpeta.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>«%1» no es una fecha y hora YYYY:MM:DD HH:MM:SS de los años 0001 a 9999</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>«%1 %2» no es un intervalo Y:M:D H:M:S de números enteros (años hasta 9999, días hasta 3652058, los demás hasta 99999)</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>no se deshizo nada: %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>Un cambio de zona conserva cada instante: las horas se mueven la diferencia entre las zonas, las etiquetas de desfase y los desfases escritos en las fechas XMP e IPTC nombran la nueva zona, y las fechas en UTC se quedan como están.</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>La fecha y hora es la hora local de la foto. Las horas de cabecera de un vídeo están en UTC por su formato: reciben el mismo instante en UTC, con la fecha y hora leída en ZONE (por defecto la zona del sistema).</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>las horas de cabecera de los vídeos son el reloj local de la cámara, como algunas cámaras las escriben, no UTC (también el ajuste MovieTimesAreLocal)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln foto no tenía nada que mover</numerusform>
            <numerusform>%Ln fotos no tenían nada que mover</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln fecha sin mover</numerusform>
            <numerusform>%Ln fechas sin mover</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>descartar un registro dañado que se lee como este guardado, una vez comprobadas sus fotos</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>restaurar las fechas del último guardado aún no deshecho, o del indicado; una foto cambiada desde entonces se nombra y se deja como está</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>volver a escribir las fechas del último guardado deshecho, salvo que haya habido otro guardado después</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>descartar un registro dañado del diario, que de lo contrario detiene todo guardado; compruebe antes las fotos que pudo escribir</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>%Ln fecha añadida</numerusform>
            <numerusform>%Ln fechas añadidas</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE da a una foto el nombre de su DateTimeOriginal (si no, su DateTimeDigitized; si no, su DateTime): %Y (4 cifras), %m, %d, %H, %M, %S (2 cifras cada uno), %f (las cifras de SubSecTimeOriginal, 0 sin ellas), %c (_2, _3 ... para fotos que recibirían el mismo nombre; al final cuando la plantilla no lo tiene), %% (un %); la extensión se conserva. Los archivos con el nombre de la foto y otra extensión (pares RAW+JPEG) y sus archivos XMP adjuntos se renombran con ella. Un nombre nuevo nunca es el de un archivo existente; se rechaza un nombre que saldría de la carpeta o que pasa de 255 bytes. El cambio de nombre es un guardado en el diario: undo devuelve los nombres.</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename imprime una línea de resumen (-q: ninguna; -v: también cada archivo con su nombre antiguo y el nuevo; --dry-run: cada cambio de nombre que haría, sin renombrar nada) y termina con 0 si se hizo todo, 1 si algo falló o se rechazó, 2 con argumentos incorrectos y 3 mientras un guardado interrumpido no esté resuelto.</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>el nombre nuevo de cada foto, hecho con su fecha (véase abajo)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>listar cada cambio de nombre que haría (ruta antigua y nueva), sin renombrar nada</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>imprimir también cada archivo renombrado con su ruta antigua y la nueva</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>renombrar fotos según sus fechas, con sus archivos acompañantes y adjuntos, como un solo guardado</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>se renombraría %Ln foto</numerusform>
            <numerusform>se renombrarían %Ln fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto renombrada</numerusform>
            <numerusform>%Ln fotos renombradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>(%Ln archivo)</numerusform>
            <numerusform>(%Ln archivos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln foto ya tenía ese nombre</numerusform>
            <numerusform>%Ln fotos ya tenían ese nombre</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>una lista como original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now, keep u original</translation>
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
        <translation>«%1» no es una lista de extensiones de fotos: %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>leyendo</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>las fotos se escribieron, pero el diario no pudo marcar el guardado como terminado: %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>no se escribió nada: no hay espacio para guardar la lista</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>no se escribió nada: estas fechas saldrían del intervalo de 0001:01:01 00:00:00 a 9999:12:31 23:59:59:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1 «%2» no es una fecha válida y se dejó como estaba</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>deshecho</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nada escrito</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>, %1 bytes guardados</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>el diario tiene un registro dañado en el byte %1 (se lee como el guardado %2)</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>el diario tiene un registro dañado en el byte %1 (se lee como el guardado %2); chronoscribe-cli recover indica qué hacer</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>no se escribió nada: el guardado %1 (%2) se interrumpió y no está resuelto; ejecute chronoscribe-cli recover para verlo y luego chronoscribe-cli recover --complete o chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>(el guardado queda sin terminar: vea chronoscribe-cli recover)</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>el guardado %1 (%2) está en curso en otro proceso; se deja como está</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>ningún guardado interrumpido</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete lo termina; chronoscribe-cli recover --roll-back deja cada foto como estaba</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>guardado %1 completado: %n foto escrita</numerusform>
            <numerusform>guardado %1 completado: %n fotos escritas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>guardado %1 revertido: %n foto escrita</numerusform>
            <numerusform>guardado %1 revertido: %n fotos escritas</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>se olvidó el registro dañado que se lee como el guardado %1</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>fechas en UTC: %1 en %2</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>el nombre solo da el día: cada fecha conserva su hora, si no 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>la hora del nombre es UTC: leída en %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>«%1» no es un patrón de nombre: %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from necesita original, digitized o edited, no «%1»</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order necesita name o given, no «%1»</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>el final %1 es anterior al inicio %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>el diario no tiene ningún guardado %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>el diario no tiene ningún guardado que deshacer</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>el diario no tiene ningún guardado</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>no se deshizo nada: el guardado %1 (%2) está en curso en otro proceso</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>guardado %1 deshecho: %n foto restaurada</numerusform>
            <numerusform>guardado %1 deshecho: %n fotos restauradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>; %n foto dejada como está</numerusform>
            <numerusform>; %n fotos dejadas como están</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>no se rehízo nada: %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>no queda ninguna acción deshecha que rehacer</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>guardado %1 rehecho: %n foto escrita de nuevo</numerusform>
            <numerusform>guardado %1 rehecho: %n fotos escritas de nuevo</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>Una fecha objetivo que le falta a una foto se añade, y con ella su gemela XMP donde la foto o su archivo auxiliar tiene un paquete XMP. Las etiquetas de desfase solo se añaden con --zone: la zona del ordenador sería una suposición. No se añaden fracciones de segundo, ya que la fecha y hora no las tiene. Una foto con enlaces duros no se reescribe: cópiela primero.</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>Una fracción de segundo (.FF) va a la etiqueta de subsegundos que tiene cada fecha de destino (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), con los dígitos que admite la etiqueta: .5 en una etiqueta de dos dígitos es 50. Una foto cuya etiqueta admite demasiado pocos dígitos para la fracción se nombra y se deja; una foto sin la etiqueta no recibe ninguna.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>«%1» no es una fecha y hora YYYY:MM:DD HH:MM:SS[.fracción] de los años 0001 a 9999</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>No se pudo leer la estructura de la foto, así que no se le puede añadir ninguna fecha.</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>Las fechas no caben: los metadatos de la foto superarían lo que su formato puede contener.</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>Los archivos raw y los vídeos nunca se reescriben: sus fechas añadidas van al archivo XMP adjunto.</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>No se pueden añadir fechas a este HEIF sin mover sus datos de imagen: van al archivo XMP adjunto.</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>El paquete XMP del archivo adjunto no se puede ampliar limpiamente, así que no se le añade ninguna fecha.</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>No se puede listar su carpeta: %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>No se encuentra un archivo que debe renombrarse con ella: %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>No se puede abrir la carpeta: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>No se puede cambiar el nombre de %1 a %2: %3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>No se pudo volcar la carpeta al disco: %1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>su sistema de archivos no puede renombrar sin el riesgo de reemplazar un archivo</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>Un patrón necesita al menos %Y, %m y %d.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>La foto cambió desde que se leyó; no se escribió nada.</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>propietario %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>permisos %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>atributos extendidos</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>atributo extendido %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>No se puede crear el archivo nuevo junto a la foto: %1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>No se puede escribir el archivo nuevo junto a la foto: %1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>No se puede volcar el archivo nuevo al disco: %1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>El archivo nuevo no puede ocupar el lugar de la foto: %1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>No se puede abrir la carpeta de la foto: %1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>La foto se reescribió, pero su carpeta no se pudo volcar al disco: %1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>La foto no es un archivo normal, así que no se reescribe.</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 tiene enlaces duros (número de enlaces: %2): reescribirlo lo separaría de sus otros nombres, que conservarían los bytes antiguos. Cópielo primero.</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>Orden de bytes</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>Tipo de subarchivo nuevo</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>Tipo de subarchivo</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Ancho de imagen</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>Alto de imagen</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>Bits por muestra</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>Interpretación fotométrica</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>Umbralización</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>Ancho de celda</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Alto de celda</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>Orden de relleno</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>Nombre del documento</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>Descripción de la imagen</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>Desplazamientos de tiras</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>Muestras por píxel</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>Filas por tira</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>Bytes por tira</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>Valor mínimo de muestra</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>Valor máximo de muestra</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>Resolución X</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Resolución Y</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>Configuración planar</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nombre de página</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>Desplazamientos libres</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>Bytes libres</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>Unidad de respuesta de gris</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>Curva de respuesta de gris</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>Opciones T4</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>Opciones T6</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>Unidad de resolución</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Función de transferencia</translation>
    </message>
    <message>
        <source>Software</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Equipo anfitrión</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Predictor</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>Cromaticidades primarias</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>Mapa de colores</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>Indicaciones de medios tonos</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>Ancho de mosaico</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>Alto de mosaico</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>Desplazamientos de mosaicos</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>Bytes por mosaico</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>Conjunto de tintas</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>Nombres de tintas</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>Número de tintas</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>Rango de puntos</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>Impresora de destino</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>Muestras adicionales</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>Formato de muestra</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>Valor mínimo de muestra S</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>Valor máximo de muestra S</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>Rango de transferencia</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>Proceso JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>Formato de intercambio JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>Longitud del formato de intercambio JPEG</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>Intervalo de reinicio JPEG</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>Predictores sin pérdida JPEG</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>Transformaciones de punto JPEG</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>Tablas Q JPEG</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>Tablas DC JPEG</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>Tablas AC JPEG</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>Coeficientes YCbCr</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>Submuestreo YCbCr</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>Posicionamiento YCbCr</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>Referencia de negro y blanco</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>Recuentos de filas de tiras</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>Datos XMP</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>ID de imagen</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Derechos de autor</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Perfil ICC</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>Capa de imagen</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>Desfase de zona horaria</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>ID de estándar TIFF/EP</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>Datos de origen de la imagen</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Print Image Matching</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>Seguridad de la nota del fabricante</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>Desconocido 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>Desconocido 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>Sensibilidad ISO</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Número f</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Programa de exposición</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>Sensibilidad espectral</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>Sensibilidad fotográfica</translation>
    </message>
    <message>
        <source>OECF</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>OECF</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>Modo de autodisparador</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>Tipo de sensibilidad</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS (sensibilidad de salida estándar)</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI (índice de exposición recomendado)</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>Velocidad ISO</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>Latitud de velocidad ISO yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>Latitud de velocidad ISO zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Versión Exif</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Fecha y hora original</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Fecha y hora de digitalización</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Código de subida de Google Plus</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>Desfase horario</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>Desfase horario original</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>Desfase horario de digitalización</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>Configuración de componentes</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>Bits comprimidos por píxel</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>Velocidad de obturación</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>Valor de brillo</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>Compensación de exposición</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Apertura máxima</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Distancia al sujeto</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Fuente de luz</translation>
    </message>
    <message>
        <source>Flash</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Área del sujeto</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>Nota del fabricante</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Comentario del usuario</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>Fracción de segundo</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>Fracción de segundo original</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>Fracción de segundo de digitalización</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>Profundidad del agua</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>Ángulo de elevación de la cámara</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Versión de Flashpix</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>Dimensión X en píxeles</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>Dimensión Y en píxeles</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>Archivo de sonido relacionado</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>Datos de interoperabilidad DCF</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>Energía del flash</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>Respuesta de frecuencia espacial</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>Resolución X del plano focal</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>Resolución Y del plano focal</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>Unidad de resolución del plano focal</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Ubicación del sujeto</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Índice de exposición</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Método de detección</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Origen del archivo</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Tipo de escena</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>Patrón CFA</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>Procesado personalizado</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Modo de exposición</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Relación de zoom digital</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Distancia focal equivalente en 35 mm</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Tipo de captura de escena</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Control de ganancia</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>Descripción de los ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>Rango de distancia al sujeto</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>ID único de imagen</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Propietario de la cámara</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Número de serie del cuerpo</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>Especificación del objetivo</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Fabricante del objetivo</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Modelo del objetivo</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Número de serie del objetivo</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>Título de la imagen</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotógrafo</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>Editor de la imagen</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>Firmware de la cámara</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>Software de revelado RAW</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>Software de edición de imágenes</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>Software de edición de metadatos</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>Imagen compuesta</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>Número de imágenes de origen de la imagen compuesta</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>Tiempos de exposición de origen de la imagen compuesta</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>Índice de interoperabilidad</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Versión de interoperabilidad</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>Formato del archivo de imagen relacionado</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>Ancho de la imagen relacionada</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>Alto de la imagen relacionada</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>Versión GPS</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>Referencia de latitud GPS</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>Latitud GPS</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>Referencia de longitud GPS</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>Longitud GPS</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>Referencia de altitud GPS</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>Altitud GPS</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>Hora GPS</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>Satélites GPS</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>Estado GPS</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>Modo de medición GPS</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>DOP GPS</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>Referencia de velocidad GPS</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>Velocidad GPS</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>Referencia de dirección de movimiento GPS</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>Dirección de movimiento GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>Referencia de dirección de la imagen GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>Dirección de la imagen GPS</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>Datum geodésico GPS</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>Referencia de latitud de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>Latitud de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>Referencia de longitud de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>Longitud de destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>Referencia de rumbo al destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>Rumbo al destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>Referencia de distancia al destino GPS</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>Distancia al destino GPS</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>Método de procesamiento GPS</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>Información de área GPS</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>Fecha GPS</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>Corrección diferencial GPS</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>Error de posicionamiento horizontal GPS</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>Versión JFIF</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>Unidad de densidad</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>Densidad X</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Densidad Y</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>Ancho de la miniatura</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>Alto de la miniatura</translation>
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
        <translation>Sin unidades</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>GPS N</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>GPS E</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>GPS S</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translatorcomment>Igual en español.</translatorcomment>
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
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Infinito</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Sin comprimir</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>Compresión JPEG</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>RGB</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>Color de paleta</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>Máscara de transparencia</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 Superior-Izquierda</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 Superior-Derecha</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 Inferior-Derecha</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 Inferior-Izquierda</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 Izquierda-Superior</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 Derecha-Superior</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 Derecha-Inferior</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 Izquierda-Inferior</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>centímetros</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>Cosituado</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>No definido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>Programa normal</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Prioridad a la apertura</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Prioridad al obturador</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Programa creativo</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Programa de acción</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Modo retrato</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Modo paisaje</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>Promedio ponderado al centro</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Puntual</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Multipuntual</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Matricial</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz de día</translation>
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
        <translation>Buen tiempo</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>Fluorescente luz de día</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Luz estándar A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Luz estándar B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Luz estándar C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>Tungsteno de estudio ISO</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>Otra fuente de luz</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>Fluorescente blanco día</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>Fluorescente blanco frío</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>Fluorescente blanco</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>Fluorescente blanco día</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>Fluorescente blanco frío</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>Fluorescente blanco</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>Fluorescente blanco cálido</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>Escáner de transparencias</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>Escáner de reflexión</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>Cámara digital (DSC)</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>Imagen fotografiada directamente</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>Proceso normal</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>Proceso personalizado</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>Horquillado automático</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Balance de blancos manual</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>No disparado</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Disparado</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>Disparado, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>Disparado, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>Disparado, modo de flash forzado</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>Disparado, modo de flash forzado, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>Disparado, modo de flash forzado, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>No disparado, modo de flash suprimido</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>No disparado, modo automático</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>Disparado, modo automático</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>Disparado, modo automático, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>Disparado, modo automático, luz de retorno detectada</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>Sin función de flash</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>Disparado, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Disparado, modo de reducción de ojos rojos, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Disparado, modo de reducción de ojos rojos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>Disparado, modo de flash forzado, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Disparado, modo de flash forzado, modo de reducción de ojos rojos, luz de retorno no detectada</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Disparado, modo de flash forzado, modo de reducción de ojos rojos, luz de retorno detectada</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>Disparado, modo automático, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>Disparado, modo automático, luz de retorno no detectada, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>Disparado, modo automático, luz de retorno detectada, modo de reducción de ojos rojos</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>Sensor de área de color de un chip</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>Sensor de área de color de dos chips</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>Sensor de área de color de tres chips</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>Sensor de área de color secuencial</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>Sensor trilineal</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>Sensor lineal de color secuencial</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Escena nocturna</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>Aumento de ganancia bajo</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>Aumento de ganancia alto</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>Reducción de ganancia baja</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>Reducción de ganancia alta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>Saturación baja</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>Saturación alta</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>Nitidez baja</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>Nitidez alta</translation>
    </message>
    <message>
        <source>Macro</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>Vista cercana</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>Vista lejana</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>Sobre el nivel del mar</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>Bajo el nivel del mar</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>Sobre la superficie del elipsoide</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>Bajo la superficie del elipsoide</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>Paquete XMP en el byte %1 dejado como está (no se puede analizar)</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>Texto PNG «%1» en el byte %2 dejado como está (ninguna forma que este programa pueda volver a escribir)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 dejado como está (la nueva fecha no tiene un texto de esa longitud)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 dejado como está (no es una fecha que este programa pueda volver a escribir)</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n fecha no pudo seguir el cambio y se dejó como estaba.</numerusform>
            <numerusform>%n fechas no pudieron seguir el cambio y se dejaron como estaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>Las demás fechas de las fotos se guardaron. Otros programas pueden mostrar estas fechas como estaban.</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>… y %n más, en la lista de Mostrar detalles.</numerusform>
            <numerusform>… y %n más, en la lista de Mostrar detalles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>El patrón contiene %1, que no es ningún campo conocido.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nombre de archivo no puede contener &quot;/&quot; ni NUL, ni estar vacío, ni ser &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>No se renombró: falló un cambio de nombre anterior en su carpeta.</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>La foto no tiene ninguna fecha con la que nombrarla.</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>No queda ningún nombre libre de la plantilla para la foto.</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>El nombre nuevo pasaría de los 255 bytes que puede tener un nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>El guardado %1 (%2), iniciado el %3, no se terminó.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n foto tiene las fechas nuevas de este guardado.</numerusform>
            <numerusform>%n fotos tienen las fechas nuevas de este guardado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n foto conserva aún sus fechas antiguas.</numerusform>
            <numerusform>%n fotos conservan aún sus fechas antiguas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n foto tiene fechas antiguas y nuevas a la vez.</numerusform>
            <numerusform>%n fotos tienen fechas antiguas y nuevas a la vez.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n foto no se tocará en ningún caso:</numerusform>
            <numerusform>%n fotos no se tocarán en ningún caso:</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>No se puede escribir el diario de guardado en %1: %2</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>Otro archivo ha ocupado su lugar desde el guardado.</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>Su tamaño ha cambiado desde el guardado.</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>Otro programa ha cambiado sus fechas desde el guardado.</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>Ya no tiene las fechas que escribió este guardado.</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>Ya tiene estas fechas.</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>El diario tiene dos registros distintos de este archivo.</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>El diario no tiene ningún guardado %1.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>No se puede leer el diario de guardado en %1: %2</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>No se ha escrito nada: el guardado %1 se interrumpió y aún no está resuelto. Complételo o reviértalo primero, en Chronoscribe o con chronoscribe-cli recover.</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>El guardado %1 todavía está en curso, en otra ventana o en otro programa.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>otros usuarios pueden escribir en ella</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>No es una foto ni un archivo adjunto de un tipo que Chronoscribe lea.</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>No se escribió nada: el diario contiene un registro dañado (se lee como el guardado %1) que puede ser un guardado interrumpido en sus fotos. Revierta lo que se pueda leer con chronoscribe-cli recover --roll-back; cuando haya comprobado las fotos, chronoscribe-cli recover --forget %1 descarta el registro.</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>El diario no contiene ningún registro dañado que se lea como el guardado %1.</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>El registro del diario nombra en él bytes que no son del tipo que dice (una fecha, un desfase, una suma de comprobación): no lo escribió un guardado.</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>desplazado hacia atrás %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>desplazado %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>fechas de los nombres de archivo, patrón %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>fechas de otra fecha: %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>fijado en %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>horas repartidas: %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>zona horaria %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>sincronizado con la foto de referencia %1</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>guardado desde una ventana</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>fechas de los nombres de archivo</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>fechas de las horas de modificación</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>sincronizado con la hora GPS, zona %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>sincronizado con la hora GPS</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>fechas pegadas</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>vuelta a las fechas guardadas</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>deshacer el guardado %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>rehacer el guardado %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>finalización del guardado interrumpido %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>reversión del guardado interrumpido %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n archivo tiene su nombre nuevo.</numerusform>
            <numerusform>%n archivos tienen sus nombres nuevos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n archivo conserva aún su nombre antiguo.</numerusform>
            <numerusform>%n archivos conservan aún sus nombres antiguos.</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>No tiene ni su nombre antiguo ni el nuevo: otro programa lo renombró, movió o eliminó después del guardado.</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>Los nombres según fechas se devuelven todos juntos o ninguno, en el orden en que se hicieron los guardados.</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>El guardado %1 cambió estas fotos después. Deshaga primero el guardado %1.</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>Se muestra en hora local, %1; el archivo contiene %2 UTC.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>Acerca de Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>Corrige las fechas y horas registradas de las fotografías.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (no disponible)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Compilado el %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>Hide Information</source>
        <translation>Ocultar información</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>Un guardado se interrumpió antes de terminar.</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>Completar da a cada una de sus fotos sus fechas nuevas; Revertir les devuelve sus fechas anteriores. Hasta entonces no se guarda nada.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>Algunas fotos del guardado interrumpido se dejaron como estaban.</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>En %1:</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>El guardado interrumpido se completó: %n foto escrita.</numerusform>
            <numerusform>El guardado interrumpido se completó: %n fotos escritas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>El guardado interrumpido se revirtió: %n foto escrita.</numerusform>
            <numerusform>El guardado interrumpido se revirtió: %n fotos escritas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>&amp;Cámara:</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>Mostrar solo las fotos de una cámara</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>Aplicar y las órdenes de los menús Edición y Herramientas cambian solo las fotos mostradas.</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>Todas las cámaras (%n foto)</numerusform>
            <numerusform>Todas las cámaras (%n fotos)</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>Sin cámara indicada</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, número de serie %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1 (%n foto)</numerusform>
            <numerusform>%1 (%n fotos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <translation>Hacia atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Hacia delante</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Establecer fecha y hora</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>Desplazar las fechas hacia atrás o hacia delante, o fijarlas en una fecha y hora</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>Desplazar las fechas</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>en:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Cambiar:</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>Algunas fechas saldrían del intervalo de 0001-01-01 a 9999-12-31.</translation>
    </message>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>Hacia atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>Hacia delante</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>Añ&amp;o</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mes</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>Ho&amp;ra</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>Minu&amp;to</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>&amp;Segundo</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>Fecha orig&amp;inal</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>Fecha de di&amp;gitalización</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>&amp;Fecha de edición</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Fecha original</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>Nueva fecha original</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Una fecha saldría de los años 1 a 9999.</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Las etiquetas de desfase pasan a ser %1.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Sin fecha y hora</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>Ninguna fecha cambiaría.</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>Ninguna de las fotos marcadas participa en esta corrección.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>No hay ninguna etiqueta de desfase que actualizar.</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>Una etiqueta de desfase no se puede actualizar en su sitio.</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>Sin cambios: otra cámara.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>Sin cambios: no hay OffsetTimeOriginal ni --from.</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>Sin cambios: no hay DateTimeOriginal.</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>No hay fecha y hora GPS.</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>No hay etiqueta de desfase ni --zone: se desconoce el error de su reloj.</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>Sin cambios: ninguna foto de esta cámara tiene hora GPS.</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>Sin cambios: el intervalo es demasiado grande.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>Sin cambios: no hay OffsetTimeOriginal y no se ha elegido zona en «El reloj de la cámara estaba ajustado a».</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>No hay etiqueta de desfase y no se ha elegido zona en «Leer los relojes en la zona»: se desconoce el error de su reloj.</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>Sin cambios: sus horas están en UTC y nombran el mismo instante en cualquier zona.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>Sin cambios: no hay OffsetTimeOriginal ni --from, y sus fechas XMP e IPTC indican zonas distintas.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>Sin cambios: no hay OffsetTimeOriginal, no se ha elegido zona en «El reloj de la cámara estaba ajustado a» y sus fechas XMP e IPTC indican zonas distintas.</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>Zona tomada de sus fechas XMP e IPTC: %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>La foto de referencia no tiene DateTimeOriginal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>«%1» no es una fecha y hora: indíquela como YYYY:MM:DD HH:MM:SS.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copiar una fecha a las demás…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Fecha original</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Fecha de digitalización</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>Copiar la fecha:</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>En la ventana no se ha elegido ninguna otra fecha para cambiar.</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>Las demás fechas pasan a ser %1.</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Fecha de edición</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>Varios valores</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>Fracción de segundo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>Flechas de ajuste</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>Flechas de ajuste de %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n foto recibe fechas nuevas.</numerusform>
            <numerusform>%n fotos reciben fechas nuevas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n foto no recibe ninguna y se deja como está.</numerusform>
            <numerusform>%n fotos no reciben ninguna y se dejan como están.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>Sin cambios: su nombre no da ninguna fecha.</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>Sin cambios: no hay hora de modificación que tomar.</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>Sin cambios: no hay tal fecha que copiar.</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>Sin cambios: no tiene ninguna de las fechas que poner.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Calculadora de días</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Fecha de fin</translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>Otro programa modificó el archivo después de abrirlo.</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>No se pudo guardar «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>No se pudo guardar %1 archivo.</numerusform>
            <numerusform>No se pudieron guardar %1 archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>Archivos guardados: %1</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>Las fechas se escribieron, pero el archivo no se pudo volver a leer.</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>Una fecha queda fuera de los años 1 a 9999.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>¿Desea guardar los cambios realizados en «%1»?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Si no los guarda, se perderán los cambios.</translation>
    </message>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>«%1» es de solo lectura: %2</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [Solo lectura]</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>Se restauraron las fechas ya escritas.</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>Estas fechas pueden tener ya sus valores nuevos: %1.</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>Las fechas nuevas de «%1» se escribieron, pero no se pudieron confirmar en el disco.</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>las fechas nuevas se escribieron, pero no se pudieron confirmar en el disco</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>El archivo ya no existe.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>Las fechas nuevas se escribieron, pero no se pudieron confirmar en el disco.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>Las fechas nuevas se escribieron, pero no se pudieron confirmar en el disco:</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>El mismo archivo también está abierto como «%1», cuyas fechas se guardaron en su lugar.</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>El archivo complementario «%1»: %2</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>Estas fechas no caben en los campos de hora del archivo: %1. No se ha escrito nada.</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>Hay %n foto con cambios sin guardar. ¿Desea guardarla antes de cerrar?</numerusform>
            <numerusform>Hay %n fotos con cambios sin guardar. ¿Desea guardarlas antes de cerrar?</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>El portapapeles no contiene ninguna fecha y hora que pegar.</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>Pegar admite una fecha y hora como «%1» o «%2» de los años 0001 a 9999, o las fechas tal como las da Copiar.</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>Estas fechas no se pueden escribir donde el archivo las guarda: %1. No se escribió nada.</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>No guardada: el guardado se detuvo antes de esta foto.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>No se puede leer el archivo %1 para añadirle las fechas que le faltan.</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>Las fracciones de segundo .%1 necesitan más dígitos de los que admite %2 (.%3). No se ha escrito nada.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>Could not be opened.</source>
        <translation>No se pudo abrir «%1».</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>No se pudieron abrir los archivos.</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>Usa un formato de archivo que Chronoscribe no reconoce.</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Causa desconocida.</translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>¿Cómo desea abrirlos?</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>Abrir en una ventana</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>Abrir en ventanas separadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>Va a abrir %n archivo.</numerusform>
            <numerusform>Va a abrir %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>Empieza como un JPEG, pero su imagen está cortada o dañada.</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>No hay ninguna foto que abrir.</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>Nada en %1 es una foto o un vídeo que Chronoscribe abra.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>Fotos guardadas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>%Ln foto guardada.</numerusform>
            <numerusform>%Ln fotos guardadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>Fotos abiertas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>%Ln foto abierta.</numerusform>
            <numerusform>%Ln fotos abiertas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Sincronizar con GPS…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>Solo las etiquetas de desfase de las fotos</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>Leer los relojes en la zona:</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>Cámara desconocida</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1: error del reloj %2 (según %3 de su %n foto)</numerusform>
            <numerusform>%1: error del reloj %2 (según %3 de sus %n fotos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1: error del reloj desconocido (su %n foto no tiene hora GPS y zona)</numerusform>
            <numerusform>%1: error del reloj desconocido (ninguna de sus %n fotos tiene hora GPS y zona)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Ayuda de Chronoscribe</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>Acerca de Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Ayuda de Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2 al guardar</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>Ajustar por desplazamiento</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Fecha y hora original:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Fecha y hora de digitalización:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Fecha y hora de edición:</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>Las fechas podrán cambiarse cuando se hayan leído todas las fotos.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Open Files</source>
        <translation>Abrir archivos</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>Cargando %1 archivo...</numerusform>
            <numerusform>Cargando %1 archivos...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Guardar &amp;todo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>Marcar todos los archivos</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>Desmarcar todos los archivos</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>Marcar los archivos seleccionados</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>Desmarcar los archivos seleccionados</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>Lista pequeña</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>Lista mediana</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>Lista grande</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Mostrar vista previa</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Calculadora de días</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Borrar menú</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Aumentar contraste</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostrar barra de pestañas</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>Mostrar pestaña anterior</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>Mostrar pestaña siguiente</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>Mover pestaña a una ventana nueva</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>Combinar todas las ventanas</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>Fecha de modificación del archivo</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>Hora del guardado</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>Mantener la hora del archivo</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Fecha y hora original</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>Marcar solo las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>Marcar las fotos de la misma cámara</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Sincronizar con una foto de referencia…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>Cambiar zona horaria…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Sincronizar con GPS…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>Cambios guardados…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>Fechas de los nombres de archivo…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Fechas de las horas de modificación…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Copiar una fecha a las demás…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>Repartir horas…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>Aplicar el cambio</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>Mostrar solo las fotos marcadas</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>&amp;Volver a lo guardado</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>Volver to&amp;do a lo guardado</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>Volver a &amp;leer del disco</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Renombrar fotos según sus fechas…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>Varios valores</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Fechas de las horas de modificación…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>Hacia atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Hacia delante</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Establecer fecha y hora</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Esta fecha no es válida y se dejó como estaba.</numerusform>
            <numerusform>Estas fechas no son válidas y se dejaron como estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1 (%n foto)</numerusform>
            <numerusform>%1 (%n fotos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>%1 de %n foto marcadas, %2 sin guardar</numerusform>
            <numerusform>%1 de %n fotos marcadas, %2 sin guardar</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>«%1» no es una fecha con hora. Escriba una como 2026:07:15 08:30:00.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>&amp;Guardar %n foto</numerusform>
            <numerusform>&amp;Guardar %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>Guardar &amp;todo (%n foto)</numerusform>
            <numerusform>Guardar las %n fotos (&amp;todas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Volver a lo guardado</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>Último aplicado: fijada en %1, a %n foto</numerusform>
            <numerusform>Último aplicado: fijada en %1, a %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Último aplicado: %1 hacia delante, a %n foto</numerusform>
            <numerusform>Último aplicado: %1 hacia delante, a %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Último aplicado: %1 hacia atrás, a %n foto</numerusform>
            <numerusform>Último aplicado: %1 hacia atrás, a %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>%1 de %n foto mostradas, %2 de ellas marcadas, %3 sin guardar en la ventana</numerusform>
            <numerusform>%1 de %n fotos mostradas, %2 de ellas marcadas, %3 sin guardar en la ventana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>Volver to&amp;das las %n foto a lo guardado</numerusform>
            <numerusform>Volver to&amp;das las %n fotos a lo guardado</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>&amp;Volver la foto pulsada a lo guardado</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>&amp;Volver %n foto a lo guardado</numerusform>
            <numerusform>&amp;Volver %n fotos a lo guardado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>¿Volver la %n foto a sus fechas guardadas?</numerusform>
            <numerusform>¿Volver las %n fotos a sus fechas guardadas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>%n de ellas está oculta por el filtro. Edición &gt; Deshacer recupera los cambios.</numerusform>
            <numerusform>%n de ellas están ocultas por el filtro. Edición &gt; Deshacer recupera los cambios.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Volver todo</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>¿Volver a leer las fotos del disco?</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>Se pierden los cambios sin guardar de %n foto; no se puede deshacer.</numerusform>
            <numerusform>Se pierden los cambios sin guardar de %n fotos; no se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a leer</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n foto no se pudo volver a leer y conserva lo leído antes.</numerusform>
            <numerusform>%n fotos no se pudieron volver a leer y conservan lo leído antes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1: se renombró, pero no puede volver a leerse.</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>Algunas fotos no se renombraron.</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>No se renombró ninguna foto.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>Fechas de los nombres de archivo…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>Se leen los nombres que dan las cámaras, los teléfonos y las aplicaciones de mensajería, como IMG_20230714_150200.jpg o IMG-20230714-WA0003.jpg.</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>Leer los nombres con mi propio patrón:</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y: año (4 dígitos); %m, %d, %H, %M, %S: mes, día, horas, minutos, segundos (2 dígitos cada uno); %f: fracciones de segundo; *: cualquier cosa; %%: un %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>El patrón necesita %Y, %m y %d, y solo conoce %Y, %m, %d, %H, %M, %S, %f, * y %%.</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>El nombre solo da el día: cada fecha conserva su hora, si no 00:00:00.</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>El nombre da la hora en UTC, leída en %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>Abrir las fotos:</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>En una ventana</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>En ventanas separadas</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>Fotos y vídeos (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificada</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Fecha original</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Fecha de digitalización</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Fecha de edición</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Sin fecha y hora</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
Solo lectura: sus fechas no se pueden guardar.</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>Se guardan con esta fecha:</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1: %2 (se deja como está: no admite la nueva fecha)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>Miniatura de %1</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Ningún cambio sin guardar</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>Solo lectura: sus fechas no se pueden guardar.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Guardado: %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Cambiar zona horaria…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>La etiqueta de desfase de la foto</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>El reloj de la cámara estaba ajustado a:</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>La foto se tomó en:</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>Nuevo DateTimeOriginal: %1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Las etiquetas de desfase pasan a ser %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>Igual en español.</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Sincronizar con una foto de referencia…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>Foto de referencia:</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>Su reloj marca:</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Sin fecha y hora</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>El momento correcto:</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>Solo las fotos de la cámara de la foto de referencia</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>Intervalo: %1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>Ninguna de las fotos marcadas se tomó con la cámara de la foto de referencia. Marque las fotos de esa cámara o desactive «Solo las fotos de la cámara de la foto de referencia».</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Renombrar fotos según sus fechas…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>Cada foto marcada recibe el nombre de su fecha de toma. Los archivos con su nombre y otra extensión (pares RAW+JPEG) y sus archivos XMP adjuntos se renombran con ella; la extensión se conserva.</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y: año (4 dígitos); %m, %d, %H, %M, %S: mes, día, horas, minutos, segundos (2 dígitos cada uno); %f: fracciones de segundo; %c: _2, _3 … para fotos que recibirían el mismo nombre; %%: un %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Plantilla:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>Se deja como está: guarde primero sus fechas nuevas.</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>Se renombra con su foto.</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>Ya tiene este nombre.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n foto recibe un nombre nuevo.</numerusform>
            <numerusform>%n fotos reciben nombres nuevos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n foto no recibe ninguno y se deja como está.</numerusform>
            <numerusform>%n fotos no reciben ninguno y se dejan como están.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>Guardando %n foto...</numerusform>
            <numerusform>Guardando %n fotos...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>Deteniendo tras la foto que se está escribiendo…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>Se guardó %n foto, con todas sus fechas nuevas.</numerusform>
            <numerusform>Se guardaron %n fotos, cada una con todas sus fechas nuevas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n foto no se guardó y conserva sus cambios en esta ventana: guarde de nuevo para escribirla.</numerusform>
            <numerusform>%n fotos no se guardaron y conservan sus cambios en esta ventana: guarde de nuevo para escribirlas.</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>Para restaurar las fotos guardadas, elija Cambios guardados… en el menú Archivo y deshaga este guardado.</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>El guardado se detuvo.</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>«Volver a leer» lee de nuevo la %n foto que otro programa cambió; se descartan sus cambios aquí.</numerusform>
            <numerusform>«Volver a leer» lee de nuevo las %n fotos que otros programas cambiaron; se descartan sus cambios aquí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>Volver a leer %n foto cambiada</numerusform>
            <numerusform>Volver a leer %n fotos cambiadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>Los guardados que cambiaron fotos de esta ventana. Al deshacer uno se devuelven las fechas de cada foto que aún conserva lo que guardó.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>Deshacer guardado</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1 (interrumpido)</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>Esta ventana tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>Guárdelos o restaure las fotos y, después, deshaga el guardado.</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>El guardado %1 se deshizo en %n foto; estas se dejaron como estaban:</numerusform>
            <numerusform>El guardado %1 se deshizo en %n fotos; estas se dejaron como estaban:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>El guardado %1 no se deshizo.</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1 (en curso)</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nada escrito</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n (deshecho)</numerusform>
            <numerusform>%n (deshechos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>¿Deshacer el guardado %1?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>Se restauran las fechas de %n foto, si aún contiene lo que escribió el guardado.</numerusform>
            <numerusform>Se restauran las fechas de %n fotos, cada una si aún contiene lo que escribió el guardado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>Se deshizo el guardado %1: %n foto restaurada.</numerusform>
            <numerusform>Se deshizo el guardado %1: %n fotos restauradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>El guardado %1 cambió estas fotos después. Deshaga primero el guardado %1.</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>Se devuelve el nombre de %n foto, si aún tiene el nombre que le dio el guardado.</numerusform>
            <numerusform>Se devuelven los nombres de %n fotos, de cada una que aún tenga el nombre que le dio el guardado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>Mostrar la foto en la ventana de vista previa</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>Ajustar por desplazamiento...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>Volver a las fechas que tiene el archivo</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Fecha y hora original:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Fecha y hora de digitalización:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Fecha y hora de edición:</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>Vincular todas las fechas y horas</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Causa desconocida.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>El archivo ya no existe.</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Esta fecha no es válida y se dejó como estaba.</numerusform>
            <numerusform>Estas fechas no son válidas y se dejaron como estaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Fecha y hora original</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Fecha y hora de digitalización</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>Fecha y hora de edición</translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>Las fechas que le faltan a esta foto muestran la hora de su archivo; una fecha que usted fije se añade al guardar.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>Repartir horas…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>Como en la lista</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>Primera foto:</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>Última foto:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>Escriba la primera y la última hora como YYYY:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>La última hora es anterior a la primera.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Cambiar zona horaria…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>La etiqueta de desfase de cada foto</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>El reloj de la cámara estaba ajustado a:</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>Las fotos se tomaron en:</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>Elija la zona en la que se tomaron las fotos.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>Exportar la línea de tiempo…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>Exportar la línea de tiempo</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>Linea de tiempo.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>No se pudo escribir la línea de tiempo en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>Desfase de %1</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>Escriba un desfase como +1:03:20 y pulse Intro para desplazar las fotos de esta pista en esa cantidad.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>Desplazar el reloj de la cámara</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>Alinear dos fotos</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>Mostrar todas las fotos (Inicio)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>Acercar (+ o la rueda)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>Alejar (- o la rueda)</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>Haga clic en una foto y luego Ctrl+clic en la foto de otra pista que muestre el mismo momento: Alinear desplaza la segunda pista para que coincidan.</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>Aplicar desplazamiento</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>Mover las fotos según los desplazamientos pendientes (Intro); Esc los descarta.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>Exportar la línea de tiempo como PNG o SVG</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Una fecha saldría de los años 1 a 9999.</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 desplazado %2.</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>Alinear desplaza %1 %2.</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1: %2 pendiente (Intro aplica, Esc descarta).</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: de %2 a %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (n.º %2)</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1 (teléfono)</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>Vídeos en %1</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>Vídeos de %1</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>Sin cámara, carpeta %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n sin fecha</numerusform>
            <numerusform>%n sin fecha</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>Zonas %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Fecha original: %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>Digitalizado: %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Editado: %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>Zona: %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>Hora GPS: %1 (reloj %2)</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Desplazar %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n día sin fotos</numerusform>
            <numerusform>%n días sin fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 sin fotos</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>n.º %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Ocultar barra de pestañas</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Mostrar barra de pestañas</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>«%1» no es un desfase: indíquelo como +HH:MM, hasta 18 horas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>«%1» no es una zona horaria conocida.</translation>
    </message>
</context>
</TS>
