<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>print this list</source>
        <translation>显示此列表</translation>
    </message>
    <message>
        <source>print the usage and the options of one command</source>
        <translation>显示某个命令的用法和选项</translation>
    </message>
    <message>
        <source>print the version</source>
        <translation>显示版本</translation>
    </message>
    <message>
        <source>ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo</source>
        <translation>ZONE 是 +09:00 或 -05:30 这样的偏移，或 Asia/Tokyo 这样的时区名称</translation>
    </message>
    <message>
        <source>shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they also list every span they would write (file, offset, source, old and new text). --mtime sets the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>shift、set、sync 和 zone 显示一行摘要（-q：不显示；-v：另外显示每张照片的新旧日期），全部完成时以 0 退出，有任何失败时以 1 退出，参数有误时以 2 退出；配合 --dry-run -v 时还会列出将写入的每个片段（文件、偏移、来源、新旧文本）。--mtime 设置已保存照片的修改时间：now（默认）、keep（原有时间）或 original（新的 DateTimeOriginal）</translation>
    </message>
    <message>
        <source>Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit with 3; a save that is still running elsewhere is no interrupted one.</source>
        <translation>每次保存都会在写入照片之前记录到 $XDG_STATE_HOME/chronoscribe（~/.local/state/chronoscribe）。在中断的保存得到解决之前，shift、set、sync、zone 和 undo 不写入任何内容并以 3 退出；仍在别处进行的保存不算中断。</translation>
    </message>
    <message>
        <source>every date a photo holds, one per line: source, name and text</source>
        <translation>照片包含的每个日期，每行一个：来源、名称和文本</translation>
    </message>
    <message>
        <source>shift to earlier times</source>
        <translation>调整到更早的时间</translation>
    </message>
    <message>
        <source>change only the dates named, separated by commas: original (DateTimeOriginal), digitized (DateTimeDigitized) and edited (DateTime); without it, all three</source>
        <translation>只更改所列的日期，以逗号分隔：original（DateTimeOriginal）、digitized（DateTimeDigitized）和 edited（DateTime）；不指定时三者都更改</translation>
    </message>
    <message>
        <source>the modification time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)</source>
        <translation>已保存照片的修改时间：now（默认）、keep（原有时间）或 original（新的 DateTimeOriginal）</translation>
    </message>
    <message>
        <source>check and report what would change, and write nothing; with -v also every span it would write (file, offset, source, old and new text)</source>
        <translation>检查并报告将会更改的内容，不写入任何内容；配合 -v 时还列出将写入的每个片段（文件、偏移、来源、新旧文本）</translation>
    </message>
    <message>
        <source>print no summary line</source>
        <translation>不显示摘要行</translation>
    </message>
    <message>
        <source>also print each photo with its old and new dates</source>
        <translation>另外显示每张照片的新旧日期</translation>
    </message>
    <message>
        <source>the photo whose DateTimeOriginal is to become the moment given</source>
        <translation>其 DateTimeOriginal 应成为所给时刻的照片</translation>
    </message>
    <message>
        <source>only the photos of PHOTO&apos;s camera (Make, Model and serial number)</source>
        <translation>只处理与 PHOTO 同一相机的照片（Make、Model 和序列号）</translation>
    </message>
    <message>
        <source>each camera&apos;s median clock error against the GPS time of its photos</source>
        <translation>每台相机的时钟相对其照片 GPS 时间的误差中位数</translation>
    </message>
    <message>
        <source>the zone of the clock of a photo without an offset tag</source>
        <translation>没有偏移标签的照片的时钟所在时区</translation>
    </message>
    <message>
        <source>the zone the camera&apos;s clock was set for (by default each photo&apos;s OffsetTimeOriginal)</source>
        <translation>相机时钟所设的时区（默认为每张照片的 OffsetTimeOriginal）</translation>
    </message>
    <message>
        <source>the zone the photos were taken in</source>
        <translation>拍摄照片的时区</translation>
    </message>
    <message>
        <source>finish the interrupted save: every photo gets all of its new dates</source>
        <translation>完成中断的保存：每张照片都获得全部新日期</translation>
    </message>
    <message>
        <source>put every photo of the interrupted save back as it was</source>
        <translation>将中断的保存中的每张照片恢复原状</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>显示此帮助</translation>
    </message>
    <message>
        <source>list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date a photo holds, one per line: source, name and text)</source>
        <translation>列出照片的 DateTimeOriginal、DateTimeDigitized 和 DateTime（--all：照片包含的每个日期，每行一个：来源、名称和文本）</translation>
    </message>
    <message>
        <source>list the metadata of a photo as the information window shows it</source>
        <translation>按信息窗口的显示方式列出照片的元数据</translation>
    </message>
    <message>
        <source>shift the dates of photos by an interval and save them in place</source>
        <translation>将照片的日期调整一个时间间隔并原地保存</translation>
    </message>
    <message>
        <source>set the dates of photos to one date-time and save them in place</source>
        <translation>将照片的日期设为同一日期时间并原地保存</translation>
    </message>
    <message>
        <source>move the photos by the interval that takes PHOTO&apos;s DateTimeOriginal to the moment given (--camera: only the photos of PHOTO&apos;s camera)</source>
        <translation>按使 PHOTO 的 DateTimeOriginal 变为所给时刻的间隔调整照片（--camera：只调整与 PHOTO 同一相机的照片）</translation>
    </message>
    <message>
        <source>move each camera&apos;s photos by its median clock error against their GPS time (the clock read in each photo&apos;s offset tag, else in ZONE)</source>
        <translation>按每台相机的时钟相对照片 GPS 时间的误差中位数调整其照片（时钟按每张照片的偏移标签读取，否则按 ZONE）</translation>
    </message>
    <message>
        <source>move the dates from the zone the clock was set for (by default each photo&apos;s OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags</source>
        <translation>将日期从时钟所设的时区（默认为每张照片的 OffsetTimeOriginal）转换到照片所在的时区，并改写其偏移标签</translation>
    </message>
    <message>
        <source>list the saves in the journal, newest first: id, when, command, photos</source>
        <translation>列出日志中的保存记录，最新的在前：编号、时间、命令、照片</translation>
    </message>
    <message>
        <source>describe a save that was interrupted, finish it, or put every photo of it back as it was; a save still in progress in another process is named and left alone, and the exit status is then 4</source>
        <translation>描述中断的保存，完成它，或将其每张照片恢复原状；仍在另一个进程中进行的保存会被列出且不做处理，此时退出状态为 4</translation>
    </message>
    <message>
        <source>also the paths FILE lists, one a line; - reads them from the standard input</source>
        <translation>另外处理 FILE 中列出的路径，每行一个；- 表示从标准输入读取</translation>
    </message>
    <message>
        <source>the paths of the lists are separated by NUL bytes, not by lines</source>
        <translation>列表中的路径以 NUL 字节而非换行分隔</translation>
    </message>
    <message>
        <source>also the files and folders whose names begin with a dot, which a folder&apos;s walk leaves out</source>
        <translation>另外处理名称以点开头的文件和文件夹（遍历文件夹时会跳过它们）</translation>
    </message>
    <message>
        <source>only the photos in a folder named, none of the folders below it</source>
        <translation>只处理所列文件夹中的照片，不含其下的文件夹</translation>
    </message>
    <message>
        <source>only the files of these extensions in the folders, separated by commas (jpg,cr2); a file named is always taken</source>
        <translation>在文件夹中只处理这些扩展名的文件，以逗号分隔（jpg,cr2）；直接指定的文件总会处理</translation>
    </message>
    <message>
        <source>print JSON: one object for each photo or save, each date with its source, text and zone where known, and plain numbers</source>
        <translation>输出 JSON：每张照片或每次保存一个对象，每个日期附带来源、文本和已知的时区，数字为普通数字</translation>
    </message>
    <message>
        <source>print comma-separated values under a line of column names</source>
        <translation>输出逗号分隔值，首行为列名</translation>
    </message>
    <message>
        <source>each photo gets the date and time its file name gives, as cameras, phones and messengers name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each date&apos;s time, else 00:00:00</source>
        <translation>每张照片取其文件名给出的日期和时间，如相机、手机和通讯软件命名文件的方式 (IMG_20230714_150200.jpg)；只给出日期的名称保留每个日期的时间，否则为 00:00:00</translation>
    </message>
    <message>
        <source>read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or the name without its extension</source>
        <translation>改按此模式读取名称：%Y（4 位数字）、%m、%d、%H、%M、%S（各 2 位）、%f（秒的小数部分）、*（任意内容）、%%（一个 %）；须匹配整个名称或不含扩展名的名称</translation>
    </message>
    <message>
        <source>each photo gets the modification time of its file</source>
        <translation>每张照片取其文件的修改时间</translation>
    </message>
    <message>
        <source>each photo&apos;s other dates get this date of its own (with --targets: the dates named)</source>
        <translation>每张照片的其他日期取它自己的这个日期（使用 --targets 时：所列的日期）</translation>
    </message>
    <message>
        <source>the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or given (the order of the paths)</source>
        <translation>照片的顺序：name（默认：按名称中的数字，IMG_2 在 IMG_10 之前）或 given（路径的顺序）</translation>
    </message>
    <message>
        <source>set the dates of each photo to the date its file name gives; a photo whose name gives none is named and left</source>
        <translation>将每张照片的日期设为其文件名给出的日期；名称中没有日期的照片会被列出并保持不变</translation>
    </message>
    <message>
        <source>set the dates of each photo to the modification time of its file</source>
        <translation>将每张照片的日期设为其文件的修改时间</translation>
    </message>
    <message>
        <source>copy one date of each photo to its other dates; a photo without that date is named and left</source>
        <translation>将每张照片的一个日期复制到其他日期；没有该日期的照片会被列出并保持不变</translation>
    </message>
    <message>
        <source>give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first START and the last END, and save them in place</source>
        <translation>为照片赋予从 START 到 END（YYYY:MM:DD HH:MM:SS）均匀分布的时间，第一张为 START，最后一张为 END，并就地保存</translation>
    </message>
    <message>
        <source>--mtime needs now, keep or original</source>
        <translation>--mtime 需要 now、keep 或 original</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of original, digitized and edited</source>
        <translation>“%1”不是由 original、digitized 和 edited 组成的列表</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>一个值</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 需要 %2</translation>
    </message>
    <message numerus="yes">
        <source>set %Ln photo(s)</source>
        <translation>
            <numerusform>已设置 %Ln 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shifted %Ln photo(s)</source>
        <translation>
            <numerusform>已平移 %Ln 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln date(s))</source>
        <translation>
            <numerusform>（%Ln 个日期）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold no dates</source>
        <translation>
            <numerusform>%Ln 张照片不含日期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) hold none of these dates</source>
        <translation>
            <numerusform>%Ln 张照片不含这些日期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left as they are (no valid dates)</source>
        <translation>
            <numerusform>%Ln 个日期保持原样（不是有效日期）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>offset tags updated in %Ln photo(s)</source>
        <translation>
            <numerusform>已更新 %Ln 张照片的时差标签</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not saved</source>
        <translation>
            <numerusform>%Ln 张照片未保存</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) not confirmed on disk</source>
        <translation>
            <numerusform>%Ln 张照片未在磁盘上确认</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written: %1</source>
        <translation>未写入任何内容：%1</translation>
    </message>
    <message>
        <source>left as it is: %1</source>
        <translation>保持原样：%1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>没有那个文件或文件夹。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS of the years 0001 to 9999</source>
        <translation>“%1”不是 0001 至 9999 年间的日期时间 YYYY:MM:DD HH:MM:SS</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is no interval Y:M:D H:M:S of whole numbers (years up to 9999, days up to 3652058, the others up to 99999)</source>
        <translation>“%1 %2”不是由整数组成的间隔 Y:M:D H:M:S（年最多 9999，日最多 3652058，其余最多 99999）</translation>
    </message>
    <message>
        <source>nothing was undone: %1</source>
        <translation>未撤销任何内容：%1</translation>
    </message>
    <message>
        <source>A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.</source>
        <translation>更改时区会保持每个时刻不变：时钟文本按时区之差移动，偏移标签以及 XMP 和 IPTC 日期中写入的偏移改为新时区，UTC 日期保持不变。</translation>
    </message>
    <message>
        <source>The date-time is the photo&apos;s local time. A movie&apos;s header times are UTC by their format: they get the same moment in UTC, the date-time read in ZONE (by default the system&apos;s zone).</source>
        <translation>日期时间是照片的本地时间。视频的头部时间按其格式为 UTC：它们得到 UTC 中的同一时刻，日期时间按 ZONE（默认为系统时区）读取。</translation>
    </message>
    <message>
        <source>the movies&apos; header times are the camera&apos;s local clock, as some cameras write them, not UTC (also the setting MovieTimesAreLocal)</source>
        <translation>视频的头部时间是相机的本地时钟（有些相机这样写入），而不是 UTC（也可用设置 MovieTimesAreLocal）</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) had nothing to move</source>
        <translation>
            <numerusform>%Ln 张照片没有可移动的内容</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) left</source>
        <translation>
            <numerusform>%Ln 个日期保持原样</numerusform>
        </translation>
    </message>
    <message>
        <source>let a damaged record that reads as this save go, once its photos are checked</source>
        <translation>检查其照片后，放弃一条读作此次保存的损坏记录</translation>
    </message>
    <message>
        <source>put back the dates of the most recent save not undone yet, or of the one named; a photo changed since is named and left as it is</source>
        <translation>恢复最近一次尚未撤销的保存（或指定的那次）的日期；此后更改过的照片会被列出并保持原样</translation>
    </message>
    <message>
        <source>write again the dates of the save undone last, unless a save came after that undo</source>
        <translation>重新写入最后撤销的那次保存的日期，除非撤销之后又有保存</translation>
    </message>
    <message>
        <source>let a damaged record of the journal go, which otherwise stops every save; check the photos it may have written first</source>
        <translation>放弃日志中一条损坏的记录，否则它会阻止每次保存；请先检查它可能写入过的照片</translation>
    </message>
    <message numerus="yes">
        <source>%Ln date(s) added</source>
        <translation>
            <numerusform>添加了 %Ln 个日期</numerusform>
        </translation>
    </message>
    <message>
        <source>TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 ... for photos that would get the same name; at the end when the template has none), %% (a %); the extension is kept. The files of the photo&apos;s name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over 255 bytes is refused. The rename is one save in the journal: undo puts the names back.</source>
        <translation>TEMPLATE 按照片的 DateTimeOriginal(没有时用 DateTimeDigitized,再没有时用 DateTime)为其命名:%Y(4 位)、%m、%d、%H、%M、%S(各 2 位)、%f(SubSecTimeOriginal 的数字,没有时为 0)、%c(名称相同的照片依次加 _2、_3 ……;模板中没有时加在末尾)、%%(一个 %);扩展名保留。与照片同名但扩展名不同的文件(RAW+JPEG 对)及其 XMP 附属文件一起改名。新名称绝不会与已有文件同名;会离开文件夹或超过 255 字节的名称将被拒绝。改名是日志中的一次保存:undo 可恢复原名。</translation>
    </message>
    <message>
        <source>rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.</source>
        <translation>rename 输出一行摘要(-q:不输出;-v:同时列出每个文件的旧名和新名;--dry-run:列出将做的每次改名,但不改名),全部完成时以 0 退出,有任何失败或被拒绝时以 1 退出,参数错误时以 2 退出,中断的保存尚未解决时以 3 退出。</translation>
    </message>
    <message>
        <source>the new name of each photo, made of its date (see below)</source>
        <translation>每张照片的新名称,由其日期构成(见下文)</translation>
    </message>
    <message>
        <source>list every rename it would make (old and new path), and rename nothing</source>
        <translation>列出将做的每次改名（旧路径和新路径），但不改名</translation>
    </message>
    <message>
        <source>also print each file renamed with its old and new path</source>
        <translation>同时输出每个已改名文件的旧路径和新路径</translation>
    </message>
    <message>
        <source>rename photos after their dates, with their companions and sidecars, as one save</source>
        <translation>按日期为照片改名,连同其同名文件和附属文件,作为一次保存</translation>
    </message>
    <message numerus="yes">
        <source>would rename %Ln photo(s)</source>
        <translation>
            <numerusform>将为 %Ln 张照片改名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>renamed %Ln photo(s)</source>
        <translation>
            <numerusform>已为 %Ln 张照片改名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%Ln file(s))</source>
        <translation>
            <numerusform>（%Ln 个文件）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) already named so</source>
        <translation>
            <numerusform>%Ln 张照片已是此名称</numerusform>
        </translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>a list such as original,digitized,edited</source>
        <translation>一个列表，例如 original,digitized,edited</translation>
    </message>
    <message>
        <source>now, keep or original</source>
        <translation>now、keep 或 original</translation>
    </message>
    <message>
        <source>original, digitized or edited</source>
        <translation>original、digitized 或 edited</translation>
    </message>
    <message>
        <source>name or given</source>
        <translation>name 或 given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no list of the extensions of photos: %2</source>
        <translation>“%1”不是照片扩展名的列表：%2</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>the photos were written, but the journal could not mark the save finished: %1</source>
        <translation>照片已写入，但日志无法将此次保存标记为完成：%1</translation>
    </message>
    <message>
        <source>nothing was written: no room to hold the listing</source>
        <translation>未写入任何内容：没有空间存放列表</translation>
    </message>
    <message>
        <source>nothing was written: these dates would leave the range 0001:01:01 00:00:00 to 9999:12:31 23:59:59:</source>
        <translation>未写入任何内容：这些日期将超出 0001:01:01 00:00:00 至 9999:12:31 23:59:59 的范围：</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no valid date and was left as it is</source>
        <translation>%1“%2”不是有效日期，已保持原样</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>未写入任何内容</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n 张照片</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 bytes kept</source>
        <translation>，保留 %1 字节</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2)</source>
        <translation>日志在字节 %1 处有一条损坏的记录（读作保存 %2）</translation>
    </message>
    <message>
        <source>the journal holds a damaged record at byte %1 (it reads as save %2); chronoscribe-cli recover tells what to do</source>
        <translation>日志在字节 %1 处有一条损坏的记录（读作保存 %2）；chronoscribe-cli recover 会说明该怎么做</translation>
    </message>
    <message>
        <source>nothing was written: save %1 (%2) was interrupted and is not resolved; run chronoscribe-cli recover to see it, then chronoscribe-cli recover --complete or chronoscribe-cli recover --roll-back</source>
        <translation>未写入任何内容：保存 %1（%2）被中断且尚未解决；运行 chronoscribe-cli recover 查看，然后运行 chronoscribe-cli recover --complete 或 chronoscribe-cli recover --roll-back</translation>
    </message>
    <message>
        <source>(the save is left unfinished: see chronoscribe-cli recover)</source>
        <translation>（此次保存未完成：请参阅 chronoscribe-cli recover）</translation>
    </message>
    <message>
        <source>save %1 (%2) is in progress in another process; it is left alone</source>
        <translation>保存 %1（%2）正在另一个进程中进行；不予处理</translation>
    </message>
    <message>
        <source>no interrupted save</source>
        <translation>没有被中断的保存</translation>
    </message>
    <message>
        <source>chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts every photo back as it was</source>
        <translation>chronoscribe-cli recover --complete 完成它；chronoscribe-cli recover --roll-back 将每张照片恢复原样</translation>
    </message>
    <message numerus="yes">
        <source>completed save %1: %n photo(s) written</source>
        <translation>
            <numerusform>已完成保存 %1：写入了 %n 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rolled back save %1: %n photo(s) written</source>
        <translation>
            <numerusform>已回滚保存 %1：写入了 %n 张照片</numerusform>
        </translation>
    </message>
    <message>
        <source>forgot the damaged record that reads as save %1</source>
        <translation>已忘记读作保存 %1 的损坏记录</translation>
    </message>
    <message>
        <source>dates in UTC: %1 in %2</source>
        <translation>UTC 日期：%2 的 %1</translation>
    </message>
    <message>
        <source>the name gives the day alone: each date keeps its time, else 00:00:00</source>
        <translation>文件名只给出日期：各日期保留其时间，否则为 00:00:00</translation>
    </message>
    <message>
        <source>the name&apos;s clock is UTC: read at %1</source>
        <translation>文件名中的时间为 UTC：按 %1 读取</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no pattern of a name: %2</source>
        <translation>“%1”不是文件名模式：%2</translation>
    </message>
    <message>
        <source>--from needs original, digitized or edited, not &apos;%1&apos;</source>
        <translation>--from 需要 original、digitized 或 edited，而不是“%1”</translation>
    </message>
    <message>
        <source>--order needs name or given, not &apos;%1&apos;</source>
        <translation>--order 需要 name 或 given，而不是“%1”</translation>
    </message>
    <message>
        <source>the end %1 comes before the start %2</source>
        <translation>结束 %1 早于开始 %2</translation>
    </message>
    <message>
        <source>the journal holds no save %1</source>
        <translation>日志中没有保存 %1</translation>
    </message>
    <message>
        <source>the journal holds no save left to undo</source>
        <translation>日志中没有可撤销的保存</translation>
    </message>
    <message>
        <source>the journal holds no save</source>
        <translation>日志中没有保存</translation>
    </message>
    <message>
        <source>nothing was undone: save %1 (%2) is in progress in another process</source>
        <translation>未撤销任何内容：保存 %1（%2）正在另一个进程中进行</translation>
    </message>
    <message numerus="yes">
        <source>undid save %1: %n photo(s) put back</source>
        <translation>
            <numerusform>已撤销保存 %1：恢复了 %n 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n photo(s) left as they are</source>
        <translation>
            <numerusform>；%n 张照片保持原样</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was redone: %1</source>
        <translation>未重做任何内容：%1</translation>
    </message>
    <message>
        <source>no undo is left to redo</source>
        <translation>没有可重做的撤销</translation>
    </message>
    <message numerus="yes">
        <source>redid save %1: %n photo(s) written again</source>
        <translation>
            <numerusform>已重做保存 %1：再次写入了 %n 张照片</numerusform>
        </translation>
    </message>
    <message>
        <source>A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP packet. Offset tags are added only with --zone: the computer&apos;s zone would be a guess. No sub-seconds are added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.</source>
        <translation>照片缺少的目标日期会被添加；若照片或其附属文件有 XMP 数据包，其 XMP 对应项也一并添加。只有指定 --zone 时才添加时差标签：计算机的时区只是猜测。不添加亚秒，因为日期时间中没有亚秒。有硬链接的照片不会被重写：请先复制它。</translation>
    </message>
    <message>
        <source>A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose tag holds too few digits for the fraction is named and left; a photo without the tag gains none.</source>
        <translation>秒的小数部分 (.FF) 写入每个目标日期所带的亚秒标签 (SubSecTimeOriginal、SubSecTimeDigitized、SubSecTime)，位数与标签所含位数相同：.5 写入两位标签即为 50。标签位数不足以容纳该小数的照片会被列出并跳过；没有该标签的照片不会获得标签。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999</source>
        <translation>“%1”不是 0001 至 9999 年间的日期时间 YYYY:MM:DD HH:MM:SS[.小数]</translation>
    </message>
