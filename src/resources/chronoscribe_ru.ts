<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>показать этот список</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>показать использование и параметры одной команды</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>показать версию</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE — смещение вроде +09:00 или -05:30 либо имя часового пояса вроде Asia/Tokyo</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift, set, sync и zone выводят одну итоговую строку (-q: ни одной; -v: также каждое фото со старыми и новыми датами) и завершаются с кодом 0, если всё выполнено, 1, если что-то не удалось, 2 при неверных аргументах; с --dry-run -v они также перечисляют каждый участок, который записали бы (файл, смещение, источник, старый и новый текст). --mtime задаёт время изменения сохранённого фото: now (по умолчанию), keep (прежнее время) или original (его новое DateTimeOriginal)</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>Каждое сохранение записывается в $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) до записи фото. Пока прерванное сохранение не разрешено, shift, set, sync, zone и undo ничего не записывают и завершаются с кодом 3; сохранение, которое ещё выполняется в другом месте, прерванным не считается.</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>все даты фото, по одной в строке: источник, имя и текст</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>сдвинуть на более раннее время</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>изменить только названные даты, через запятую: original (DateTimeOriginal), digitized (DateTimeDigitized) и edited (DateTime); без параметра — все три</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>время изменения сохранённого фото: now (по умолчанию), keep (прежнее время) или original (его новое DateTimeOriginal)</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>проверить и сообщить, что изменится, ничего не записывая; с -v также каждый участок, который был бы записан (файл, смещение, источник, старый и новый текст)</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>не выводить итоговую строку</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>также вывести каждое фото со старыми и новыми датами</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>фото, чьё DateTimeOriginal должно стать указанным моментом</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>только фото с камеры PHOTO (Make, Model и серийный номер)</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>медианная ошибка часов каждой камеры относительно времени GPS её фото</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>часовой пояс часов фото без тега смещения</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>часовой пояс, на который были настроены часы камеры (по умолчанию OffsetTimeOriginal каждого фото)</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>часовой пояс, в котором сделаны фото</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>завершить прерванное сохранение: каждое фото получает все новые даты</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>вернуть каждое фото прерванного сохранения в прежнее состояние</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>перечислить DateTimeOriginal, DateTimeDigitized и DateTime фото (--all: все даты фото, по одной в строке: источник, имя и текст)</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>перечислить метаданные фото так, как их показывает окно сведений</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>сдвинуть даты фото на интервал и сохранить их на месте</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>установить даты фото на одну дату и время и сохранить их на месте</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>сдвинуть фото на интервал, который переводит DateTimeOriginal фото PHOTO в указанный момент (--camera: только фото с камеры PHOTO)</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>сдвинуть фото каждой камеры на медианную ошибку её часов относительно их времени GPS (часы читаются по тегу смещения каждого фото, иначе в ZONE)</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>перенести даты из пояса, на который были настроены часы (по умолчанию OffsetTimeOriginal каждого фото), в пояс фото и переписать их теги смещения</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>перечислить сохранения в журнале, новые первыми: id, когда, команда, фото</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>описать прерванное сохранение, завершить его или вернуть каждое его фото в прежнее состояние; сохранение, ещё выполняемое другим процессом, называется и не трогается, и тогда код завершения — 4</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>также пути, перечисленные в FILE, по одному в строке; - читает их со стандартного ввода</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>пути в списках разделены байтами NUL, а не строками</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>также файлы и папки, имена которых начинаются с точки; обход папки их пропускает</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>только фото в названной папке, без вложенных папок</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>только файлы с этими расширениями в папках, через запятую (jpg,cr2); названный файл берётся всегда</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>вывести JSON: по объекту на каждое фото или сохранение, каждая дата с источником, текстом и поясом, где он известен, и простые числа</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>вывести значения через запятую под строкой с именами столбцов</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>каждое фото получает дату и время из имени своего файла, как называют файлы камеры, телефоны и мессенджеры (IMG_20230714_150200.jpg); имя, в котором есть только день, сохраняет время каждой даты, иначе 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>читать имена по этому шаблону: %Y (4 цифры), %m, %d, %H, %M, %S (по 2 цифры), %f (доли секунды), * (что угодно), %% (знак %); он совпадает со всем именем или с именем без расширения</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>каждое фото получает время изменения своего файла</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>остальные даты каждого фото получают эту его дату (с --targets: названные даты)</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>порядок фото: name (по умолчанию: как считают имена, IMG_2 перед IMG_10) или given (порядок путей)</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>установить даты каждого фото на дату из имени его файла; фото, в имени которого даты нет, называется и остаётся как есть</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>установить даты каждого фото на время изменения его файла</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>скопировать одну дату каждого фото в его остальные даты; фото без этой даты называется и остаётся как есть</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>дать фото время, равномерно распределённое от START до END (YYYY:MM:DD HH:MM:SS): первому START, последнему END, и сохранить их на месте</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>для --mtime нужно now, keep или original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>«%1» — не список из original, digitized и edited</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>для %1 нужно %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>установлена %Ln фотография</numerusform>
            <numerusform>установлены %Ln фотографии</numerusform>
            <numerusform>установлено %Ln фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>сдвинута %Ln фотография</numerusform>
            <numerusform>сдвинуты %Ln фотографии</numerusform>
            <numerusform>сдвинуто %Ln фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>(%Ln дата)</numerusform>
            <numerusform>(%Ln даты)</numerusform>
            <numerusform>(%Ln дат)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln фотография не содержит дат</numerusform>
            <numerusform>%Ln фотографии не содержат дат</numerusform>
            <numerusform>%Ln фотографий не содержат дат</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln фотография не содержит ни одной из этих дат</numerusform>
            <numerusform>%Ln фотографии не содержат ни одной из этих дат</numerusform>
            <numerusform>%Ln фотографий не содержат ни одной из этих дат</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln дата оставлена без изменений (недопустимая дата)</numerusform>
            <numerusform>%Ln даты оставлены без изменений (недопустимые даты)</numerusform>
            <numerusform>%Ln дат оставлено без изменений (недопустимые даты)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>теги смещения обновлены в %Ln фотографии</numerusform>
            <numerusform>теги смещения обновлены в %Ln фотографиях</numerusform>
            <numerusform>теги смещения обновлены в %Ln фотографиях</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln фотография не сохранена</numerusform>
            <numerusform>%Ln фотографии не сохранены</numerusform>
            <numerusform>%Ln фотографий не сохранено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln фотография не подтверждена на диске</numerusform>
            <numerusform>%Ln фотографии не подтверждены на диске</numerusform>
            <numerusform>%Ln фотографий не подтверждено на диске</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>ничего не записано: %1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>оставлено без изменений: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Нет такого файла или папки.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>«%1» — не дата и время YYYY:MM:DD HH:MM:SS в годах с 0001 по 9999</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>«%1 %2» — не интервал Y:M:D H:M:S из целых чисел (годы до 9999, дни до 3652058, остальные до 99999)</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>ничего не отменено: %1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>Смена пояса сохраняет каждый момент: время сдвигается на разницу поясов, теги смещения и смещения в датах XMP и IPTC указывают новый пояс, а даты в UTC остаются как есть.</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>Дата и время — местное время фотографии. Время в заголовке видео по формату задано в UTC: оно получает тот же момент в UTC, а дата и время читаются в поясе ZONE (по умолчанию — поясе системы).</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>время в заголовках видео — местные часы камеры, как их пишут некоторые камеры, а не UTC (также настройка MovieTimesAreLocal)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>у %Ln фотографии нечего сдвигать</numerusform>
            <numerusform>у %Ln фотографий нечего сдвигать</numerusform>
            <numerusform>у %Ln фотографий нечего сдвигать</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln дата оставлена</numerusform>
            <numerusform>%Ln даты оставлены</numerusform>
            <numerusform>%Ln дат оставлено</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>отпустить повреждённую запись, которая читается как это сохранение, после проверки её фотографий</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>вернуть даты последнего ещё не отменённого сохранения или указанного; фотография, изменённая с тех пор, называется и остаётся как есть</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>снова записать даты последнего отменённого сохранения, если после этой отмены не было сохранения</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>отпустить повреждённую запись журнала, которая иначе останавливает любое сохранение; сначала проверьте фотографии, которые она могла записать</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>добавлена %Ln дата</numerusform>
            <numerusform>добавлены %Ln даты</numerusform>
            <numerusform>добавлено %Ln дат</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE называет фото по его DateTimeOriginal (иначе по DateTimeDigitized, иначе по DateTime): %Y (4 цифры), %m, %d, %H, %M, %S (по 2 цифры), %f (цифры SubSecTimeOriginal, без них 0), %c (_2, _3 ... для фото, которые получили бы одно имя; в конце, если в шаблоне его нет), %% (знак %); расширение сохраняется. Файлы с именем фото и другим расширением (пары RAW+JPEG) и его файлы XMP переименовываются вместе с ним. Новое имя никогда не совпадает с именем существующего файла; имя, выходящее за пределы папки или длиннее 255 байт, отклоняется. Переименование — одно сохранение в журнале: undo возвращает имена.</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename выводит одну строку итога (-q: ни одной; -v: также каждый файл со старым и новым именем; --dry-run: каждое переименование, которое было бы сделано, ничего не переименовывая) и завершается с 0, если всё сделано, 1, если что-то не удалось или отклонено, 2 при неверных аргументах и 3, пока прерванное сохранение не разрешено.</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>новое имя каждого фото, составленное из его даты (см. ниже)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>перечислить каждое переименование, которое было бы сделано (старый и новый путь), ничего не переименовывая</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>выводить также каждый переименованный файл со старым и новым путём</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>переименовать фото по их датам вместе с сопутствующими файлами и файлами XMP, одним сохранением</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>была бы переименована %Ln фотография</numerusform>
            <numerusform>были бы переименованы %Ln фотографии</numerusform>
            <numerusform>было бы переименовано %Ln фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>переименована %Ln фотография</numerusform>
            <numerusform>переименованы %Ln фотографии</numerusform>
            <numerusform>переименовано %Ln фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>(%Ln файл)</numerusform>
            <numerusform>(%Ln файла)</numerusform>
            <numerusform>(%Ln файлов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>у %Ln фотографии уже это имя</numerusform>
            <numerusform>у %Ln фотографий уже это имя</numerusform>
            <numerusform>у %Ln фотографий уже это имя</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>использование:</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>список вида original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now, keep или original</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original, digitized или edited</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name или given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>«%1» — не список расширений фотографий: %2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>чтение</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>фотографии записаны, но журнал не смог отметить сохранение как завершённое: %1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>ничего не записано: нет места для списка</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>ничего не записано: эти даты вышли бы за пределы диапазона от 0001:01:01 00:00:00 до 9999:12:31 23:59:59:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1 «%2» — недопустимая дата, оставлена как есть</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>не завершено</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>ничего не записано</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n фотография</numerusform>
            <numerusform>%n фотографии</numerusform>
            <numerusform>%n фотографий</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>, сохранено байт: %1</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>в журнале повреждённая запись в байте %1 (читается как сохранение %2)</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>в журнале повреждённая запись в байте %1 (читается как сохранение %2); chronoscribe-cli recover подскажет, что делать</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>ничего не записано: сохранение %1 (%2) было прервано и не завершено; выполните chronoscribe-cli recover, чтобы его увидеть, затем chronoscribe-cli recover --complete или chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>(сохранение осталось незавершённым: см. chronoscribe-cli recover)</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>сохранение %1 (%2) выполняется в другом процессе; оно не затрагивается</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>прерванных сохранений нет</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete завершает его; chronoscribe-cli recover --roll-back возвращает каждую фотографию в прежний вид</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>сохранение %1 завершено: записана %n фотография</numerusform>
            <numerusform>сохранение %1 завершено: записаны %n фотографии</numerusform>
            <numerusform>сохранение %1 завершено: записано %n фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>сохранение %1 откачено: записана %n фотография</numerusform>
            <numerusform>сохранение %1 откачено: записаны %n фотографии</numerusform>
            <numerusform>сохранение %1 откачено: записано %n фотографий</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>повреждённая запись, читаемая как сохранение %1, забыта</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>даты в UTC: %1 в %2</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>имя задаёт только день: каждая дата сохраняет своё время, иначе 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>время в имени — UTC: прочитано в %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>«%1» — не шаблон имени: %2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from требует original, digitized или edited, а не «%1»</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order требует name или given, а не «%1»</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>конец %1 раньше начала %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>в журнале нет сохранения %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>в журнале не осталось сохранений для отмены</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>в журнале нет сохранений</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>ничего не отменено: сохранение %1 (%2) выполняется в другом процессе</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>сохранение %1 отменено: возвращена %n фотография</numerusform>
            <numerusform>сохранение %1 отменено: возвращены %n фотографии</numerusform>
            <numerusform>сохранение %1 отменено: возвращено %n фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>; %n фотография оставлена как есть</numerusform>
            <numerusform>; %n фотографии оставлены как есть</numerusform>
            <numerusform>; %n фотографий оставлено как есть</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>ничего не повторено: %1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>не осталось отмен для повтора</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>сохранение %1 повторено: снова записана %n фотография</numerusform>
            <numerusform>сохранение %1 повторено: снова записаны %n фотографии</numerusform>
            <numerusform>сохранение %1 повторено: снова записано %n фотографий</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>Целевая дата, которой нет у фотографии, добавляется, а вместе с ней её двойник в XMP, если у фотографии или её файла-спутника есть пакет XMP. Теги смещения добавляются только с --zone: пояс компьютера был бы догадкой. Доли секунды не добавляются, так как в дате и времени их нет. Фотография с жёсткими ссылками не перезаписывается: сначала скопируйте её.</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>Доля секунды (.FF) записывается в тег долей секунды каждой целевой даты (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime) тем числом цифр, что вмещает тег: .5 в двузначном теге — это 50. Фото, чей тег вмещает слишком мало цифр для этой доли, называется и пропускается; фото без тега его не получает.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>«%1» — не дата и время YYYY:MM:DD HH:MM:SS[.доля] в годах с 0001 по 9999</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>Не удалось прочитать структуру фотографии, поэтому к ней нельзя добавить дату.</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>Даты не помещаются: метаданные фотографии превысили бы то, что вмещает её формат.</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>RAW-файлы и видео никогда не перезаписываются: добавленные даты попадают в сопутствующий файл XMP.</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>В этот HEIF нельзя добавить даты, не сдвигая данные изображения: они попадают в сопутствующий файл XMP.</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>Пакет XMP сопутствующего файла нельзя аккуратно расширить, поэтому дата в него не добавлена.</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>Невозможно получить список его папки: %1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>Не найден файл, который нужно переименовать вместе с ним: %1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>Не удаётся открыть папку: %1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>Не удаётся переименовать %1 в %2: %3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>Не удалось сбросить папку на диск: %1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>его файловая система не умеет переименовывать без риска заменить файл</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>Шаблону нужны как минимум %Y, %m и %d.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>Фотография изменилась после чтения; ничего не записано.</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>владелец %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>права %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>расширенные атрибуты</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>расширенный атрибут %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>Не удаётся создать новый файл рядом с фотографией: %1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>Не удаётся записать новый файл рядом с фотографией: %1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>Не удаётся сбросить новый файл на диск: %1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>Новый файл не может занять место фотографии: %1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>Не удаётся открыть папку фотографии: %1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>Фотография перезаписана, но её папку не удалось сбросить на диск: %1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>Фотография не является обычным файлом, поэтому не перезаписывается.</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>У %1 есть жёсткие ссылки (число ссылок: %2): перезапись отделит его от других имён, которые сохранят старые байты. Сначала скопируйте его.</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>Порядок байтов</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>Тип нового подфайла</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>Тип подфайла</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Ширина изображения</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>Высота изображения</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>Бит на отсчёт</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>Фотометрическая интерпретация</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>Пороговая обработка</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>Ширина ячейки</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>Высота ячейки</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>Порядок заполнения</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>Имя документа</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>Описание изображения</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>Смещения полос</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>Отсчётов на пиксель</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>Строк в полосе</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>Размеры полос в байтах</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>Мин. значение отсчёта</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>Макс. значение отсчёта</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>Разрешение по X</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Разрешение по Y</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>Планарная конфигурация</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Имя страницы</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Позиция по X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Позиция по Y</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>Смещения свободных областей</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>Размеры свободных областей</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>Единица кривой серого</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>Кривая отклика серого</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>Параметры T4</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>Параметры T6</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>Единица разрешения</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Номер страницы</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>Передаточная функция</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translation>Предиктор</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Белая точка</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>Основные цветности</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>Цветовая карта</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>Подсказки полутонов</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>Ширина тайла</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>Высота тайла</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>Смещения тайлов</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>Размеры тайлов в байтах</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>Набор красок</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>Названия красок</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>Число красок</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>Диапазон точек</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>Целевой принтер</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>Дополнительные отсчёты</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>Формат отсчёта</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>Мин. значение отсчёта (со знаком)</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>Макс. значение отсчёта (со знаком)</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>Диапазон передачи</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>Процесс JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>Формат обмена JPEG</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>Длина формата обмена JPEG</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>Интервал перезапуска JPEG</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>Предикторы JPEG без потерь</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>Точечные преобразования JPEG</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>Таблицы квантования JPEG</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>Таблицы DC JPEG</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>Таблицы AC JPEG</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>Коэффициенты YCbCr</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>Субдискретизация YCbCr</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>Позиционирование YCbCr</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>Опорные чёрный и белый</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>Число строк в полосах</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>Данные XMP</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>ID изображения</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Профиль ICC</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>Слой изображения</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>Смещение часового пояса</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>ID стандарта TIFF/EP</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>Исходные данные изображения</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>Print Image Matching</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>Безопасность заметки производителя</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>Неизвестно 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>Неизвестно 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>Светочувствительность ISO</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Диафрагменное число</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Программа экспозиции</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>Спектральная чувствительность</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>Светочувствительность</translation>
    </message>
    <message>
        <source>OECF</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>OECF</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>Режим автоспуска</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>Тип чувствительности</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS (стандартная выходная чувствительность)</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI (рекомендуемый индекс экспозиции)</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>Скорость ISO</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>Широта ISO yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>Широта ISO zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Версия Exif</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Дата и время съёмки</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Дата и время оцифровки</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Код загрузки Google Plus</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>Смещение времени</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>Смещение времени съёмки</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>Смещение времени оцифровки</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>Конфигурация компонентов</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>Сжатых бит на пиксель</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>Значение выдержки</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Значение диафрагмы</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>Значение яркости</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>Поправка экспозиции</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Макс. значение диафрагмы</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Расстояние до объекта</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Режим замера</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>Источник света</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Область объекта</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>Заметка производителя</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Комментарий пользователя</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>Доли секунды</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>Доли секунды съёмки</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>Доли секунды оцифровки</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>Глубина под водой</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>Угол наклона камеры</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Версия Flashpix</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>Размер в пикселях по X</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>Размер в пикселях по Y</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>Связанный звуковой файл</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>Данные совместимости DCF</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>Энергия вспышки</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>Пространственно-частотная характеристика</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>Разрешение фокальной плоскости по X</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>Разрешение фокальной плоскости по Y</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>Единица разрешения фокальной плоскости</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Положение объекта</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Индекс экспозиции</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Метод съёмки</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Источник файла</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Тип сцены</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>Шаблон CFA</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>Особая обработка</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Цифровое увеличение</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Фокусное расстояние в пересчёте на 35 мм</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Тип съёмки сцены</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Регулировка усиления</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>Описание настроек устройства</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>Диапазон расстояния до объекта</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>Уникальный ID изображения</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Владелец камеры</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Серийный номер корпуса</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>Характеристики объектива</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Производитель объектива</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Модель объектива</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Серийный номер объектива</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>Название изображения</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Фотограф</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>Редактор изображения</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>Прошивка камеры</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>Программа проявки RAW</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>Программа редактирования изображения</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>Программа редактирования метаданных</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>Составное изображение</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>Число исходных изображений составного</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>Выдержки исходных изображений составного</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>Индекс совместимости</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Версия совместимости</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>Формат связанного файла изображения</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>Ширина связанного изображения</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>Высота связанного изображения</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>Версия GPS</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>GPS: полушарие широты</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>GPS: широта</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>GPS: полушарие долготы</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>GPS: долгота</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>GPS: отсчёт высоты</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>GPS: высота</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>GPS: время</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>GPS: спутники</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>GPS: состояние</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>GPS: режим измерения</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>GPS: DOP</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>GPS: единица скорости</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>GPS: скорость</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>GPS: отсчёт направления движения</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>GPS: направление движения</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>GPS: отсчёт направления съёмки</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>GPS: направление съёмки</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>GPS: геодезическая система</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>GPS: полушарие широты цели</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>GPS: широта цели</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>GPS: полушарие долготы цели</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>GPS: долгота цели</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>GPS: отсчёт азимута цели</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>GPS: азимут цели</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>GPS: единица расстояния до цели</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>GPS: расстояние до цели</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>GPS: метод обработки</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>GPS: сведения о районе</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>GPS: дата</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>GPS: дифференциальная поправка</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>GPS: горизонтальная погрешность</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>Версия JFIF</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>Единица плотности</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>Плотность по X</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Плотность по Y</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>Ширина миниатюры</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>Высота миниатюры</translation>
    </message>
    <message>
        <source>dpi</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>dpi</translation>
    </message>
    <message>
        <source>dpc</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>dpc</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>Без единиц</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translation>с. ш.</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translation>в. д.</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translation>ю. ш.</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translation>з. д.</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translatorcomment>Same in Russian.</translatorcomment>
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
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Бесконечность</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Без сжатия</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>Сжатие JPEG</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>RGB</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>Маска прозрачности</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 Сверху слева</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 Сверху справа</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 Снизу справа</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 Снизу слева</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 Слева сверху</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 Справа сверху</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 Справа снизу</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 Слева снизу</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>дюймы</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>сантиметры</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>Совмещённое</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>Обычная программа</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Приоритет диафрагмы</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Приоритет выдержки</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Творческая программа</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Программа «Действие»</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Режим «Портрет»</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Режим «Пейзаж»</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>Центровзвешенный</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Точечный</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Многоточечный</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Матричный</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Частичный</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Дневной свет</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Флуоресцентная лампа</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Лампа накаливания</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>Ясная погода</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>Облачная погода</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>Флуоресцентная дневного света</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Стандартный свет A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Стандартный свет B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Стандартный свет C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>Студийная лампа накаливания ISO</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>Другой источник света</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>Флуоресцентная дневного белого</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>Флуоресцентная холодного белого</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>Флуоресцентная белого</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>Флуоресцентная дневного белого 0230</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>Флуоресцентная холодного белого 0230</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>Флуоресцентная белого 0230</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>Флуоресцентная тёплого белого</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Без калибровки</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>Сканер прозрачных оригиналов</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>Сканер непрозрачных оригиналов</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>Цифровой фотоаппарат</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>Непосредственно снятое изображение</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>Обычная обработка</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>Особая обработка</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>Автобрекетинг</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Автоматический баланс белого</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>Ручной баланс белого</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>Не сработала</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Сработала</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>Сработала, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>Сработала, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>Сработала, принудительный режим</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>Сработала, принудительный режим, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>Сработала, принудительный режим, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>Не сработала, принудительное отключение</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>Не сработала, автоматический режим</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>Сработала, автоматический режим</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>Сработала, автоматический режим, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>Сработала, автоматический режим, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>Нет функции вспышки</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>Сработала, подавление красных глаз</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Сработала, подавление красных глаз, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Сработала, подавление красных глаз, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>Сработала, принудительный режим, подавление красных глаз</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>Сработала, принудительный режим, подавление красных глаз, отражённый свет не обнаружен</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>Сработала, принудительный режим, подавление красных глаз, отражённый свет обнаружен</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>Сработала, автоматический режим, подавление красных глаз</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>Сработала, автоматический режим, отражённый свет не обнаружен, подавление красных глаз</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>Сработала, автоматический режим, отражённый свет обнаружен, подавление красных глаз</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>Одноматричный цветной датчик</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>Двухматричный цветной датчик</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>Трёхматричный цветной датчик</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>Цветной последовательный матричный датчик</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>Трилинейный датчик</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>Цветной последовательный линейный датчик</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>Ночная съёмка</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>Слабое усиление вверх</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>Сильное усиление вверх</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>Слабое усиление вниз</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>Сильное усиление вниз</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Мягкий</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Жёсткий</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>Низкая насыщенность</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>Высокая насыщенность</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>Мягкая резкость</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>Жёсткая резкость</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макро</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>Близкий план</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>Дальний план</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>Выше уровня моря</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>Ниже уровня моря</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>Выше поверхности эллипсоида</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>Ниже поверхности эллипсоида</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>Пакет XMP в байте %1 оставлен как есть (его не удаётся разобрать)</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>Текст PNG «%1» в байте %2 оставлен как есть (в форме, которую эта программа не может записать)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 оставлено как есть (новую дату нельзя записать текстом той же длины)</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 оставлено как есть (эту дату программа не может записать)</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n дата не смогла последовать за изменением и осталась как была.</numerusform>
            <numerusform>%n даты не смогли последовать за изменением и остались как были.</numerusform>
            <numerusform>%n дат не смогли последовать за изменением и остались как были.</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>Остальные даты фотографий сохранены. Другие программы могут показывать эти даты такими, какими они были.</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>… и ещё %n — см. «Показать подробности».</numerusform>
            <numerusform>… и ещё %n — см. «Показать подробности».</numerusform>
            <numerusform>… и ещё %n — см. «Показать подробности».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>Шаблон содержит %1 — такого поля он не знает.</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Имя файла не может содержать «/» или NUL, быть пустым, «.» или «..».</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>Файл не переименован: предыдущее переименование в его папке не удалось.</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>У фотографии нет даты, по которой её можно назвать.</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>Для фотографии не осталось свободного имени по шаблону.</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>Новое имя было бы длиннее 255 байт, допустимых для имени файла.</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>Сохранение %1 (%2), начатое %3, не было завершено.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n фото содержит новые даты.</numerusform>
            <numerusform>%n фото содержат новые даты.</numerusform>
            <numerusform>%n фото содержат новые даты.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n фото ещё содержит старые даты.</numerusform>
            <numerusform>%n фото ещё содержат старые даты.</numerusform>
            <numerusform>%n фото ещё содержат старые даты.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n фото содержит часть старых и часть новых дат.</numerusform>
            <numerusform>%n фото содержат часть старых и часть новых дат.</numerusform>
            <numerusform>%n фото содержат часть старых и часть новых дат.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>%n фото в любом случае останется как есть:</numerusform>
            <numerusform>%n фото в любом случае останутся как есть:</numerusform>
            <numerusform>%n фото в любом случае останутся как есть:</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>Журнал сохранений в %1 не удаётся записать: %2</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>После сохранения его место занял другой файл.</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>После сохранения изменился его размер.</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>После сохранения другая программа изменила его даты.</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>Он больше не содержит даты, записанные этим сохранением.</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>Он уже содержит эти даты.</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>В журнале две разные записи о нём.</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>В журнале нет сохранения %1.</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>Журнал сохранений в %1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>Ничего не записано: сохранение %1 было прервано и ещё не разрешено. Сначала завершите или откатите его — в Chronoscribe или командой chronoscribe-cli recover.</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>Сохранение %1 ещё выполняется — в другом окне или другой программе.</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>он принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>в него могут писать другие пользователи</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>Это не фотография и не сопутствующий файл того вида, который читает Chronoscribe.</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>Ничего не записано: в журнале есть повреждённая запись (читается как сохранение %1), которая может быть сохранением, прерванным на фотографиях. Откатите то, что можно прочитать, командой chronoscribe-cli recover --roll-back; проверив фотографии, отпустите запись командой chronoscribe-cli recover --forget %1.</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>В журнале нет повреждённой записи, которая читается как сохранение %1.</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>Запись журнала указывает в нём байты, которые не того вида, что в ней сказано (дата, смещение, контрольная сумма): её записало не сохранение.</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>сдвиг назад на %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>сдвиг на %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>даты из имён файлов, шаблон %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>даты из другой даты: %1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>установлено на %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>время распределено: %1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>часовой пояс %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>синхронизировано с эталонным фото %1</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>сохранено из окна</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>даты из имён файлов</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>даты из времени изменения</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>синхронизировано с временем GPS, пояс %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>синхронизировано с временем GPS</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>вставленные даты</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>возврат к сохранённым датам</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>отмена сохранения %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>повтор сохранения %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>завершение прерванного сохранения %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>откат прерванного сохранения %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n файл имеет новое имя.</numerusform>
            <numerusform>%n файла имеют новые имена.</numerusform>
            <numerusform>%n файлов имеют новые имена.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n файл ещё имеет старое имя.</numerusform>
            <numerusform>%n файла ещё имеют старые имена.</numerusform>
            <numerusform>%n файлов ещё имеют старые имена.</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>У файла нет ни старого, ни нового имени: после сохранения другая программа его переименовала, переместила или удалила.</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>Имена по датам возвращаются все вместе или никак, в том порядке, в каком делались сохранения.</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Сохранение %1 позже изменило эти фотографии. Сначала отмените сохранение %1.</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>Показано по местному времени, %1; в файле записано %2 UTC.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>О программе Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>Исправляет записанные даты и время фотографий.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Лицензия: %1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (недоступно)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Основано на %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>Hide Information</source>
        <translation>Скрыть сведения</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>Сохранение было прервано, не завершившись.</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>«Завершить» даёт каждому его фото новые даты, «Откатить» возвращает старые. До тех пор ничего не сохраняется.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>Откатить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>Некоторые фото прерванного сохранения оставлены как есть.</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>В %1:</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>Прерванное сохранение завершено: записана %n фотография.</numerusform>
            <numerusform>Прерванное сохранение завершено: записаны %n фотографии.</numerusform>
            <numerusform>Прерванное сохранение завершено: записано %n фотографий.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>Прерванное сохранение откачено: записана %n фотография.</numerusform>
            <numerusform>Прерванное сохранение откачено: записаны %n фотографии.</numerusform>
            <numerusform>Прерванное сохранение откачено: записано %n фотографий.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>&amp;Камера:</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>Показать фотографии только одной камеры</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>«Применить» и команды меню «Правка» и «Инструменты» меняют только показанные фотографии.</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>Все камеры (%n фотография)</numerusform>
            <numerusform>Все камеры (%n фотографии)</numerusform>
            <numerusform>Все камеры (%n фотографий)</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>Камера не указана</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, серийный номер %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1 (%n фотография)</numerusform>
            <numerusform>%1 (%n фотографии)</numerusform>
            <numerusform>%1 (%n фотографий)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <translation>Сдвиг назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Сдвиг вперёд</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Задать время</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>Сдвинуть даты назад или вперёд либо задать им одну дату и время</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>Сдвинуть даты</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>на:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Годы</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Изменить:</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>Некоторые даты вышли бы за пределы 0001-01-01 – 9999-12-31.</translation>
    </message>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>вперёд</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>П&amp;рименить</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Год</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Месяц</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;День</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>&amp;Час</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>Ми&amp;нута</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>С&amp;екунда</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>С&amp;ъёмка</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>О&amp;цифровка</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>И&amp;зменение</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>Новая дата съёмки</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Дата вышла бы за пределы годов 1–9999.</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Теги смещения станут %1.</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Нет даты</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>Ни одна дата не изменится.</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>Ни одна из отмеченных фотографий не участвует в этой коррекции.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>Нет тега смещения для обновления.</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>Тег смещения нельзя обновить на месте.</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>Не изменено: другая камера.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>Не изменено: нет OffsetTimeOriginal и --from.</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>Не изменено: нет DateTimeOriginal.</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>Нет даты и времени GPS.</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>Нет тега смещения и --zone: ошибка часов неизвестна.</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>Не изменено: ни у одного фото этой камеры нет времени GPS.</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>Не изменено: интервал слишком велик.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>Не изменено: нет OffsetTimeOriginal, и не выбран пояс в «Часы камеры были настроены на».</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>Нет тега смещения, и не выбран пояс в «Читать часы в поясе»: ошибка часов неизвестна.</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>Оставлено как есть: его время задано в UTC и означает один и тот же момент в любом поясе.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>Не изменено: нет OffsetTimeOriginal и --from, а её даты XMP и IPTC указывают разные пояса.</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>Не изменено: нет OffsetTimeOriginal, не выбран пояс в «Часы камеры были настроены на», а её даты XMP и IPTC указывают разные пояса.</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>Пояс взят из её дат XMP и IPTC: %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>У эталонного фото нет DateTimeOriginal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>«%1» — не дата и время: укажите в виде ГГГГ:ММ:ДД ЧЧ:ММ:СС.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Скопировать одну дату в остальные…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Оцифровка</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>Копировать дату:</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>В окне не выбрана другая дата для изменения.</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>Остальные даты станут %1.</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Изменение</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>Разные значения</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Секунда</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>Доля секунды</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>Стрелки (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n фото получит новые даты.</numerusform>
            <numerusform>%n фото получат новые даты.</numerusform>
            <numerusform>%n фото получат новые даты.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n фото не получит дат и останется как есть.</numerusform>
            <numerusform>%n фото не получат дат и останутся как есть.</numerusform>
            <numerusform>%n фото не получат дат и останутся как есть.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>Не изменено: в имени нет даты.</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>Не изменено: нет времени изменения.</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>Не изменено: нет такой даты для копирования.</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>Не изменено: нет ни одной из устанавливаемых дат.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 день</numerusform>
            <numerusform>%1 дня</numerusform>
            <numerusform>%1 дней</numerusform>
        </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Калькулятор дней</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>Файл был изменён другой программой после открытия.</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>Не удалось сохранить «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>Не удалось сохранить %1 файл.</numerusform>
            <numerusform>Не удалось сохранить %1 файла.</numerusform>
            <numerusform>Не удалось сохранить %1 файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>Сохранено файлов: %1</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>Даты записаны, но файл не удалось прочитать снова.</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>Дата лежит вне годов 1–9999.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>«%1» доступен только для чтения: %2</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [только чтение]</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>Уже записанные даты возвращены.</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>Эти даты могут содержать новые значения: %1.</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>Новые даты «%1» записаны, но их не удалось подтвердить на диске.</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>новые даты записаны, но их не удалось подтвердить на диске</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Файл больше не существует.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>Новые даты записаны, но их не удалось подтвердить на диске.</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>Новые даты записаны, но их не удалось подтвердить на диске:</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>Тот же файл открыт также как «%1», и вместо этого сохранены его даты.</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>Сопроводительный файл «%1»: %2</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>Эти даты не помещаются в поля времени файла: %1. Ничего не записано.</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>Есть %n фото с несохранёнными изменениями. Сохранить его перед закрытием?</numerusform>
            <numerusform>Есть %n фото с несохранёнными изменениями. Сохранить их перед закрытием?</numerusform>
            <numerusform>Есть %n фото с несохранёнными изменениями. Сохранить их перед закрытием?</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>В буфере обмена нет даты и времени для вставки.</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>Вставка принимает дату и время вроде «%1» или «%2» в пределах годов 0001–9999 либо даты в том виде, в каком их даёт «Копировать».</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>Эти даты нельзя записать туда, где их хранит файл: %1. Ничего не записано.</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>Не сохранено: сохранение остановлено до этого фото.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>Не удаётся прочитать файл %1, чтобы добавить недостающие даты.</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>Для долей секунды .%1 нужно больше цифр, чем вмещает %2 (.%3). Ничего не записано.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>Could not be opened.</source>
        <translation>Не удалось открыть «%1».</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>Не удалось открыть файлы.</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>Он в формате, который Chronoscribe не распознаёт.</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Неизвестная причина.</translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>Как их открыть?</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>Открыть в одном окне</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>Открыть в отдельных окнах</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>Нет такого файла.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>Вы открываете %n файл.</numerusform>
            <numerusform>Вы открываете %n файла.</numerusform>
            <numerusform>Вы открываете %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>Файл начинается как JPEG, но его изображение обрезано или повреждено.</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>Нет фотографий для открытия.</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>В %1 нет фотографий или видео, которые открывает Chronoscribe.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>Фотографии сохранены</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>Сохранена %Ln фотография.</numerusform>
            <numerusform>Сохранены %Ln фотографии.</numerusform>
            <numerusform>Сохранено %Ln фотографий.</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>Фотографии открыты</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>Открыта %Ln фотография.</numerusform>
            <numerusform>Открыты %Ln фотографии.</numerusform>
            <numerusform>Открыто %Ln фотографий.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Синхронизация по GPS…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>Только теги смещения фото</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>Читать часы в поясе:</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>Неизвестная камера</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1: ошибка часов %2 (по %3 из её %n фото)</numerusform>
            <numerusform>%1: ошибка часов %2 (по %3 из её %n фото)</numerusform>
            <numerusform>%1: ошибка часов %2 (по %3 из её %n фото)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1: ошибка часов неизвестна (у её %n фото нет времени GPS и пояса)</numerusform>
            <numerusform>%1: ошибка часов неизвестна (ни у одного из её %n фото нет времени GPS и пояса)</numerusform>
            <numerusform>%1: ошибка часов неизвестна (ни у одного из её %n фото нет времени GPS и пояса)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Справка Chronoscribe</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>О программе Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Справка Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2 при сохранении</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>Сдвиг на интервал</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Дата съёмки:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Дата оцифровки:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Дата изменения:</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>Даты можно менять, когда прочитаны все фото.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Open Files</source>
        <translation>Открытие файлов</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Подготовка...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>Загрузка %1 файла...</numerusform>
            <numerusform>Загрузка %1 файлов...</numerusform>
            <numerusform>Загрузка %1 файлов...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Открыть &amp;недавние</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Сохранить &amp;все</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>Отметить все файлы</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>Снять отметку со всех файлов</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>Отметить выбранные файлы</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>Снять отметку с выбранных файлов</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>Мелкий список</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>Средний список</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>Крупный список</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>Показать сведения</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Показать просмотр</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>Калькулятор дней</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Очистить меню</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Повысить контрастность</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Показать панель вкладок</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>Предыдущая вкладка</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>Следующая вкладка</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>Перенести вкладку в новое окно</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>Объединить все окна</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>Время изменения файла</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>Время сохранения</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>Сохранить время файла</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Дата съёмки</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>Отметить только выбранные фото</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>Отметить фото той же камеры</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Синхронизация по эталонному фото…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>Сменить часовой пояс…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>Синхронизация по GPS…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>Сохранённые изменения…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>Даты из имён файлов…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Даты из времени изменения…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>Скопировать одну дату в остальные…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>Распределить время…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>Применить изменение</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>Показать только отмеченные фотографии</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Ве&amp;рнуть сохранённое</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>Вернуть сохранённое для вс&amp;ех</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>Пере&amp;читать с диска</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Переименовать фото по датам…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>Разные значения</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>Даты из времени изменения…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>Сдвиг назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Сдвиг вперёд</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Задать время</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Эта дата недопустима и оставлена как есть.</numerusform>
            <numerusform>Эти даты недопустимы и оставлены как есть.</numerusform>
            <numerusform>Эти даты недопустимы и оставлены как есть.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1 (%n фото)</numerusform>
            <numerusform>%1 (%n фото)</numerusform>
            <numerusform>%1 (%n фото)</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>Отмечено %1 из %n фотографии, не сохранено %2</numerusform>
            <numerusform>Отмечено %1 из %n фотографий, не сохранено %2</numerusform>
            <numerusform>Отмечено %1 из %n фотографий, не сохранено %2</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>«%1» — не дата со временем. Введите её как 2026:07:15 08:30:00.</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>&amp;Сохранить %n фотографию</numerusform>
            <numerusform>&amp;Сохранить %n фотографии</numerusform>
            <numerusform>&amp;Сохранить %n фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>Сохранить &amp;все (%n фотография)</numerusform>
            <numerusform>Сохранить &amp;все %n фотографии</numerusform>
            <numerusform>Сохранить &amp;все %n фотографий</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Вернуть сохранённое</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>Последнее применённое: задано %1, для %n фотографии</numerusform>
            <numerusform>Последнее применённое: задано %1, для %n фотографий</numerusform>
            <numerusform>Последнее применённое: задано %1, для %n фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Последнее применённое: вперёд на %1, для %n фотографии</numerusform>
            <numerusform>Последнее применённое: вперёд на %1, для %n фотографий</numerusform>
            <numerusform>Последнее применённое: вперёд на %1, для %n фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>Последнее применённое: назад на %1, для %n фотографии</numerusform>
            <numerusform>Последнее применённое: назад на %1, для %n фотографий</numerusform>
            <numerusform>Последнее применённое: назад на %1, для %n фотографий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>Показано %1 из %n фотографии, отмечено из них %2, не сохранено в окне %3</numerusform>
            <numerusform>Показано %1 из %n фотографий, отмечено из них %2, не сохранено в окне %3</numerusform>
            <numerusform>Показано %1 из %n фотографий, отмечено из них %2, не сохранено в окне %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>Вернуть сохранённое для вс&amp;ех (%n фотография)</numerusform>
            <numerusform>Вернуть сохранённое для вс&amp;ех (%n фотографии)</numerusform>
            <numerusform>Вернуть сохранённое для вс&amp;ех (%n фотографий)</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>Ве&amp;рнуть сохранённое для выбранной щелчком фотографии</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>Ве&amp;рнуть сохранённое (%n фотография)</numerusform>
            <numerusform>Ве&amp;рнуть сохранённое (%n фотографии)</numerusform>
            <numerusform>Ве&amp;рнуть сохранённое (%n фотографий)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>Вернуть сохранённые даты %n фотографии?</numerusform>
            <numerusform>Вернуть сохранённые даты всех %n фотографий?</numerusform>
            <numerusform>Вернуть сохранённые даты всех %n фотографий?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>%n из них скрыта фильтром. «Правка» &gt; «Отменить» вернёт изменения.</numerusform>
            <numerusform>%n из них скрыты фильтром. «Правка» &gt; «Отменить» вернёт изменения.</numerusform>
            <numerusform>%n из них скрыто фильтром. «Правка» &gt; «Отменить» вернёт изменения.</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Вернуть все</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>Перечитать фотографии с диска?</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>Несохранённые изменения %n фотографии будут потеряны; отменить это нельзя.</numerusform>
            <numerusform>Несохранённые изменения %n фотографий будут потеряны; отменить это нельзя.</numerusform>
            <numerusform>Несохранённые изменения %n фотографий будут потеряны; отменить это нельзя.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перечитать</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n фотографию не удалось перечитать; в ней остаётся прочитанное ранее.</numerusform>
            <numerusform>%n фотографии не удалось перечитать; в них остаётся прочитанное ранее.</numerusform>
            <numerusform>%n фотографий не удалось перечитать; в них остаётся прочитанное ранее.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1: переименовано, но не читается заново.</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>Некоторые фото не переименованы.</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>Ни одно фото не переименовано.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>Даты из имён файлов…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>Читаются имена, которые дают камеры, телефоны и мессенджеры, например IMG_20230714_150200.jpg или IMG-20230714-WA0003.jpg.</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>Читать имена по моему шаблону:</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y: год (4 цифры); %m, %d, %H, %M, %S: месяц, день, часы, минуты, секунды (по 2 цифры); %f: доли секунды; *: что угодно; %%: знак %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>Шаблону нужны %Y, %m и %d, и он знает только %Y, %m, %d, %H, %M, %S, %f, * и %%.</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>В имени только день: каждая дата сохраняет своё время, иначе 00:00:00.</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>В имени время UTC, прочитано со смещением %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>Открыть фото:</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>В одном окне</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>В отдельных окнах</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>Фото и видео (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>Оцифровка</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Нет даты</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
Только чтение: даты нельзя сохранить.</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>Сохранено с этой датой:</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1: %2 (оставлено как есть: не может содержать новую дату)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>Миниатюра %1</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>Нет несохранённых изменений</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>Только чтение: даты нельзя сохранить.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Сменить часовой пояс…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>Тег смещения фото</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>Часы камеры были настроены на:</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>Фото сделано в:</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>Новая DateTimeOriginal: %1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>Теги смещения станут %1.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>Same in Russian.</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Фактический размер</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>Синхронизация по эталонному фото…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>Эталонное фото:</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>Его часы показывают:</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>Нет даты</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>Верный момент:</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>Только фото с камеры эталонного фото</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>Интервал: %1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>Ни одна из отмеченных фотографий не снята камерой эталонного фото. Отметьте фотографии этой камеры или выключите «Только фото с камеры эталонного фото».</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>Переименовать фото по датам…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>Каждое отмеченное фото получает имя по дате съёмки. Файлы с его именем и другим расширением (пары RAW+JPEG) и его файлы XMP переименовываются вместе с ним; расширение сохраняется.</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y: год (4 цифры); %m, %d, %H, %M, %S: месяц, день, часы, минуты, секунды (по 2 цифры); %f: доли секунды; %c: _2, _3 … для фото, которые получили бы одно имя; %%: знак %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>&amp;Шаблон:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>Остаётся как есть: сначала сохраните его новые даты.</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>Переименовывается вместе со своим фото.</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>У него уже это имя.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n фото получит новое имя.</numerusform>
            <numerusform>%n фото получат новые имена.</numerusform>
            <numerusform>%n фото получат новые имена.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n фото не получит имени и останется как есть.</numerusform>
            <numerusform>%n фото не получат имён и останутся как есть.</numerusform>
            <numerusform>%n фото не получат имён и останутся как есть.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>Сохранение %n фото...</numerusform>
            <numerusform>Сохранение %n фото...</numerusform>
            <numerusform>Сохранение %n фото...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>Остановка после записываемого фото…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>Сохранено %n фото со всеми новыми датами.</numerusform>
            <numerusform>Сохранено %n фото, каждое со всеми новыми датами.</numerusform>
            <numerusform>Сохранено %n фото, каждое со всеми новыми датами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n фото не сохранено, его изменения остаются в этом окне: сохраните ещё раз, чтобы записать их.</numerusform>
            <numerusform>%n фото не сохранены, их изменения остаются в этом окне: сохраните ещё раз, чтобы записать их.</numerusform>
            <numerusform>%n фото не сохранены, их изменения остаются в этом окне: сохраните ещё раз, чтобы записать их.</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>Чтобы вернуть сохранённые фото, выберите «Сохранённые изменения…» в меню «Файл» и отмените это сохранение.</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>Сохранение остановлено.</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>«Перечитать» заново читает %n фотографию, изменённую другой программой; её изменения здесь отбрасываются.</numerusform>
            <numerusform>«Перечитать» заново читает %n фотографии, изменённые другими программами; их изменения здесь отбрасываются.</numerusform>
            <numerusform>«Перечитать» заново читает %n фотографий, изменённых другими программами; их изменения здесь отбрасываются.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>Перечитать %n изменённую фотографию</numerusform>
            <numerusform>Перечитать %n изменённые фотографии</numerusform>
            <numerusform>Перечитать %n изменённых фотографий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>Сохранённые изменения</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>Сохранения, изменившие фото этого окна. Отмена сохранения возвращает прежние даты каждому фото, которое ещё содержит записанные им даты.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Когда</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>Отменить сохранение</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1 (прервано)</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>В этом окне есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>Сохраните их или восстановите фото, затем отмените сохранение.</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>Сохранение %1 отменено в %n фото; эти оставлены как есть:</numerusform>
            <numerusform>Сохранение %1 отменено в %n фото; эти оставлены как есть:</numerusform>
            <numerusform>Сохранение %1 отменено в %n фото; эти оставлены как есть:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>Сохранение %1 не отменено.</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1 (выполняется)</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>ничего не записано</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n (отменено)</numerusform>
            <numerusform>%n (отменено)</numerusform>
            <numerusform>%n (отменено)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>Отменить сохранение %1?</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>Даты %n фотографии будут возвращены, если в ней всё ещё то, что записало сохранение.</numerusform>
            <numerusform>Даты %n фотографий будут возвращены — каждой, где всё ещё то, что записало сохранение.</numerusform>
            <numerusform>Даты %n фотографий будут возвращены — каждой, где всё ещё то, что записало сохранение.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>Сохранение %1 отменено: возвращена %n фотография.</numerusform>
            <numerusform>Сохранение %1 отменено: возвращены %n фотографии.</numerusform>
            <numerusform>Сохранение %1 отменено: возвращено %n фотографий.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>Сохранение %1 позже изменило эти фотографии. Сначала отмените сохранение %1.</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>Имя %n фото будет возвращено, если у него ещё имя, данное сохранением.</numerusform>
            <numerusform>Имена %n фото будут возвращены — каждому, у которого ещё имя, данное сохранением.</numerusform>
            <numerusform>Имена %n фото будут возвращены — каждому, у которого ещё имя, данное сохранением.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>Показать фото в окне просмотра</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>Сдвиг на интервал...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>Вернуть даты, записанные в файле</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>Дата съёмки:</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>Дата оцифровки:</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>Дата изменения:</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>Связать все даты и время</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>Неизвестная причина.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Файл больше не существует.</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>Эта дата недопустима и оставлена как есть.</numerusform>
            <numerusform>Эти даты недопустимы и оставлены как есть.</numerusform>
            <numerusform>Эти даты недопустимы и оставлены как есть.</numerusform>
        </translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>Дата съёмки</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>Дата оцифровки</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>Для дат, которых нет в этом фото, показано время его файла; заданная вами дата будет добавлена при сохранении.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>Распределить время…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>По имени</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>Как в списке</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>Первое фото:</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>Последнее фото:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Порядок:</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>Введите первое и последнее время как YYYY:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>Последнее время раньше первого.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>Сменить часовой пояс…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>Тег смещения каждого фото</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>Часы камеры были настроены на:</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>Фото сделаны в:</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>Выберите пояс, в котором сделаны фото.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>Экспорт шкалы времени…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>Экспорт шкалы времени</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>Шкала времени.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>Не удалось записать шкалу времени в «%1»: %2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>Смещение %1</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>Введите смещение, например +1:03:20, и нажмите Enter, чтобы сдвинуть на него фотографии этой дорожки.</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>Сдвинуть часы камеры</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>Выровнять две фотографии</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать всё</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>Показать все фотографии (Home)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>Увеличить (+ или колесо)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>Уменьшить (- или колесо)</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>Щёлкните фотографию, затем с Ctrl — фотографию другой дорожки, на которой тот же момент: «Выровнять» сдвинет вторую дорожку, чтобы они совпали.</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>Применить сдвиг</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>Сдвинуть фотографии на ожидающие сдвиги (Enter); Esc отменяет их.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>Экспортировать шкалу времени в PNG или SVG</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>Дата вышла бы за пределы лет с 1 по 9999.</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1: сдвиг на %2.</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>«Выровнять» сдвинет %1 на %2.</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1: ожидает %2 (Enter применяет, Esc отменяет).</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: с %2 на %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1 (№ %2)</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1 (телефон)</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>Видео в %1</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>Видео с %1</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>Без камеры, папка %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n фотография</numerusform>
            <numerusform>%n фотографии</numerusform>
            <numerusform>%n фотографий</numerusform>
        </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>№ %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n без даты</numerusform>
            <numerusform>%n без даты</numerusform>
            <numerusform>%n без даты</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Пояс %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>Пояса %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>Съёмка: %1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>Оцифровка: %1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Изменение: %1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>Пояс: %1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>Время GPS: %1 (часы %2)</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Сдвиг %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n день без фотографий</numerusform>
            <numerusform>%n дня без фотографий</numerusform>
            <numerusform>%n дней без фотографий</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 без фотографий</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Шкала времени</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>Скрыть панель вкладок</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>Показать панель вкладок</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>«%1» — не смещение: укажите в виде +ЧЧ:ММ, не более 18 часов.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>«%1» — неизвестный часовой пояс.</translation>
    </message>
</context>
</TS>