</context>
<context>
    <name>DateAdditions</name>
    <message>
        <source>The photo&apos;s structure could not be read, so no date can be added to it.</source>
        <translation>无法读取照片的结构，因此无法为其添加日期。</translation>
    </message>
    <message>
        <source>The dates do not fit: the photo&apos;s metadata would grow past what its format can hold.</source>
        <translation>日期放不下：照片的元数据将超出其格式所能容纳的大小。</translation>
    </message>
    <message>
        <source>Raws and movies are never rewritten: their added dates go into the XMP sidecar.</source>
        <translation>RAW 文件和视频从不重写：添加的日期写入 XMP 附属文件。</translation>
    </message>
    <message>
        <source>Dates cannot be added to this HEIF without moving its image data: they go into the XMP sidecar.</source>
        <translation>不移动图像数据就无法向此 HEIF 添加日期：日期写入 XMP 附属文件。</translation>
    </message>
    <message>
        <source>The sidecar&apos;s XMP packet cannot be extended cleanly, so no date is added to it.</source>
        <translation>附属文件的 XMP 数据包无法干净地扩展，因此未向其添加日期。</translation>
    </message>
</context>
<context>
    <name>DateRenames</name>
    <message>
        <source>Its folder cannot be listed: %1</source>
        <translation>无法列出其文件夹:%1</translation>
    </message>
    <message>
        <source>A file to rename with it cannot be found: %1</source>
        <translation>找不到要随它一起改名的文件:%1</translation>
    </message>
</context>
<context>
    <name>FileMoves</name>
    <message>
        <source>The folder cannot be opened: %1</source>
        <translation>无法打开文件夹：%1</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>无法将 %1 重命名为 %2：%3</translation>
    </message>
    <message>
        <source>The folder could not be flushed to disk: %1</source>
        <translation>无法将文件夹写入磁盘：%1</translation>
    </message>
    <message>
        <source>its file system cannot rename without the risk of replacing a file</source>
        <translation>其文件系统无法在不冒替换文件风险的情况下改名</translation>
    </message>
</context>
<context>
    <name>FileNameDates</name>
    <message>
        <source>A pattern needs at least %Y, %m and %d.</source>
        <translation>模式至少需要 %Y、%m 和 %d。</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>The photo changed since it was read; nothing was written.</source>
        <translation>照片在读取后已更改；未写入任何内容。</translation>
    </message>
    <message>
        <source>owner %1:%2</source>
        <translation>所有者 %1:%2</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>权限 %1</translation>
    </message>
    <message>
        <source>extended attributes</source>
        <translation>扩展属性</translation>
    </message>
    <message>
        <source>extended attribute %1</source>
        <translation>扩展属性 %1</translation>
    </message>
    <message>
        <source>The new file cannot be made beside the photo: %1</source>
        <translation>无法在照片旁创建新文件：%1</translation>
    </message>
    <message>
        <source>The new file cannot be written beside the photo: %1</source>
        <translation>无法在照片旁写入新文件：%1</translation>
    </message>
    <message>
        <source>The new file cannot be flushed to disk: %1</source>
        <translation>无法将新文件写入磁盘：%1</translation>
    </message>
    <message>
        <source>The new file cannot take the photo&apos;s place: %1</source>
        <translation>新文件无法取代照片：%1</translation>
    </message>
    <message>
        <source>The photo&apos;s folder cannot be opened: %1</source>
        <translation>无法打开照片所在的文件夹：%1</translation>
    </message>
    <message>
        <source>The photo was rewritten, but its folder could not be flushed to disk: %1</source>
        <translation>照片已重写，但无法将其文件夹写入磁盘：%1</translation>
    </message>
    <message>
        <source>The photo is no regular file, so it is not rewritten.</source>
        <translation>照片不是普通文件，因此不会被重写。</translation>
    </message>
    <message>
        <source>%1 is hard-linked (link count %2): a rewrite would split it from its other names, which would keep the old bytes. Copy it first.</source>
        <translation>%1 有硬链接（链接数 %2）：重写会使它与其他名称分离，而那些名称仍保留旧的字节。请先复制它。</translation>
    </message>
</context>
<context>
    <name>IFD</name>
    <message>
        <source>Byte Order</source>
        <translation>字节顺序</translation>
    </message>
    <message>
        <source>New Subfile Type</source>
        <translation>新子文件类型</translation>
    </message>
    <message>
        <source>Subfile Type</source>
        <translation>子文件类型</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>图像宽度</translation>
    </message>
    <message>
        <source>Image Length</source>
        <translation>图像长度</translation>
    </message>
    <message>
        <source>Bits per Sample</source>
        <translation>每样本位数</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Photometric Interpretation</source>
        <translation>光度解释</translation>
    </message>
    <message>
        <source>Threshholding</source>
        <translation>阈值处理</translation>
    </message>
    <message>
        <source>Cell Width</source>
        <translation>单元宽度</translation>
    </message>
    <message>
        <source>Cell Length</source>
        <translation>单元长度</translation>
    </message>
    <message>
        <source>Fill Order</source>
        <translation>填充顺序</translation>
    </message>
    <message>
        <source>Document Name</source>
        <translation>文档名称</translation>
    </message>
    <message>
        <source>Image Description</source>
        <translation>图像描述</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Strip Offsets</source>
        <translation>条带偏移</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Samples per Pixel</source>
        <translation>每像素样本数</translation>
    </message>
    <message>
        <source>Rows per Strip</source>
        <translation>每条带行数</translation>
    </message>
    <message>
        <source>Strip Byte Counts</source>
        <translation>条带字节数</translation>
    </message>
    <message>
        <source>Min Sample Value</source>
        <translation>最小样本值</translation>
    </message>
    <message>
        <source>Max Sample Value</source>
        <translation>最大样本值</translation>
    </message>
    <message>
        <source>X Resolution</source>
        <translation>X 分辨率</translation>
    </message>
    <message>
        <source>Y Resolution</source>
        <translation>Y 分辨率</translation>
    </message>
    <message>
        <source>Planar Configuration</source>
        <translation>平面配置</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>页面名称</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Free Offsets</source>
        <translation>空闲区偏移</translation>
    </message>
    <message>
        <source>Free ByteCounts</source>
        <translation>空闲区字节数</translation>
    </message>
    <message>
        <source>Gray ResponseUnit</source>
        <translation>灰度响应单位</translation>
    </message>
    <message>
        <source>Gray ResponseCurve</source>
        <translation>灰度响应曲线</translation>
    </message>
    <message>
        <source>T4 Options</source>
        <translation>T4 选项</translation>
    </message>
    <message>
        <source>T6 Options</source>
        <translation>T6 选项</translation>
    </message>
    <message>
        <source>Resolution Unit</source>
        <translation>分辨率单位</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Transfer Function</source>
        <translation>传递函数</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Host Computer</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Predictor</source>
        <translation>预测器</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白点</translation>
    </message>
    <message>
        <source>Primary Chromaticities</source>
        <translation>原色色度</translation>
    </message>
    <message>
        <source>Color Map</source>
        <translation>颜色表</translation>
    </message>
    <message>
        <source>Halftone Hints</source>
        <translation>半色调提示</translation>
    </message>
    <message>
        <source>Tile Width</source>
        <translation>图块宽度</translation>
    </message>
    <message>
        <source>Tile Length</source>
        <translation>图块长度</translation>
    </message>
    <message>
        <source>Tile Offsets</source>
        <translation>图块偏移</translation>
    </message>
    <message>
        <source>Tile Byte Counts</source>
        <translation>图块字节数</translation>
    </message>
    <message>
        <source>Ink Set</source>
        <translation>油墨集</translation>
    </message>
    <message>
        <source>Ink Names</source>
        <translation>油墨名称</translation>
    </message>
    <message>
        <source>Number of Inks</source>
        <translation>油墨数量</translation>
    </message>
    <message>
        <source>Dot Range</source>
        <translation>网点范围</translation>
    </message>
    <message>
        <source>Target Printer</source>
        <translation>目标打印机</translation>
    </message>
    <message>
        <source>Extra Samples</source>
        <translation>额外样本</translation>
    </message>
    <message>
        <source>Sample Format</source>
        <translation>样本格式</translation>
    </message>
    <message>
        <source>S Min Sample Value</source>
        <translation>最小样本值（有符号）</translation>
    </message>
    <message>
        <source>S Max Sample Value</source>
        <translation>最大样本值（有符号）</translation>
    </message>
    <message>
        <source>Transfer Range</source>
        <translation>传递范围</translation>
    </message>
    <message>
        <source>JPEG Proc</source>
        <translation>JPEG 处理</translation>
    </message>
    <message>
        <source>JPEG Interchange Format</source>
        <translation>JPEG 交换格式</translation>
    </message>
    <message>
        <source>JPEG Interchange Format Lngth</source>
        <translation>JPEG 交换格式长度</translation>
    </message>
    <message>
        <source>JPEG Restart Interval</source>
        <translation>JPEG 重启间隔</translation>
    </message>
    <message>
        <source>JPEG Lossless Predictors</source>
        <translation>JPEG 无损预测器</translation>
    </message>
    <message>
        <source>JPEG Point Transforms</source>
        <translation>JPEG 点变换</translation>
    </message>
    <message>
        <source>JPEG Q Tables</source>
        <translation>JPEG 量化表</translation>
    </message>
    <message>
        <source>JPEG DC Tables</source>
        <translation>JPEG DC 表</translation>
    </message>
    <message>
        <source>JPEG AC Tables</source>
        <translation>JPEG AC 表</translation>
    </message>
    <message>
        <source>YCbCr Coefficients</source>
        <translation>YCbCr 系数</translation>
    </message>
    <message>
        <source>YCbCr SubSampling</source>
        <translation>YCbCr 子采样</translation>
    </message>
    <message>
        <source>YCbCr Positioning</source>
        <translation>YCbCr 定位</translation>
    </message>
    <message>
        <source>Reference Black White</source>
        <translation>参考黑白点</translation>
    </message>
    <message>
        <source>Strip Row Counts</source>
        <translation>条带行数</translation>
    </message>
    <message>
        <source>XMP Data</source>
        <translation>XMP 数据</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>图像 ID</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>IPTC IIM</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>IPTC IIM</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>Exif</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>Exif</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC 配置文件</translation>
    </message>
    <message>
        <source>Image Layer</source>
        <translation>图像图层</translation>
    </message>
    <message>
        <source>GPS</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Time Zone Offset</source>
        <translation>时区偏移</translation>
    </message>
    <message>
        <source>TIFF/EP StandardID</source>
        <translation>TIFF/EP 标准 ID</translation>
    </message>
    <message>
        <source>Image Source Data</source>
        <translation>图像源数据</translation>
    </message>
    <message>
        <source>Print Image Matching</source>
        <translation>打印图像匹配</translation>
    </message>
    <message>
        <source>Maker Note Safety</source>
        <translation>制造商注释安全性</translation>
    </message>
    <message>
        <source>Unknown2 0xC6D2</source>
        <translation>未知 0xC6D2</translation>
    </message>
    <message>
        <source>Unknown3 0xC6D3</source>
        <translation>未知 0xC6D3</translation>
    </message>
    <message>
        <source>ISO Speed Ratings</source>
        <translation>ISO 感光度</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>F 值</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>曝光程序</translation>
    </message>
    <message>
        <source>Spectral Sensitivity</source>
        <translation>光谱灵敏度</translation>
    </message>
    <message>
        <source>Photographic Sensitivity</source>
        <translation>摄影感光度</translation>
    </message>
    <message>
        <source>OECF</source>
        <translation>光电转换函数 (OECF)</translation>
    </message>
    <message>
        <source>Self Timer Mode</source>
        <translation>自拍模式</translation>
    </message>
    <message>
        <source>Sensitivity Type</source>
        <translation>感光度类型</translation>
    </message>
    <message>
        <source>SOS (Standard Output Sensitivity)</source>
        <translation>SOS（标准输出感光度）</translation>
    </message>
    <message>
        <source>REI (Recommended Exposure Index)</source>
        <translation>REI（推荐曝光指数）</translation>
    </message>
    <message>
        <source>ISO Speed</source>
        <translation>ISO 速度</translation>
    </message>
    <message>
        <source>ISO Speed Latitude yyy</source>
        <translation>ISO 速度宽容度 yyy</translation>
    </message>
    <message>
        <source>ISO Speed Latitude zzz</source>
        <translation>ISO 速度宽容度 zzz</translation>
    </message>
    <message>
        <source>Exif Version</source>
        <translation>Exif 版本</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>拍摄日期时间</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>数字化日期时间</translation>
    </message>
    <message>
        <source>Google Plus Upload Code</source>
        <translation>Google Plus 上传代码</translation>
    </message>
    <message>
        <source>Offset Time</source>
        <translation>时间偏移</translation>
    </message>
    <message>
        <source>Offset Time Original</source>
        <translation>拍摄时间偏移</translation>
    </message>
    <message>
        <source>Offset Time Digitized</source>
        <translation>数字化时间偏移</translation>
    </message>
    <message>
        <source>Components Configuration</source>
        <translation>分量配置</translation>
    </message>
    <message>
        <source>Compressed Bits per Pixel</source>
        <translation>每像素压缩位数</translation>
    </message>
    <message>
        <source>Shutter Speed Value</source>
        <translation>快门速度值</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>Brightness Value</source>
        <translation>亮度值</translation>
    </message>
    <message>
        <source>Exposure Bias Value</source>
        <translation>曝光补偿</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>最大光圈值</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>拍摄距离</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>测光模式</translation>
    </message>
    <message>
        <source>Light Source</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪光灯</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>主体区域</translation>
    </message>
    <message>
        <source>Maker Note</source>
        <translation>制造商注释</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>用户注释</translation>
    </message>
    <message>
        <source>Subsecond Time</source>
        <translation>亚秒时间</translation>
    </message>
    <message>
        <source>Subsecond Time Original</source>
        <translation>拍摄亚秒时间</translation>
    </message>
    <message>
        <source>Subsecond Time Digitized</source>
        <translation>数字化亚秒时间</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>气压</translation>
    </message>
    <message>
        <source>Water Depth</source>
        <translation>水深</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Camera Elevation Angle</source>
        <translation>相机仰角</translation>
    </message>
    <message>
        <source>Flashpix Version</source>
        <translation>Flashpix 版本</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <source>Pixel X Dimension</source>
        <translation>像素 X 尺寸</translation>
    </message>
    <message>
        <source>Pixel Y Dimension</source>
        <translation>像素 Y 尺寸</translation>
    </message>
    <message>
        <source>Related Sound File</source>
        <translation>相关音频文件</translation>
    </message>
    <message>
        <source>DCF Interoperability Data</source>
        <translation>DCF 互操作数据</translation>
    </message>
    <message>
        <source>Flash Energy</source>
        <translation>闪光强度</translation>
    </message>
    <message>
        <source>Spatial Frequency Response</source>
        <translation>空间频率响应</translation>
    </message>
    <message>
        <source>Focal Plane X Resolution</source>
        <translation>焦平面 X 分辨率</translation>
    </message>
    <message>
        <source>Focal Plane Y Resolution</source>
        <translation>焦平面 Y 分辨率</translation>
    </message>
    <message>
        <source>Focal Plane Resolution Unit</source>
        <translation>焦平面分辨率单位</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>主体位置</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>曝光指数</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>感应方式</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>文件来源</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>场景类型</translation>
    </message>
    <message>
        <source>CFA Pattern</source>
        <translation>CFA 模式</translation>
    </message>
    <message>
        <source>Custom Rendered</source>
        <translation>自定义处理</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>数码变焦比</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>35mm 等效焦距</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>场景拍摄类型</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>增益控制</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Device Setting Description</source>
        <translation>设备设置描述</translation>
    </message>
    <message>
        <source>Subject Distance Range</source>
        <translation>拍摄距离范围</translation>
    </message>
    <message>
        <source>Image Unique ID</source>
        <translation>图像唯一 ID</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>相机所有者</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>机身序列号</translation>
    </message>
    <message>
        <source>Lens Specification</source>
        <translation>镜头规格</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>镜头制造商</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>镜头型号</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>镜头序列号</translation>
    </message>
    <message>
        <source>Image Title</source>
        <translation>图像标题</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>摄影师</translation>
    </message>
    <message>
        <source>Image Editor</source>
        <translation>图像编辑者</translation>
    </message>
    <message>
        <source>Camera Firmware</source>
        <translation>相机固件</translation>
    </message>
    <message>
        <source>RAW Developing Software</source>
        <translation>RAW 处理软件</translation>
    </message>
    <message>
        <source>Image Editing Software</source>
        <translation>图像编辑软件</translation>
    </message>
    <message>
        <source>Metadata Editing Software</source>
        <translation>元数据编辑软件</translation>
    </message>
    <message>
        <source>Composite Image</source>
        <translation>合成图像</translation>
    </message>
    <message>
        <source>Source Image Number of Composite Image</source>
        <translation>合成图像的源图像数</translation>
    </message>
    <message>
        <source>Source Exposure Times of Composite Image</source>
        <translation>合成图像的源曝光时间</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Interoperability Index</source>
        <translation>互操作索引</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>互操作版本</translation>
    </message>
    <message>
        <source>Related Image File Format</source>
        <translation>相关图像文件格式</translation>
    </message>
    <message>
        <source>Related Image Width</source>
        <translation>相关图像宽度</translation>
    </message>
    <message>
        <source>Related Image Length</source>
        <translation>相关图像长度</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>GPS 版本</translation>
    </message>
    <message>
        <source>GPS Latitude Reference</source>
        <translation>GPS 纬度参考</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>GPS 纬度</translation>
    </message>
    <message>
        <source>GPS Longitude Reference</source>
        <translation>GPS 经度参考</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>GPS 经度</translation>
    </message>
    <message>
        <source>GPS Altitude Reference</source>
        <translation>GPS 海拔参考</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>GPS 海拔</translation>
    </message>
    <message>
        <source>GPS Time Stamp</source>
        <translation>GPS 时间戳</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>GPS 卫星</translation>
    </message>
    <message>
        <source>GPS Status</source>
        <translation>GPS 状态</translation>
    </message>
    <message>
        <source>GPS Measure Mode</source>
        <translation>GPS 测量模式</translation>
    </message>
    <message>
        <source>GPS DOP</source>
        <translation>GPS 精度因子</translation>
    </message>
    <message>
        <source>GPS Speed Reference</source>
        <translation>GPS 速度单位</translation>
    </message>
    <message>
        <source>GPS Speed</source>
        <translation>GPS 速度</translation>
    </message>
    <message>
        <source>GPS Track Reference</source>
        <translation>GPS 方向参考</translation>
    </message>
    <message>
        <source>GPS Track</source>
        <translation>GPS 方向</translation>
    </message>
    <message>
        <source>GPS Image Direction Reference</source>
        <translation>GPS 图像方向参考</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>GPS 图像方向</translation>
    </message>
    <message>
        <source>GPS Map Datum</source>
        <translation>GPS 大地基准</translation>
    </message>
    <message>
        <source>GPS Destination Latitude Reference</source>
        <translation>GPS 目标纬度参考</translation>
    </message>
    <message>
        <source>GPS Destination Latitude</source>
        <translation>GPS 目标纬度</translation>
    </message>
    <message>
        <source>GPS Destination Longitude Reference</source>
        <translation>GPS 目标经度参考</translation>
    </message>
    <message>
        <source>GPS Destination Longitude</source>
        <translation>GPS 目标经度</translation>
    </message>
    <message>
        <source>GPS Destination Bearing Reference</source>
        <translation>GPS 目标方位参考</translation>
    </message>
    <message>
        <source>GPS Destination Bearing</source>
        <translation>GPS 目标方位</translation>
    </message>
    <message>
        <source>GPS Destination Distance Reference</source>
        <translation>GPS 目标距离参考</translation>
    </message>
    <message>
        <source>GPS Destination Distance</source>
        <translation>GPS 目标距离</translation>
    </message>
    <message>
        <source>GPS Processing Method</source>
        <translation>GPS 处理方法</translation>
    </message>
    <message>
        <source>GPS Area Information</source>
        <translation>GPS 区域信息</translation>
    </message>
    <message>
        <source>GPS Date Stamp</source>
        <translation>GPS 日期戳</translation>
    </message>
    <message>
        <source>GPS Differential</source>
        <translation>GPS 差分校正</translation>
    </message>
    <message>
        <source>GPS HPositioning Error</source>
        <translation>GPS 水平定位误差</translation>
    </message>
    <message>
        <source>JFIF Version</source>
        <translation>JFIF 版本</translation>
    </message>
    <message>
        <source>Density Unit</source>
        <translation>密度单位</translation>
    </message>
    <message>
        <source>X Density</source>
        <translation>X 密度</translation>
    </message>
    <message>
        <source>Y Density</source>
        <translation>Y 密度</translation>
    </message>
    <message>
        <source>Thumbnail Width</source>
        <translation>缩略图宽度</translation>
    </message>
    <message>
        <source>Thumbnail Height</source>
        <translation>缩略图高度</translation>
    </message>
    <message>
        <source>dpi</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>dpi</translation>
    </message>
    <message>
        <source>dpc</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>dpc</translation>
    </message>
    <message>
        <source>No Units</source>
        <translation>无单位</translation>
    </message>
    <message>
        <source>GPS N</source>
        <translation>北纬</translation>
    </message>
    <message>
        <source>GPS E</source>
        <translation>东经</translation>
    </message>
    <message>
        <source>GPS S</source>
        <translation>南纬</translation>
    </message>
    <message>
        <source>GPS W</source>
        <translation>西经</translation>
    </message>
    <message>
        <source>GPS Latitude format</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>GPS Longitude format</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Little Endian</source>
        <translation>小端序</translation>
    </message>
    <message>
        <source>Big Endian</source>
        <translation>大端序</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>无穷远</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>未压缩</translation>
    </message>
    <message>
        <source>LZW</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>LZW</translation>
    </message>
    <message>
        <source>JPEG Compression</source>
        <translation>JPEG 压缩</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>PackBits</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>RGB</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Palette Color</source>
        <translation>调色板颜色</translation>
    </message>
    <message>
        <source>Transparency Mask</source>
        <translation>透明蒙版</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>YCbCr</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>YCbCr</translation>
    </message>
    <message>
        <source>Lab</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>Lab</translation>
    </message>
    <message>
        <source>1 Top-Left</source>
        <translation>1 上/左</translation>
    </message>
    <message>
        <source>2 Top-Right</source>
        <translation>2 上/右</translation>
    </message>
    <message>
        <source>3 Bottom-Right</source>
        <translation>3 下/右</translation>
    </message>
    <message>
        <source>4 Bottom-Left</source>
        <translation>4 下/左</translation>
    </message>
    <message>
        <source>5 Left-Top</source>
        <translation>5 左/上</translation>
    </message>
    <message>
        <source>6 Right-Top</source>
        <translation>6 右/上</translation>
    </message>
    <message>
        <source>7 Right-Bottom</source>
        <translation>7 右/下</translation>
    </message>
    <message>
        <source>8 Left-Bottom</source>
        <translation>8 左/下</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Co-sited</source>
        <translation>共址</translation>
    </message>
    <message>
        <source>Not Defined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Normal Program</source>
        <translation>标准程序</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>光圈优先</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>快门优先</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>创意程序</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>运动程序</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>人像模式</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>风景模式</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Center Weighted Average</source>
        <translation>中央重点平均</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>点测光</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>多点测光</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>评价测光</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>局部测光</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>日光</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>荧光灯</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>钨丝灯</translation>
    </message>
    <message>
        <source>Fine Weather</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>Cloudy Weather</source>
        <translation>阴天</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Daylight Fluorescent</source>
        <translation>日光荧光灯</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>标准光源 A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>标准光源 B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>标准光源 C</translation>
    </message>
    <message>
        <source>D55</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO Studio Tungsten</source>
        <translation>ISO 影棚钨丝灯</translation>
    </message>
    <message>
        <source>Other Light Source</source>
        <translation>其他光源</translation>
    </message>
    <message>
        <source>Day White Fluorescent</source>
        <translation>日白色荧光灯</translation>
    </message>
    <message>
        <source>Cool White Fluorescent</source>
        <translation>冷白色荧光灯</translation>
    </message>
    <message>
        <source>White Fluorescent</source>
        <translation>白色荧光灯</translation>
    </message>
    <message>
        <source>Day White Fluorescent 0230</source>
        <translation>日白色荧光灯 0230</translation>
    </message>
    <message>
        <source>Cool White Fluorescent 0230</source>
        <translation>冷白色荧光灯 0230</translation>
    </message>
    <message>
        <source>White Fluorescent 0230</source>
        <translation>白色荧光灯 0230</translation>
    </message>
    <message>
        <source>Warm White Fluorescent</source>
        <translation>暖白色荧光灯</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Scanner of Transparent Type</source>
        <translation>透射式扫描仪</translation>
    </message>
    <message>
        <source>Scanner of Reflex Type</source>
        <translation>反射式扫描仪</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>数码相机 (DSC)</translation>
    </message>
    <message>
        <source>Directly Photographed Image</source>
        <translation>直接拍摄的图像</translation>
    </message>
    <message>
        <source>Normal Process</source>
        <translation>正常处理</translation>
    </message>
    <message>
        <source>Custom Process</source>
        <translation>自定义处理</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Manual Exposure</source>
        <translation>手动曝光</translation>
    </message>
    <message>
        <source>Auto Bracket</source>
        <translation>自动包围曝光</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>手动白平衡</translation>
    </message>
    <message>
        <source>Did not Fire</source>
        <translation>未闪光</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>已闪光</translation>
    </message>
    <message>
        <source>Fired, Return Light not Detected</source>
        <translation>已闪光，未检测到回闪</translation>
    </message>
    <message>
        <source>Fired, Return Light Detected</source>
        <translation>已闪光，检测到回闪</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode</source>
        <translation>已闪光，强制闪光模式</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light not Detected</source>
        <translation>已闪光，强制闪光模式，未检测到回闪</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Return Light Detected</source>
        <translation>已闪光，强制闪光模式，检测到回闪</translation>
    </message>
    <message>
        <source>Did not Fire, Compulsory Flash Suppression Mode</source>
        <translation>未闪光，强制禁止闪光模式</translation>
    </message>
    <message>
        <source>Did not Fire, Auto Mode</source>
        <translation>未闪光，自动模式</translation>
    </message>
    <message>
        <source>Fired, Auto Mode</source>
        <translation>已闪光，自动模式</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected</source>
        <translation>已闪光，自动模式，未检测到回闪</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected</source>
        <translation>已闪光，自动模式，检测到回闪</translation>
    </message>
    <message>
        <source>No Flash Function</source>
        <translation>无闪光功能</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode</source>
        <translation>已闪光，防红眼模式</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>已闪光，防红眼模式，未检测到回闪</translation>
    </message>
    <message>
        <source>Fired, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>已闪光，防红眼模式，检测到回闪</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode</source>
        <translation>已闪光，强制闪光模式，防红眼模式</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected</source>
        <translation>已闪光，强制闪光模式，防红眼模式，未检测到回闪</translation>
    </message>
    <message>
        <source>Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected</source>
        <translation>已闪光，强制闪光模式，防红眼模式，检测到回闪</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Red-eye Reduction Mode</source>
        <translation>已闪光，自动模式，防红眼模式</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode</source>
        <translation>已闪光，自动模式，未检测到回闪，防红眼模式</translation>
    </message>
    <message>
        <source>Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode</source>
        <translation>已闪光，自动模式，检测到回闪，防红眼模式</translation>
    </message>
    <message>
        <source>One-Chip Color Area Sensor</source>
        <translation>单芯片彩色区域传感器</translation>
    </message>
    <message>
        <source>Two-Chip Color Area Sensor</source>
        <translation>双芯片彩色区域传感器</translation>
    </message>
    <message>
        <source>Three-Chip Color Area Sensor</source>
        <translation>三芯片彩色区域传感器</translation>
    </message>
    <message>
        <source>Color Sequential Area Sensor</source>
        <translation>彩色顺序区域传感器</translation>
    </message>
    <message>
        <source>Trilinear Sensor</source>
        <translation>三线传感器</translation>
    </message>
    <message>
        <source>Color Sequential Linear Sensor</source>
        <translation>彩色顺序线性传感器</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>风景</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>人像</translation>
    </message>
    <message>
        <source>Night Scene</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Low Gain Up</source>
        <translation>低增益提高</translation>
    </message>
    <message>
        <source>High Gain Up</source>
        <translation>高增益提高</translation>
    </message>
    <message>
        <source>Low Gain Down</source>
        <translation>低增益降低</translation>
    </message>
    <message>
        <source>High Gain Down</source>
        <translation>高增益降低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>柔和</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>强烈</translation>
    </message>
    <message>
        <source>Low Saturation</source>
        <translation>低饱和度</translation>
    </message>
    <message>
        <source>High Saturation</source>
        <translation>高饱和度</translation>
    </message>
    <message>
        <source>Soft Sharpness</source>
        <translation>柔和锐度</translation>
    </message>
    <message>
        <source>Hard Sharpness</source>
        <translation>强烈锐度</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>微距</translation>
    </message>
    <message>
        <source>Close View</source>
        <translation>近景</translation>
    </message>
    <message>
        <source>Distant View</source>
        <translation>远景</translation>
    </message>
    <message>
        <source>GPS Above Sea Level</source>
        <translation>海平面以上</translation>
    </message>
    <message>
        <source>GPS Below Sea Level</source>
        <translation>海平面以下</translation>
    </message>
    <message>
        <source>GPS Above Ellipsoidal Surface</source>
        <translation>椭球面以上</translation>
    </message>
    <message>
        <source>GPS Below Ellipsoidal Surface</source>
        <translation>椭球面以下</translation>
    </message>
</context>
<context>
    <name>LeftDates</name>
    <message>
        <source>XMP packet at byte %1 left as it is (it does not parse)</source>
        <translation>字节 %1 处的 XMP 数据包保持原样（无法解析）</translation>
    </message>
    <message>
        <source>PNG text &quot;%1&quot; at byte %2 left as it is (no form this program can write back)</source>
        <translation>字节 %2 处的 PNG 文本“%1”保持原样（本程序无法写回这种形式）</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (the new date has no text of its length)</source>
        <translation>%1 %2 保持原样（新日期无法写成同样长度的文本）</translation>
    </message>
    <message>
        <source>%1 %2 left as it is (no date this program can write back)</source>
        <translation>%1 %2 保持原样（不是本程序能写回的日期）</translation>
    </message>
</context>
<context>
    <name>LeftDatesAlert</name>
    <message numerus="yes">
        <source>%n date(s) could not follow the change and were left as they are.</source>
        <translation>
            <numerusform>%n 个日期无法随更改移动，已保持原样。</numerusform>
        </translation>
    </message>
    <message>
        <source>The photos&apos; other dates were saved. Other programs may show these dates as they were.</source>
        <translation>照片的其他日期已保存。其他程序可能仍按原样显示这些日期。</translation>
    </message>
</context>
<context>
    <name>MessageBoxList</name>
    <message numerus="yes">
        <source>… and %n more, listed under Show Details.</source>
        <translation>
            <numerusform>……另有 %n 项，列在“显示详细信息”中。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <source>The pattern holds %1, which is no field it knows.</source>
        <translation>模式中含有 %1，这不是它认识的字段。</translation>
    </message>
    <message>
        <source>A file name cannot hold &quot;/&quot; or NUL, nor be empty, &quot;.&quot; or &quot;..&quot;.</source>
        <translation>文件名不能包含“/”或 NUL，也不能为空、“.”或“..”。</translation>
    </message>
</context>
<context>
    <name>RenameExecution</name>
    <message>
        <source>It was not renamed: a rename before it in its folder failed.</source>
        <translation>未改名:同一文件夹中之前的一次改名失败了。</translation>
    </message>
</context>
<context>
    <name>RenamePlanner</name>
    <message>
        <source>The photo has no date to name it after.</source>
        <translation>照片没有可用于命名的日期。</translation>
    </message>
    <message>
        <source>No free name of the template is left for the photo.</source>
        <translation>模板已没有可供该照片使用的空闲名称。</translation>
    </message>
    <message>
        <source>The new name would be longer than the 255 bytes a file name may have.</source>
        <translation>新名称将超过文件名允许的 255 字节。</translation>
    </message>
</context>
<context>
    <name>SaveJournal</name>
    <message>
        <source>Save %1 (%2), begun %3, was not finished.</source>
        <translation>保存 %1（%2）于 %3 开始，但未完成。</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold its new dates.</source>
        <translation>
            <numerusform>%n 张照片已是此次保存的新日期。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) still hold their old dates.</source>
        <translation>
            <numerusform>%n 张照片仍是原来的日期。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) hold some old and some new dates.</source>
        <translation>
            <numerusform>%n 张照片同时含有原日期和新日期。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be left alone either way:</source>
        <translation>
            <numerusform>无论如何，%n 张照片都不会改动：</numerusform>
        </translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>它不是普通文件。</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be written: %2</source>
        <translation>无法写入 %1 中的保存日志：%2</translation>
    </message>
    <message>
        <source>Another file has taken its place since the save.</source>
        <translation>保存之后，另一个文件取代了它。</translation>
    </message>
    <message>
        <source>Its size has changed since the save.</source>
        <translation>保存之后，它的大小发生了变化。</translation>
    </message>
    <message>
        <source>Another program has changed its dates since the save.</source>
        <translation>保存之后，另一个程序更改了它的日期。</translation>
    </message>
    <message>
        <source>It no longer holds the dates this save wrote.</source>
        <translation>它已不再包含此次保存写入的日期。</translation>
    </message>
    <message>
        <source>It already holds these dates.</source>
        <translation>它已包含这些日期。</translation>
    </message>
    <message>
        <source>The journal holds two different records of it.</source>
        <translation>日志中有关于它的两条不同记录。</translation>
    </message>
    <message>
        <source>The journal holds no save %1.</source>
        <translation>日志中没有保存 %1。</translation>
    </message>
    <message>
        <source>The save journal in %1 cannot be read: %2</source>
        <translation>无法读取 %1 中的保存日志：%2</translation>
    </message>
    <message>
        <source>Nothing was written: save %1 was interrupted and is not resolved yet. Complete it or roll it back first, in Chronoscribe or with chronoscribe-cli recover.</source>
        <translation>未写入任何内容：保存 %1 被中断，尚未解决。请先在 Chronoscribe 中或用 chronoscribe-cli recover 完成或回滚它。</translation>
    </message>
    <message>
        <source>Save %1 is still in progress, in another window or another program.</source>
        <translation>保存 %1 仍在另一个窗口或另一个程序中进行。</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于另一个用户</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>其他用户可以写入它</translation>
    </message>
    <message>
        <source>It is not a photo or sidecar of a kind Chronoscribe reads.</source>
        <translation>它不是 Chronoscribe 能读取的照片或附属文件。</translation>
    </message>
    <message>
        <source>Nothing was written: the journal holds a damaged record (it reads as save %1) that may be a save interrupted in its photos. Roll back what can be read with chronoscribe-cli recover --roll-back; once you have checked the photos, chronoscribe-cli recover --forget %1 lets the record go.</source>
        <translation>未写入任何内容：日志中有一条损坏的记录（读作保存 %1），可能是一次在写照片时中断的保存。请用 chronoscribe-cli recover --roll-back 回滚能读取的部分；检查照片后，用 chronoscribe-cli recover --forget %1 放弃该记录。</translation>
    </message>
    <message>
        <source>The journal holds no damaged record that reads as save %1.</source>
        <translation>日志中没有读作保存 %1 的损坏记录。</translation>
    </message>
    <message>
        <source>The journal&apos;s record of it names bytes that are not of the kind it says (a date, an offset, a checksum): it was not written by a save.</source>
        <translation>日志记录所指的字节不属于其声明的类型（日期、时差、校验和）：该记录并非由保存写入。</translation>
    </message>
    <message>
        <source>shift back by %1</source>
        <translation>向后平移 %1</translation>
    </message>
    <message>
        <source>shift by %1</source>
        <translation>平移 %1</translation>
    </message>
    <message>
        <source>dates from the file names, pattern %1</source>
        <translation>取自文件名的日期，模式 %1</translation>
    </message>
    <message>
        <source>dates from another date: %1</source>
        <translation>取自另一日期的日期：%1</translation>
    </message>
    <message>
        <source>set to %1</source>
        <translation>设为 %1</translation>
    </message>
    <message>
        <source>times spread: %1</source>
        <translation>时间均匀分布：%1</translation>
    </message>
    <message>
        <source>time zone %1</source>
        <translation>时区 %1</translation>
    </message>
    <message>
        <source>synchronized with reference photo %1</source>
        <translation>与参考照片 %1 同步</translation>
    </message>
    <message>
        <source>saved from a window</source>
        <translation>从窗口保存</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>dates from the file names</source>
        <translation>取自文件名的日期</translation>
    </message>
    <message>
        <source>dates from the modification times</source>
        <translation>取自修改时间的日期</translation>
    </message>
    <message>
        <source>synchronized with GPS time, zone %1</source>
        <translation>与 GPS 时间同步，时区 %1</translation>
    </message>
    <message>
        <source>synchronized with GPS time</source>
        <translation>与 GPS 时间同步</translation>
    </message>
    <message>
        <source>pasted dates</source>
        <translation>粘贴的日期</translation>
    </message>
    <message>
        <source>back to the saved dates</source>
        <translation>恢复为已保存的日期</translation>
    </message>
    <message>
        <source>undo of save %1</source>
        <translation>撤销保存 %1</translation>
    </message>
    <message>
        <source>redo of save %1</source>
        <translation>重做保存 %1</translation>
    </message>
    <message>
        <source>completion of interrupted save %1</source>
        <translation>完成中断的保存 %1</translation>
    </message>
    <message>
        <source>roll-back of interrupted save %1</source>
        <translation>回滚中断的保存 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) have their new names.</source>
        <translation>
            <numerusform>%n 个文件已是新名称。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have their old names.</source>
        <translation>
            <numerusform>%n 个文件仍是原名称。</numerusform>
        </translation>
    </message>
    <message>
        <source>It has neither its old nor its new name: another program renamed, moved or removed it since the save.</source>
        <translation>它既不是原名称也不是新名称:保存后另一个程序将其改名、移动或删除了。</translation>
    </message>
    <message>
        <source>Names after dates are put back all together or not at all, in the order the saves were made.</source>
        <translation>按日期的命名要么全部一起恢复,要么都不恢复,并按保存的先后顺序进行。</translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>保存 %1 之后又更改了这些照片。请先撤销保存 %1。</translation>
    </message>
</context>
<context>
    <name>ShownDates</name>
    <message>
        <source>Shown in local time, %1; the file holds %2 UTC.</source>
        <translation>以本地时间显示，%1；文件中保存的是 %2 UTC。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AboutDialog</name>
    <message>
        <source>About Chronoscribe</source>
        <translation>关于 Chronoscribe</translation>
    </message>
    <message>
        <source>Corrects the recorded dates and times of photographs.</source>
        <translation>校正照片记录的日期和时间。</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>许可证：%1</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1（不可用）</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>基于 %1。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::AppController</name>
    <message>
        <source>Hide Information</source>
        <translation>隐藏信息</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>A save was interrupted before it finished.</source>
        <translation>有一次保存在完成之前被中断。</translation>
    </message>
    <message>
        <source>Complete gives every photo of it its new dates, Roll Back puts its old dates back. Until then nothing is saved.</source>
        <translation>“完成”使其中每张照片都获得新日期，“回滚”恢复原日期。在此之前不会保存任何内容。</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Roll Back</source>
        <translation>回滚</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Some photos of the interrupted save were left as they are.</source>
        <translation>中断的保存中有些照片保持原样。</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>在 %1 中：</translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was completed: %n photo(s) written.</source>
        <translation>
            <numerusform>已完成中断的保存：写入 %n 张照片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interrupted save was rolled back: %n photo(s) written.</source>
        <translation>
            <numerusform>已回滚中断的保存：写入 %n 张照片。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::CameraFilterBar</name>
    <message>
        <source>Came&amp;ra:</source>
        <translation>相机(&amp;R):</translation>
    </message>
    <message>
        <source>Show the photos of one camera only</source>
        <translation>只显示一台相机的照片</translation>
    </message>
    <message>
        <source>Apply and the commands of the Edit and Tools menus change only the photos shown.</source>
        <translation>“应用”以及“编辑”和“工具”菜单中的命令只更改显示的照片。</translation>
    </message>
    <message numerus="yes">
        <source>All Cameras (%n photo(s))</source>
        <translation>
            <numerusform>所有相机（%n 张照片）</numerusform>
        </translation>
    </message>
    <message>
        <source>No Camera Named</source>
        <translation>未注明相机</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1，序列号 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n photo(s))</source>
        <translation>
            <numerusform>%1（%n 张照片）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::ChangePanel</name>
    <message>
        <source>Backward</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>推后</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>设定时间</translation>
    </message>
    <message>
        <source>Shift the dates backward or forward, or set them to one date and time</source>
        <translation>将日期提前或推后，或设为同一日期和时间</translation>
    </message>
    <message>
        <source>Shift the dates</source>
        <translation>调整日期</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>幅度：</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>更改：</translation>
    </message>
    <message>
        <source>Some dates would leave the range 0001-01-01 to 9999-12-31.</source>
        <translation>某些日期会超出 0001-01-01 至 9999-12-31 的范围。</translation>
    </message>
    <message>
        <source>Backward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>提前</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>Shift the dates ... by:</comment>
        <translation>推后</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>应用(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>年(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>月(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>日(&amp;D)</translation>
    </message>
    <message>
        <source>Ho&amp;ur</source>
        <translation>时(&amp;U)</translation>
    </message>
    <message>
        <source>Mi&amp;nute</source>
        <translation>分(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Second</source>
        <translation>秒(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>拍摄时间(&amp;O)</translation>
    </message>
    <message>
        <source>Di&amp;gitized</source>
        <translation>数字化时间(&amp;G)</translation>
    </message>
    <message>
        <source>Ed&amp;ited Date</source>
        <translation>编辑时间(&amp;I)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockDialog</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>New Original</source>
        <translation>新拍摄时间</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>某个日期会超出 1 至 9999 年的范围。</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>偏移标签将变为 %1。</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>无日期时间</translation>
    </message>
    <message>
        <source>No date would change.</source>
        <translation>没有日期会改变。</translation>
    </message>
    <message>
        <source>None of the checked photos takes part in this correction.</source>
        <translation>勾选的照片都不参与此次校正。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockNote</name>
    <message>
        <source>No offset tag to update.</source>
        <translation>没有可更新的偏移标签。</translation>
    </message>
    <message>
        <source>An offset tag cannot be updated in place.</source>
        <translation>无法原地更新偏移标签。</translation>
    </message>
    <message>
        <source>Left alone: other camera.</source>
        <translation>未改动：其他相机。</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from.</source>
        <translation>未改动：没有 OffsetTimeOriginal，也没有 --from。</translation>
    </message>
    <message>
        <source>Left alone: no DateTimeOriginal.</source>
        <translation>未改动：没有 DateTimeOriginal。</translation>
    </message>
    <message>
        <source>No GPS date and time.</source>
        <translation>没有 GPS 日期和时间。</translation>
    </message>
    <message>
        <source>No offset tag and no --zone: its clock error is unknown.</source>
        <translation>没有偏移标签，也没有 --zone：时钟误差未知。</translation>
    </message>
    <message>
        <source>Left alone: no photo of this camera has a GPS time.</source>
        <translation>未改动：此相机的照片都没有 GPS 时间。</translation>
    </message>
    <message>
        <source>Left alone: the interval is too large.</source>
        <translation>未改动：间隔太大。</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, and no zone chosen under “The camera’s clock was set for”.</source>
        <translation>未改动：没有 OffsetTimeOriginal，也未在“相机时钟所设的时区”下选择时区。</translation>
    </message>
    <message>
        <source>No offset tag, and no zone chosen under “Read the clocks in zone”: its clock error is unknown.</source>
        <translation>没有偏移标签，也未在“按此时区读取时钟”下选择时区：时钟误差未知。</translation>
    </message>
    <message>
        <source>Left alone: its times are UTC and name the same moment in any zone.</source>
        <translation>保持不变：其时间为 UTC，在任何时区都表示同一时刻。</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC dates name different zones.</source>
        <translation>未改动：没有 OffsetTimeOriginal，也没有 --from，且其 XMP 与 IPTC 日期给出的时区不同。</translation>
    </message>
    <message>
        <source>Left alone: no OffsetTimeOriginal, no zone chosen under “The camera’s clock was set for”, and its XMP and IPTC dates name different zones.</source>
        <translation>未改动：没有 OffsetTimeOriginal，未在“相机时钟所设的时区”下选择时区，且其 XMP 与 IPTC 日期给出的时区不同。</translation>
    </message>
    <message>
        <source>Zone taken from its XMP and IPTC dates: %1.</source>
        <translation>时区取自其 XMP 与 IPTC 日期：%1。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ClockSync</name>
    <message>
        <source>The reference photo has no DateTimeOriginal.</source>
        <translation>参考照片没有 DateTimeOriginal。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date-time: give it as YYYY:MM:DD HH:MM:SS.</source>
        <translation>“%1”不是日期时间：请按 YYYY:MM:DD HH:MM:SS 的格式输入。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::CopyDateDialog</name>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>将一个日期复制到其他日期…</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>数字化时间</translation>
    </message>
    <message>
        <source>Copy the date:</source>
        <translation>复制此日期：</translation>
    </message>
    <message>
        <source>No other date is chosen to change in the window.</source>
        <translation>窗口中未选择要更改的其他日期。</translation>
    </message>
    <message>
        <source>The other dates become %1.</source>
        <translation>其他日期变为 %1。</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>编辑时间</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatePicker</name>
    <message>
        <source>Multiple Values</source>
        <translation>多个值</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Subsecond</source>
        <translation>亚秒</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A field of a date picker for assistive tools: &quot;Year of Date Time Original&quot;.</extracomment>
        <translation>%2的%1</translation>
    </message>
    <message>
        <source>Stepper</source>
        <extracomment>The up and down arrows of a date picker, for assistive tools: &quot;Stepper of Date Time Original&quot;.</extracomment>
        <translation>步进器</translation>
    </message>
    <message>
        <source>Stepper of %1</source>
        <translation>%1 的步进器</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DatesDialog</name>
    <message numerus="yes">
        <source>%n photo(s) get new dates.</source>
        <translation>
            <numerusform>%n 张照片将获得新日期。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n 张照片没有日期，保持不变。</numerusform>
        </translation>
    </message>
    <message>
        <source>Left alone: its name gives no date.</source>
        <translation>未改动：名称中没有日期。</translation>
    </message>
    <message>
        <source>Left alone: no modification time to take.</source>
        <translation>未改动：没有可用的修改时间。</translation>
    </message>
    <message>
        <source>Left alone: no such date to copy.</source>
        <translation>未改动：没有可复制的该日期。</translation>
    </message>
    <message>
        <source>Left alone: it holds none of the dates to set.</source>
        <translation>未改动：没有任何要设置的日期。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DayCalculatorWindow</name>
    <message numerus="yes">
        <source>days</source>
        <translation>
            <numerusform>%1 天</numerusform>
        </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>天数计算器</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
</context>
<context>
    <name>chronoscribe::Document</name>
    <message>
        <source>The file was changed by another program after it was opened.</source>
        <translation>文件在打开后被另一个程序更改。</translation>
    </message>
    <message>
        <source>Save a file Failed.</source>
        <translation>无法保存“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>Save files Failed.</source>
        <translation>
            <numerusform>有 %1 个文件无法保存。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Completed:</source>
        <translation>已保存的文件：%1</translation>
    </message>
    <message>
        <source>The dates were written, but the file could not be read again.</source>
        <translation>日期已写入，但无法重新读取文件。</translation>
    </message>
    <message>
        <source>A date lies outside the years 1 to 9999.</source>
        <translation>某个日期超出 1 至 9999 年的范围。</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销%1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做%1(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>The document has unsaved changes. Do you want to save the changes before closing?</source>
        <comment>Do you want to save the changes made to “%1”?</comment>
        <translation>是否保存对“%1”所做的更改？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>如果不保存，您的更改将会丢失。</translation>
    </message>
    <message>
        <source>“%1” is read-only: %2</source>
        <translation>“%1”为只读：%2</translation>
    </message>
    <message>
        <source>%1 [Read-Only]</source>
        <translation>%1 [只读]</translation>
    </message>
    <message>
        <source>The dates already written were put back.</source>
        <translation>已写入的日期已恢复原样。</translation>
    </message>
    <message>
        <source>These dates may hold their new values: %1.</source>
        <translation>这些日期可能已是新值：%1。</translation>
    </message>
    <message>
        <source>The new dates of “%1” were written but could not be confirmed on disk.</source>
        <translation>“%1”的新日期已写入，但无法在磁盘上确认。</translation>
    </message>
    <message>
        <source>the new dates were written but could not be confirmed on disk</source>
        <translation>新日期已写入，但无法在磁盘上确认</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>该文件已不存在。</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk.</source>
        <translation>新日期已写入，但无法在磁盘上确认。</translation>
    </message>
    <message>
        <source>The new dates were written but could not be confirmed on disk:</source>
        <translation>新日期已写入，但无法在磁盘上确认：</translation>
    </message>
    <message>
        <source>The same file is also open as “%1”, whose dates were saved instead.</source>
        <translation>同一文件也以“%1”打开，已改为保存其日期。</translation>
    </message>
    <message>
        <source>The sidecar “%1”: %2</source>
        <translation>附属文件“%1”：%2</translation>
    </message>
    <message>
        <source>These dates do not fit the file&apos;s time fields: %1. Nothing was written.</source>
        <translation>这些日期不适合文件的时间字段：%1。未写入任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>There are multiple documents with unsaved changes. Do you want to save them before closing?</source>
        <comment>There are %n photo(s) with unsaved changes. Do you want to save them before closing?</comment>
        <translation>
            <numerusform>有 %n 张照片的更改尚未保存。是否在关闭前保存？</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no date and time to paste.</source>
        <translation>剪贴板中没有可粘贴的日期和时间。</translation>
    </message>
    <message>
        <source>Paste takes a date and time such as “%1” or “%2” of the years 0001 to 9999, or the dates as Copy gives them.</source>
        <translation>粘贴接受 0001 至 9999 年间“%1”或“%2”这样的日期和时间，或“复制”给出的日期。</translation>
    </message>
    <message>
        <source>These dates cannot be written where the file holds them: %1. Nothing was written.</source>
        <translation>这些日期无法写入文件存放它们的位置：%1。未写入任何内容。</translation>
    </message>
    <message>
        <source>Not saved: the save was stopped before this photo.</source>
        <translation>未保存：保存在此照片之前已停止。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read to add the dates it lacks.</source>
        <translation>无法读取文件 %1，因此无法添加其缺少的日期。</translation>
    </message>
    <message>
        <source>The sub-seconds .%1 need more digits than %2 holds (.%3). Nothing was written.</source>
        <translation>亚秒值 .%1 所需的位数多于 %2 所能容纳的位数 (.%3)。未写入任何内容。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::DocumentController</name>
    <message>
        <source>Could not be opened.</source>
        <translation>无法打开“%1”。</translation>
    </message>
    <message>
        <source>The files could not be opened.</source>
        <translation>无法打开这些文件。</translation>
    </message>
    <message>
        <source>It uses a file format that Chronoscribe does not recognize.</source>
        <translation>它使用 Chronoscribe 无法识别的文件格式。</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>原因未知。</translation>
    </message>
    <message>
        <source>How would you like to open them?</source>
        <translation>要如何打开它们？</translation>
    </message>
    <message>
        <source>Open in One Window</source>
        <translation>在一个窗口中打开</translation>
    </message>
    <message>
        <source>Open in Separate Windows</source>
        <translation>在多个窗口中打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>它不是普通文件。</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>权限被拒绝。</translation>
    </message>
    <message>
        <source>No such file.</source>
        <translation>没有该文件。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>它是文件夹。</translation>
    </message>
    <message numerus="yes">
        <source>You are opening multiple files.</source>
        <comment>You are opening %n file(s).</comment>
        <translation>
            <numerusform>您正在打开 %n 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>It begins as a JPEG, but its picture is cut short or damaged.</source>
        <translation>它以 JPEG 开头，但其图像被截断或已损坏。</translation>
    </message>
    <message>
        <source>There is no photo to open.</source>
        <translation>没有可打开的照片。</translation>
    </message>
    <message>
        <source>Nothing in %1 is a photo or movie that Chronoscribe opens.</source>
        <translation>%1 中没有 Chronoscribe 能打开的照片或视频。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::FinishNotice</name>
    <message>
        <source>Photos saved</source>
        <translation>照片已保存</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) saved.</source>
        <translation>
            <numerusform>已保存 %Ln 张照片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Photos opened</source>
        <translation>照片已打开</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s) opened.</source>
        <translation>
            <numerusform>已打开 %Ln 张照片。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::GpsSyncDialog</name>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>与 GPS 同步…</translation>
    </message>
    <message>
        <source>Only the photos’ offset tags</source>
        <translation>仅照片的偏移标签</translation>
    </message>
    <message>
        <source>Read the clocks in zone:</source>
        <translation>按此时区读取时钟：</translation>
    </message>
    <message>
        <source>Unknown camera</source>
        <translation>未知相机</translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error %2 (from %3 of its %n photo(s))</source>
        <translation>
            <numerusform>%1：时钟误差 %2（基于其 %n 张照片中的 %3 张）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)</source>
        <translation>
            <numerusform>%1：时钟误差未知（%n 张照片中没有带 GPS 时间和时区的）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe 帮助</translation>
    </message>
    <message>
        <source>About Chronoscribe</source>
        <translation>关于 Chronoscribe</translation>
    </message>
</context>
<context>
    <name>chronoscribe::HelpWindow</name>
    <message>
        <source>Chronoscribe Help</source>
        <translation>Chronoscribe 帮助</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoTableModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>%1 → %2 when saved</source>
        <translation>%1 → %2（保存时）</translation>
    </message>
</context>
<context>
    <name>chronoscribe::InfoWindow</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalDialog</name>
    <message>
        <source>Adjust by Offset</source>
        <translation>按间隔调整</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>拍摄时间：</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>数字化时间：</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>编辑时间：</translation>
    </message>
</context>
<context>
    <name>chronoscribe::IntervalTexts</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n 年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressBar</name>
    <message>
        <source>Dates can be changed once every photo is read.</source>
        <translation>读取完所有照片后即可更改日期。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::LoadProgressDialog</name>
    <message>
        <source>Open Files</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在准备...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message numerus="yes">
        <source>Loading files</source>
        <comment>Loading %1 file(s)...</comment>
        <translation>
            <numerusform>正在载入 %1 个文件...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>全部保存(&amp;L)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Check All Files</source>
        <translation>勾选所有文件</translation>
    </message>
    <message>
        <source>Uncheck All Files</source>
        <translation>取消勾选所有文件</translation>
    </message>
    <message>
        <source>Check Selected Files</source>
        <translation>勾选所选文件</translation>
    </message>
    <message>
        <source>Uncheck Selected Files</source>
        <translation>取消勾选所选文件</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Small List</source>
        <translation>小列表</translation>
    </message>
    <message>
        <source>Medium List</source>
        <translation>中列表</translation>
    </message>
    <message>
        <source>Large List</source>
        <translation>大列表</translation>
    </message>
    <message>
        <source>Show Information</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>显示预览</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Day Count Calculator</source>
        <translation>天数计算器</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除菜单</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>增强对比度</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>显示标签栏</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <translation>显示上一个标签页</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <translation>显示下一个标签页</translation>
    </message>
    <message>
        <source>Move Tab to New Window</source>
        <translation>将标签页移到新窗口</translation>
    </message>
    <message>
        <source>Merge All Windows</source>
        <translation>合并所有窗口</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>进入全屏</translation>
    </message>
    <message>
        <source>File Modification Time</source>
        <translation>文件修改时间</translation>
    </message>
    <message>
        <source>Time of the Save</source>
        <translation>保存时的时间</translation>
    </message>
    <message>
        <source>Keep the File’s Time</source>
        <translation>保留文件的时间</translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>Check Only Selected Photos</source>
        <translation>仅勾选所选照片</translation>
    </message>
    <message>
        <source>Check Photos of the Same Camera</source>
        <translation>勾选同一相机的照片</translation>
    </message>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>与参考照片同步…</translation>
    </message>
    <message>
        <source>Change Time Zone…</source>
        <translation>更改时区…</translation>
    </message>
    <message>
        <source>Synchronise with GPS…</source>
        <translation>与 GPS 同步…</translation>
    </message>
    <message>
        <source>Saved Changes…</source>
        <translation>已保存的更改…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Dates from File Names…</source>
        <translation>从文件名取日期…</translation>
    </message>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>从修改时间取日期…</translation>
    </message>
    <message>
        <source>Copy One Date to the Others…</source>
        <translation>将一个日期复制到其他日期…</translation>
    </message>
    <message>
        <source>Spread Times…</source>
        <translation>均匀分布时间…</translation>
    </message>
    <message>
        <source>Apply Change</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Show Checked Photos Only</source>
        <translation>只显示勾选的照片</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>恢复为已保存(&amp;V)</translation>
    </message>
    <message>
        <source>Revert All &amp;to Saved</source>
        <translation>全部恢复为已保存(&amp;T)</translation>
    </message>
    <message>
        <source>Reloa&amp;d from Disk</source>
        <translation>从磁盘重新载入(&amp;D)</translation>
    </message>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>按日期为照片改名…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MixableComboBox</name>
    <message>
        <source>Multiple Values</source>
        <translation>多个值</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ModificationTimesDialog</name>
    <message>
        <source>Dates from Modification Times…</source>
        <translation>从修改时间取日期…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::MultiPhotoWindow</name>
    <message>
        <source>Backward</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>推后</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>设定时间</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>日期无效，已保持原样。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LocalST_ImagesWindowTitle</source>
        <comment>%1 (%n photo(s))</comment>
        <translation>
            <numerusform>%1（%n 张照片）</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) checked, %2 unsaved</source>
        <translation>
            <numerusform>已勾选 %1 张（共 %n 张），%2 张未保存</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no date and time. Type one as 2026:07:15 08:30:00.</source>
        <translation>“%1”不是日期和时间。请按 2026:07:15 08:30:00 的格式输入。</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Save %n Photo(s)</source>
        <translation>
            <numerusform>保存 %n 张照片(&amp;S)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save A&amp;ll %n Photo(s)</source>
        <translation>
            <numerusform>全部保存 %n 张照片(&amp;L)</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>恢复为已保存</translation>
    </message>
    <message numerus="yes">
        <source>Last applied: set to %1, to %n photo(s)</source>
        <translation>
            <numerusform>上次应用：设定为 %1，共 %n 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: forward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>上次应用：推后 %1，共 %n 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last applied: backward by %1, to %n photo(s)</source>
        <translation>
            <numerusform>上次应用：提前 %1，共 %n 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window</source>
        <translation>
            <numerusform>显示 %1 张（共 %n 张），其中勾选 %2 张，窗口中 %3 张未保存</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert All %n Photo(s) &amp;to Saved</source>
        <translation>
            <numerusform>将全部 %n 张照片恢复为已保存(&amp;T)</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;vert Clicked Photo to Saved</source>
        <translation>将单击的照片恢复为已保存(&amp;V)</translation>
    </message>
    <message numerus="yes">
        <source>Re&amp;vert %n Photo(s) to Saved</source>
        <translation>
            <numerusform>将 %n 张照片恢复为已保存(&amp;V)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Revert all %n photo(s) to their saved dates?</source>
        <translation>
            <numerusform>将全部 %n 张照片恢复为已保存的日期？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are hidden by the filter. Edit &gt; Undo brings the changes back.</source>
        <translation>
            <numerusform>其中 %n 张被筛选隐藏。“编辑”&gt;“撤销”可找回这些更改。</numerusform>
        </translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>全部恢复</translation>
    </message>
    <message>
        <source>Reload the photos from disk?</source>
        <translation>从磁盘重新载入照片？</translation>
    </message>
    <message numerus="yes">
        <source>The unsaved changes of %n photo(s) are lost; this cannot be undone.</source>
        <translation>
            <numerusform>%n 张照片未保存的更改将丢失，且无法撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新载入</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be read again and keep what was read before.</source>
        <translation>
            <numerusform>%n 张照片无法重新读取，保留之前读取的内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: it was renamed, but cannot be read again.</source>
        <translation>%1:已改名，但无法重新读取。</translation>
    </message>
    <message>
        <source>Some photos were not renamed.</source>
        <translation>部分照片未改名。</translation>
    </message>
    <message>
        <source>No photo was renamed.</source>
        <translation>没有照片被改名。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::NameDatesDialog</name>
    <message>
        <source>Dates from File Names…</source>
        <translation>从文件名取日期…</translation>
    </message>
    <message>
        <source>Names as cameras, phones and messengers give them are read, such as IMG_20230714_150200.jpg or IMG-20230714-WA0003.jpg.</source>
        <translation>读取相机、手机和通讯软件给出的名称，例如 IMG_20230714_150200.jpg 或 IMG-20230714-WA0003.jpg。</translation>
    </message>
    <message>
        <source>Read the names by my own pattern:</source>
        <translation>按我自己的模式读取名称：</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; *: anything; %%: a %</source>
        <translation>%Y：年（4 位）；%m、%d、%H、%M、%S：月、日、时、分、秒（各 2 位）；%f：秒的小数部分；*：任意内容；%%：一个 %</translation>
    </message>
    <message>
        <source>The pattern needs %Y, %m and %d, and knows only %Y, %m, %d, %H, %M, %S, %f, * and %%.</source>
        <translation>模式必须包含 %Y、%m 和 %d，且只认识 %Y、%m、%d、%H、%M、%S、%f、* 和 %%。</translation>
    </message>
    <message>
        <source>The name gives the day alone: each date keeps its time, else 00:00:00.</source>
        <translation>名称只给出日期：每个日期保留其时间，否则为 00:00:00。</translation>
    </message>
    <message>
        <source>The name gives the time in UTC, read at %1.</source>
        <translation>名称中的时间为 UTC，按 %1 读取。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::OpenDialog</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Open photos:</source>
        <translation>打开照片：</translation>
    </message>
    <message>
        <source>In One Window</source>
        <translation>在一个窗口中</translation>
    </message>
    <message>
        <source>In Separate Windows</source>
        <translation>在多个窗口中</translation>
    </message>
    <message>
        <source>Photos and movies (%1)</source>
        <translation>照片和影片 (%1)</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTableModel</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>Digitized</source>
        <translation>数字化时间</translation>
    </message>
    <message>
        <source>Edited Date</source>
        <translation>编辑时间</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>无日期时间</translation>
    </message>
    <message>
        <source>%1
Read-only: its dates cannot be saved.</source>
        <translation>%1
只读：无法保存其日期。</translation>
    </message>
    <message>
        <source>Saved with this date:</source>
        <translation>以此日期一同保存：</translation>
    </message>
    <message>
        <source>%1: %2 (left as it is: it cannot hold the new date)</source>
        <translation>%1：%2（保持原样：无法容纳新日期）</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1：%2 → %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Thumbnail of %1</source>
        <translation>%1 的缩略图</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>没有未保存的更改</translation>
    </message>
    <message>
        <source>Read-only: its dates cannot be saved.</source>
        <translation>只读：无法保存其日期。</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>已保存：%1</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PhotoTimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>更改时区…</translation>
    </message>
    <message>
        <source>The photo’s offset tag</source>
        <translation>照片的偏移标签</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>相机时钟所设的时区：</translation>
    </message>
    <message>
        <source>The photo was taken in:</source>
        <translation>照片的拍摄地时区：</translation>
    </message>
    <message>
        <source>New DateTimeOriginal: %1</source>
        <translation>新的 DateTimeOriginal：%1</translation>
    </message>
    <message>
        <source>Offset tags become %1.</source>
        <translation>偏移标签将变为 %1。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::PreviewWindow</name>
    <message>
        <source>Chronoscribe</source>
        <translatorcomment>Same in Chinese.</translatorcomment>
        <translation>Chronoscribe</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>实际大小</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ReferenceSyncDialog</name>
    <message>
        <source>Synchronise with Reference Photo…</source>
        <translation>与参考照片同步…</translation>
    </message>
    <message>
        <source>Reference photo:</source>
        <translation>参考照片：</translation>
    </message>
    <message>
        <source>Its clock reads:</source>
        <translation>其时钟显示：</translation>
    </message>
    <message>
        <source>No Date-Time</source>
        <translation>无日期时间</translation>
    </message>
    <message>
        <source>The right moment:</source>
        <translation>正确的时刻：</translation>
    </message>
    <message>
        <source>Only photos of the reference photo’s camera</source>
        <translation>仅参考照片所用相机的照片</translation>
    </message>
    <message>
        <source>Interval: %1</source>
        <translation>间隔：%1</translation>
    </message>
    <message>
        <source>None of the checked photos was taken with the reference photo’s camera. Check that camera’s photos, or turn off “Only photos of the reference photo’s camera”.</source>
        <translation>勾选的照片都不是用参考照片的相机拍摄的。请勾选该相机的照片，或关闭“仅参考照片所用相机的照片”。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::RenamePhotosDialog</name>
    <message>
        <source>Rename Photos from Dates…</source>
        <translation>按日期为照片改名…</translation>
    </message>
    <message>
        <source>Each checked photo is named after its date taken. Files of its name with another extension (RAW+JPEG pairs) and its XMP sidecars are renamed with it; the extension is kept.</source>
        <translation>每张勾选的照片按其拍摄日期命名。与其同名但扩展名不同的文件(RAW+JPEG 对)及其 XMP 附属文件一起改名;扩展名保留。</translation>
    </message>
    <message>
        <source>%Y: year (4 digits); %m, %d, %H, %M, %S: month, day, hours, minutes, seconds (2 digits each); %f: fractions of a second; %c: _2, _3 … for photos that would get the same name; %%: a %</source>
        <translation>%Y：年（4 位）；%m、%d、%H、%M、%S：月、日、时、分、秒（各 2 位）；%f：秒的小数部分；%c：名称相同的照片加 _2、_3 …；%%：一个 %</translation>
    </message>
    <message>
        <source>&amp;Template:</source>
        <translation>模板(&amp;T):</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>Left alone: save its new dates first.</source>
        <translation>保持不变:请先保存其新日期。</translation>
    </message>
    <message>
        <source>Renamed with its photo.</source>
        <translation>随其照片一起改名。</translation>
    </message>
    <message>
        <source>It already has this name.</source>
        <translation>已是此名称。</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get new names.</source>
        <translation>
            <numerusform>%n 张照片将获得新名称。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) get none and are left as they are.</source>
        <translation>
            <numerusform>%n 张照片没有新名称，保持不变。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SaveController</name>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message numerus="yes">
        <source>Saving %n photo(s)...</source>
        <translation>
            <numerusform>正在保存 %n 张照片...</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stopping after the photo being written…</source>
        <translation>正在写入的照片完成后停止…</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were saved, each with all of its new dates.</source>
        <translation>
            <numerusform>已保存 %n 张照片，每张都写入了全部新日期。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not saved and keep their changes in this window: save again to write them.</source>
        <translation>
            <numerusform>%n 张照片未保存，其更改仍保留在此窗口中：再次保存即可写入。</numerusform>
        </translation>
    </message>
    <message>
        <source>To put back the photos that were saved, choose Saved Changes… in the File menu and undo this save.</source>
        <translation>要恢复已保存的照片，请在“文件”菜单中选择“已保存的更改…”，然后撤销此次保存。</translation>
    </message>
    <message>
        <source>The save was stopped.</source>
        <translation>保存已停止。</translation>
    </message>
    <message numerus="yes">
        <source>Reload reads the %n photo(s) another program changed again; their changes here are dropped.</source>
        <translation>
            <numerusform>“重新载入”会重新读取被其他程序更改的 %n 张照片；这些照片在此处的更改将被放弃。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reload %n Changed Photo(s)</source>
        <translation>
            <numerusform>重新载入 %n 张已更改的照片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SavedChangesDialog</name>
    <message>
        <source>Saved Changes</source>
        <translation>已保存的更改</translation>
    </message>
    <message>
        <source>The saves that changed photos of this window. Undoing one puts back the dates of each photo that still holds what it saved.</source>
        <translation>更改过此窗口中照片的保存记录。撤销一次保存会恢复仍保留其保存内容的每张照片的日期。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Undo Save</source>
        <translation>撤销保存</translation>
    </message>
    <message>
        <source>%1 (interrupted)</source>
        <translation>%1（已中断）</translation>
    </message>
    <message>
        <source>This window holds unsaved changes.</source>
        <translation>此窗口中有未保存的更改。</translation>
    </message>
    <message>
        <source>Save them or restore the photos, then undo the save.</source>
        <translation>请先保存这些更改或恢复照片，再撤销保存。</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone in %n photo(s); these were left as they are:</source>
        <translation>
            <numerusform>保存 %1 已在 %n 张照片中撤销；以下照片保持原样：</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 was not undone.</source>
        <translation>保存 %1 未撤销。</translation>
    </message>
    <message>
        <source>%1 (in progress)</source>
        <translation>%1（进行中）</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>未写入</translation>
    </message>
    <message numerus="yes">
        <source>%n (undone)</source>
        <translation>
            <numerusform>%n（已撤销）</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo save %1?</source>
        <translation>撤销保存 %1？</translation>
    </message>
    <message numerus="yes">
        <source>The dates of %n photo(s) are put back, each where it still holds what the save wrote.</source>
        <translation>
            <numerusform>将恢复 %n 张照片的日期，仅限仍保存着该次保存所写内容的照片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message numerus="yes">
        <source>Save %1 was undone: %n photo(s) put back.</source>
        <translation>
            <numerusform>保存 %1 已撤销：恢复了 %n 张照片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save %1 changed these photos later. Undo save %1 first.</source>
        <translation>保存 %1 之后又更改了这些照片。请先撤销保存 %1。</translation>
    </message>
    <message numerus="yes">
        <source>The names of %n photo(s) are put back, each that still has the name the save gave it.</source>
        <translation>
            <numerusform>将恢复 %n 张照片的原名(仅限仍是该次保存所给名称的照片)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>chronoscribe::SinglePhotoWindow</name>
    <message>
        <source>Show the photo in the preview window</source>
        <translation>在预览窗口中显示照片</translation>
    </message>
    <message>
        <source>Adjust by Offset...</source>
        <translation>按间隔调整...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Back to the dates the file holds</source>
        <translation>恢复为文件中的日期</translation>
    </message>
    <message>
        <source>Date Time Original:</source>
        <translation>拍摄时间：</translation>
    </message>
    <message>
        <source>Date Time Digitized:</source>
        <translation>数字化时间：</translation>
    </message>
    <message>
        <source>Date Time Edited:</source>
        <translation>编辑时间：</translation>
    </message>
    <message>
        <source>Link all dates and times</source>
        <translation>关联所有日期和时间</translation>
    </message>
    <message>
        <source>An unknown cause.</source>
        <translation>原因未知。</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>该文件已不存在。</translation>
    </message>
    <message numerus="yes">
        <source>These dates are no valid dates and were left as they are.</source>
        <translation>
            <numerusform>日期无效，已保持原样。</numerusform>
        </translation>
    </message>
    <message>
        <source>Date Time Original</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>Date Time Digitized</source>
        <translation>数字化时间</translation>
    </message>
    <message>
        <source>Date Time Edited</source>
        <translation>编辑时间</translation>
    </message>
    <message>
        <source>The dates this photo lacks show the time of its file; a date you set is added when you save.</source>
        <translation>此照片缺少的日期显示其文件的时间；您设置的日期会在存储时添加。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::SpreadTimesDialog</name>
    <message>
        <source>Spread Times…</source>
        <translation>均匀分布时间…</translation>
    </message>
    <message>
        <source>By Name</source>
        <translation>按名称</translation>
    </message>
    <message>
        <source>As Listed</source>
        <translation>按列表顺序</translation>
    </message>
    <message>
        <source>First photo:</source>
        <translation>第一张照片：</translation>
    </message>
    <message>
        <source>Last photo:</source>
        <translation>最后一张照片：</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>顺序：</translation>
    </message>
    <message>
        <source>Type the first and the last time as YYYY:MM:DD HH:MM:SS.</source>
        <translation>请以 YYYY:MM:DD HH:MM:SS 格式输入第一个和最后一个时间。</translation>
    </message>
    <message>
        <source>The last time comes before the first.</source>
        <translation>最后一个时间早于第一个时间。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimeZoneDialog</name>
    <message>
        <source>Change Time Zone…</source>
        <translation>更改时区…</translation>
    </message>
    <message>
        <source>Each photo’s offset tag</source>
        <translation>每张照片的偏移标签</translation>
    </message>
    <message>
        <source>The camera’s clock was set for:</source>
        <translation>相机时钟所设的时区：</translation>
    </message>
    <message>
        <source>The photos were taken in:</source>
        <translation>照片的拍摄地时区：</translation>
    </message>
    <message>
        <source>Choose the zone the photos were taken in.</source>
        <translation>请选择照片拍摄地的时区。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineDock</name>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Export Timeline…</source>
        <translation>导出时间线…</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineExport</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 绘图 (*.svg)</translation>
    </message>
    <message>
        <source>Export Timeline</source>
        <translation>导出时间线</translation>
    </message>
    <message>
        <source>Timeline.png</source>
        <translation>时间线.png</translation>
    </message>
    <message>
        <source>The timeline could not be written to “%1”: %2</source>
        <translation>无法将时间线写入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineLaneHeader</name>
    <message>
        <source>Offset of %1</source>
        <translation>%1 的偏移</translation>
    </message>
    <message>
        <source>Type an offset such as +1:03:20 and press Return to move this lane&apos;s photos by it.</source>
        <translation>输入偏移（如 +1:03:20）并按回车，将此轨道的照片按其移动。</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelinePanel</name>
    <message>
        <source>Shift Camera Clock</source>
        <translation>调整相机时钟</translation>
    </message>
    <message>
        <source>Align Two Photos</source>
        <translation>对齐两张照片</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Show every photo (Home)</source>
        <translation>显示所有照片 (Home)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom in (+ or the wheel)</source>
        <translation>放大（+ 或滚轮）</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom out (- or the wheel)</source>
        <translation>缩小（- 或滚轮）</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Click a photo, then Ctrl+click the photo of another lane that shows the same moment: Align moves the second lane so that both coincide.</source>
        <translation>单击一张照片，再按住 Ctrl 单击另一轨道中显示同一时刻的照片：“对齐”会移动第二条轨道，使两者重合。</translation>
    </message>
    <message>
        <source>Apply Shift</source>
        <translation>应用偏移</translation>
    </message>
    <message>
        <source>Move the photos by the pending shifts (Return); Escape drops them.</source>
        <translation>按待定的偏移移动照片（回车）；Esc 放弃。</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Export the timeline as PNG or SVG</source>
        <translation>将时间线导出为 PNG 或 SVG</translation>
    </message>
    <message>
        <source>A date would leave the years 1 to 9999.</source>
        <translation>某个日期将超出 1 至 9999 年。</translation>
    </message>
    <message>
        <source>%1 moved by %2.</source>
        <translation>%1 已移动 %2。</translation>
    </message>
    <message>
        <source>Align moves %1 by %2.</source>
        <translation>“对齐”将把 %1 移动 %2。</translation>
    </message>
    <message>
        <source>%1: %2 pending (Return applies, Escape drops).</source>
        <translation>%1：待定 %2（回车应用，Esc 放弃）。</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1：%2 → %3</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineTexts</name>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>%1 (No. %2)</source>
        <translation>%1（编号 %2）</translation>
    </message>
    <message>
        <source>%1 (phone)</source>
        <translation>%1（手机）</translation>
    </message>
    <message>
        <source>Movies in %1</source>
        <translation>%1 中的视频</translation>
    </message>
    <message>
        <source>Movies of %1</source>
        <translation>%1 的视频</translation>
    </message>
    <message>
        <source>No camera, folder %1</source>
        <translation>无相机，文件夹 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n 张照片</numerusform>
        </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>编号 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n without date</source>
        <translation>
            <numerusform>%n 张无日期</numerusform>
        </translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>时区 %1</translation>
    </message>
    <message>
        <source>Zones %1</source>
        <translation>时区 %1</translation>
    </message>
    <message>
        <source>Original: %1</source>
        <translation>拍摄：%1</translation>
    </message>
    <message>
        <source>Digitized: %1</source>
        <translation>数字化：%1</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>编辑：%1</translation>
    </message>
    <message>
        <source>Zone: %1</source>
        <translation>时区：%1</translation>
    </message>
    <message>
        <source>GPS time: %1 (clock %2)</source>
        <translation>GPS 时间：%1（时钟 %2）</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>偏移 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) without photos</source>
        <translation>
            <numerusform>%n 天无照片</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 without photos</source>
        <translation>%1 无照片</translation>
    </message>
</context>
<context>
    <name>chronoscribe::TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
</context>
<context>
    <name>chronoscribe::WindowTabbing</name>
    <message>
        <source>Hide Tab Bar</source>
        <translation>隐藏标签栏</translation>
    </message>
    <message>
        <source>Show Tab Bar</source>
        <translation>显示标签栏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>进入全屏</translation>
    </message>
</context>
<context>
    <name>chronoscribe::ZoneOffset</name>
    <message>
        <source>&quot;%1&quot; is no offset: give it as +HH:MM, up to 18 hours.</source>
        <translation>“%1”不是偏移：请按 +HH:MM 的格式输入，最多 18 小时。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone.</source>
        <translation>“%1”不是已知的时区。</translation>
    </message>
</context>
</TS>
